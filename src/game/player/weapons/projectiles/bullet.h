#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/weapons/projectiles/bullet_data.h"

namespace engine {
struct RaycastHit;
class TrailRenderer;
}  // namespace engine

/// A pooled bullet. It flies in ray steps and leaves damage, a push, a decal or blood where it lands.
class kx_Bullet : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_Bullet>& type);

    /// Takes a bullet from the named pool and sets it up. None when the scene has no such pool.
    static Ref<kx_Bullet> Launch(std::string_view pool, const Vector3& position, const Quaternion& rotation,
                                 const BulletData& info);

    /// Starts the flight from the object's pose.
    void SetUp(const BulletData& info);
    /// After SetUp: a bot fired it.
    void AISetUp(const std::string& AIname, int viewID, Team aiTeam);
    void OnUpdate() override;

    engine::LayerMask HittableLayers = engine::LayerMask::DefaultCast();
    Ref<engine::TrailRenderer> Trail;

    BulletData bulletData;
    std::string AIFrom;
    int ActorViewID = 0;
    Team AITeam = Team::All;

private:
    void OnHit(const engine::RaycastHit& hit);
    void HitBodyPart(const engine::RaycastHit& hit);
    void HitBot(const engine::RaycastHit& hit);
    void HitPlayerCapsule(const engine::RaycastHit& hit);
    void HitSurface(const engine::RaycastHit& hit);
    DamageData BuildDamageData() const;
    void Disable();

    Vector3 velocity_{0.0f}, direction_{0.0f};
    float returnTime_ = 0.0f;
    bool hasHit_ = true;
};
