#pragma once

#include "game/player/weapons/projectiles/bullet_data.h"

namespace engine {
class AudioClip;
class Rigidbody;
}  // namespace engine

/// A thrown grenade. It goes off when its time is up or, with `OnHit`, at the first thing it touches.
class kx_Projectile : public engine::Component {
public:
    NAMED_MEMBER_ENUM(ProjectileType, Grenade, Molotov, Smoke);
    static void Describe(engine::Type<kx_Projectile>& type);

    /// Makes a copy of the template, spins it and sets it up.
    static Ref<kx_Projectile> Throw(Ref<Object> original, const Vector3& position, const Quaternion& rotation,
                                    const Vector3& spin, const BulletData& data);

    /// Launches it along its forward axis.
    void SetUp(const BulletData& s);
    /// After SetUp: a bot threw it.
    void AISetUp(int viewID, Team team, const std::string& botName);

    ProjectileType m_Type = ProjectileType::Grenade;
    bool OnHit = false;
    /// Seconds.
    int TimeToExploit = 10;
    /// A template.
    Ref<Object> explosion;
    AssetRef<engine::AudioClip> BounceSound;

    bool AIFrom = false;
    int AIViewID = 0;
    Team AITeam = Team::None;
    std::string BotName;

private:
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void Counter();
    void Explode(const Vector3& position, const Quaternion& rotation);

    BulletData data_;
    Ref<engine::Rigidbody> body_;
    bool exploded_ = false;
};
