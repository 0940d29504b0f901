#pragma once

#include "game/ground/records/damageable.h"
#include "game/ground/update/realtime_helper.h"
#include "game/player/weapons/projectiles/ai_damage.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine
class kx_AIShooterAgent;

/// A bot's health. Every client applies every hit; the killer's client scores a player's kill, and the master a bot's.
class kx_AIShooterHealth : public kx_RealtimeHelper, public IAIDamageable, public IAIRepeatingDamageable {
public:
    static void Describe(engine::Type<kx_AIShooterHealth>& type);

    /// `direction` is where the hit came from; `vi` and `team` are the attacker's view and team.
    void DoDamage(int damage, const std::string& wn, Vector3 direction, int vi, bool fromBot, Team team, bool ishead,
                  int hitBoxID);
    void DoDamage(int damage, const std::string& wn, Vector3 direction, int vi, bool fromBot, Team team) override;
    void DoZombieDamage(const DamageData& e);
    void DoRepetingDamage(int damage, int each, const DamageData& info) override;
    void CancelRepetingDamage() override;
    /// The master takes the bot out of the match without a death.
    void DestroyBot();

    int Health = 100;
    /// Marks where a team mate fell.
    AssetRef<engine::Sprite> DeathIcon;
    Ref<kx_AIShooterAgent> Agent;
    /// The view of the last attacker.
    int LastActorEnemy = -1;
    int lastHitBoxHitted = 0;

private:
    void OnCreate() override;
    void RpcDoDamage(int damage, std::string weaponName, Vector3 direction, int viewID, bool fromBot, bool ishead,
                     int hitBoxID);
    void RpcSync(int _health);

    bool IsSparedBy(Team team, bool fromBot) const;
    void TurnOnAttacker(int viewID);
    void Die(int viewID, bool fromBot, bool ishead, const std::string& weaponName, const Vector3& direction);
    void ScoreForLocalPlayer(bool ishead, const std::string& weaponName);
    void ScoreForBot(int viewID, bool ishead, const std::string& weaponName);
    void ShowDeathIcon();
};

/// One part of a bot's body, which passes its hits on to the bot's health.
class kx_AIHitBox : public engine::Component, public IKRTADamageable, public IAIDamageable {
public:
    static void Describe(engine::Type<kx_AIHitBox>& type);

    void DoDamage(int damage, const std::string& wn, Vector3 direction, int viewID, bool fromBot, Team team) override;
    void ReceiveDamage(const DamageData& damageData) override;

    Ref<kx_AIShooterHealth> AI;
    Ref<engine::Collider> m_Collider;
    bool isHead = false;
    /// Its place among the body's hit boxes.
    int ID = 0;
    /// Below 0: as the level's rule says. Only the whole part counts.
    float HeadshotMultiplier = -99.0f;

private:
    void OnCreate() override;
};
