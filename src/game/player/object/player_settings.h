#pragma once

#include "game/ground/enums.h"
#include "game/ground/update/realtime_helper.h"

namespace engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace engine
class kx_FPArmsMaterial;

/// Turns a freshly spawned player object into the local player or into a remote copy, and pulses the local
/// player's weapon in the team colour while the spawn protection lasts.
class kx_PlayerSettings : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_PlayerSettings>& type);

    static constexpr const char* LocalTag = "Player";
    static constexpr const char* RemoteTag = "Remote";

    Team PlayerTeam = Team::All;
    List<Ref<engine::Component>> RemoteOnlyScripts;
    List<Ref<engine::Component>> LocalOnlyScripts;
    Ref<Object> LocalObjects;
    Ref<Object> RemoteObjects;
    Ref<engine::Camera> PlayerCamera;
    /// Where a carried flag sits.
    Ref<Object> FlagPosition;
    /// What others aim at.
    Ref<Object> carrierPoint;
    Ref<Object> AimPositionReference;
    AssetRef<kx_FPArmsMaterial> armsMaterial;

    bool isLocal() const;
    bool isTeamMate() const;

    /// Makes these renderers the ones that pulse. The weapon calls it when it is drawn.
    void DoSpawnWeaponRenderEffect(const List<Ref<engine::MeshRenderer>>& renderers);
    void SetDeafultWeaponRender();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUpLocalPlayer();
    void SetUpRemotePlayer();
    void TintWeapon(const Color& tint, float amount);
    Routine Pulse();

    struct PulsedRenderer {
        Ref<engine::MeshRenderer> renderer;
        Color color;
    };
    List<PulsedRenderer> currentWeaponMaterials;
    bool isAnnounced_ = false;
};
