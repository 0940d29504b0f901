#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/player/weapons/projectiles/bullet_data.h"

class ShakerPresent;

/// An explosion. On the client that caused it, it hurts the players, bots and dummies that it can see, less with
/// distance, and shakes the camera.
class kx_ExplosionDamage : public kx_RealtimeHelper {
public:
    /// `Shake` is the thud of an arriving supply drop.
    NAMED_MEMBER_ENUM(ExplosionType, Normal, Shake);
    static void Describe(engine::Type<kx_ExplosionDamage>& type);

    // Call these in the frame in which the explosion is made.
    void SetUp(const BulletData& data, int actorViewID);
    void AISetUp(int viewID, Team team, const std::string& botName);

    ExplosionType m_Type = ExplosionType::Normal;
    float explosionDamage = 50.0f;
    float explosionRadius = 50.0f;
    /// The object lasts half of this.
    float DisappearIn = 3.0f;
    AssetRef<ShakerPresent> shakerPresent;
    std::string shakerKey = "explosion";

    int WeaponID = 0;
    bool isNetwork = false, isFromBot = false;
    int ActorViewID = 0;
    std::string WeaponName, BotName;
    Team AITeam = Team::None;

private:
    void OnStart() override;
    void DamagePlayers();
    void DamageBots();
    void ShakeCamera();
    bool Spares(const online::Player& player) const;
    bool CanReach(const Object& target) const;
    int DamageAt(const Vector3& position) const;

    KRTAPlayerPtr thrower_;
};
