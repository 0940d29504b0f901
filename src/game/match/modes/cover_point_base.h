#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Image;
class MeshRenderer;
class Sprite;
}  // namespace engine
struct kx_CPBaseInfo;

/// One base of cover point: it senses the local player, runs the capture and draws its marker on the screen.
class kx_CoverPointBase : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_CoverPointBase>& type);

    /// Starts the capture for that team, or lets it go on from where it stopped. One runs at a time.
    void StartTakingThisPoint(Team team);
    /// Pauses it; the progress stays.
    void StopTaking();
    /// Stops it and forgets the progress.
    void CancelTaking();
    void OnDomine(Team team);
    /// Shows the owner without touching the capture.
    void RefreshInfo();
    kx_CPBaseInfo& info() const;
    bool isTaking() const { return takingTeam_ != Team::None; }
    Team TakingTeam() const { return takingTeam_; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Its index among the mode's bases.
    int PointID = 0;
    AssetRef<engine::Sprite> Icon;
    Vector3 Offset{0.0f, 3.0f, 0.0f};
    float size = 25.0f;
    Color iconColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Its paint "tint" shows the owner and the capture.
    Ref<engine::MeshRenderer> BaseRenderer;
    /// Empties while the base is being taken.
    Ref<engine::Image> BaseIcon;
    Ref<engine::Image> BackgroundImg;
    /// Turned to the camera.
    Ref<Object> Sign;
    int cacheDomineIn = 7;
    bool isLocalIn = false;
    float takingProgress = 0.0f;

private:
    void OnCreate() override;
    void OnGui() override;
    void OnLateUpdate() override;
    Routine FillIcon(Team team);
    void ShowColor(Color color);

    Team takingTeam_ = Team::None;
};
