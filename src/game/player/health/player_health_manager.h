#pragma once

#include "game/ground/enums.h"
#include "game/ground/records/damage_data.h"
#include "game/ground/update/mono_behaviour.h"
#include "online/realtime/player.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine
class kx_BodyPartManager;
class kx_DamageIndicator;
class kx_PlayerReferences;
class ShakerPresent;

/// A player's health. Every hit is one buffered call that each copy applies by itself, so every copy reaches the
/// death on its own: the owner's counts it and opens the kill camera, the killer's credits the kill.
class kx_PlayerHealthManager : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_PlayerHealthManager>& type);

    /// Weapon ids of damage that no weapon deals.
    static constexpr int BleedingWeaponID = 99;
    static constexpr int FallWeaponID = 103;

    float maxHealth = 100.0f;
    float StartRegenerateIn = 4.0f;
    float RegenerationSpeed = 3.0f;
    float DeathIconShowTime = 5.0f;
    int BleedingDamage = 5;
    float BleedingDelay = 3.0f;
    AssetRef<engine::Sprite> DeathIcon;
    engine::Gradient HealthColorGradient;
    AssetRef<ShakerPresent> damageShakerPresent;
    List<AssetRef<engine::AudioClip>> HitsSound;
    List<AssetRef<engine::AudioClip>> InjuredSounds;
    Ref<Object> KillCameraTemplate;
    Ref<kx_BodyPartManager> BodyManager;

    float health = 100.0f;
    /// False on a team mate's copy without friendly fire, and on the owner's once the round has ended.
    bool DamageEnabled = true;
    bool dead = false;
    bool IsKnocked = false;
    bool IsReviving = false;

    /// The entry of every hit, called on the client that detected it.
    void GetDamage(const DamageData& hit);
    /// The same without the team test.
    void GetZombieDamage(const DamageData& hit);
    void GetFallDamage(int damage);
    /// Kills the local player, spawn protection or not.
    void Suicide();
    /// Deals the damage now and then every `each` seconds, until cancelled.
    void DoRepetingDamage(int damage, int each, std::optional<DamageData> info = std::nullopt);
    void CancelRepetingDamage();

    bool PlayerDieWith(int damage) const { return health - static_cast<float>(damage) < LeastLivingHealth; }
    bool isProtectionEnable() const { return protectTime > 0; }

    /// Tells the knocked player that somebody starts or stops reviving him.
    void OnReviveInteract(bool active);
    void RevivePlayer();

    void OnUpdate() override;

private:
    static constexpr float LeastLivingHealth = 1.0f;

    /// The hit that killed.
    struct Death {
        std::string killer;
        bool isHeadShot;
        DamageCause cause;
        int weaponID;
        Vector3 from;
        online::Player sender;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ApplyLevelRules();
    void CountDownProtection();
    void FadeDamageOverlay();
    void Regenerate();
    void ShareHealth(online::Target target);
    void UpdateUI();
    void OnPickUp(int amount);
    void OnRoundEnd();
    void OnPlayerEntered(online::Player player);
    void PickUpHealth(float amount);

    bool AcceptsDamageNow() const;
    void SendDamage(const DamageData& hit);
    void PlayHitReaction();
    void SyncDamage(int damage, std::string killer, DamageCause cause, Vector3 direction, bool isHeatShot, int weaponID,
                    online::Player sender);
    void ShowHitToOwner(int damage, const Vector3& direction);
    void PlayHitSound(DamageCause cause);

    void Die(const Death& death);
    void FallAsRagdoll(const Death& death);
    void DieAsOwner(const Death& death);
    void DieAsCopy(const Death& death);
    void OpenKillCamera(const Death& death);
    void AddKill(const Death& death);

    void KnockDown(std::string killer);
    void SetKnocked(bool knocked);
    void ShowKnockedPanel(bool show);
    void Bleed();
    void ReviveStart(bool started);
    Routine FillReviveBar();
    void EndReviveSequence();
    void RevivePlayerRpc(std::string sender);

    Ref<kx_PlayerReferences> player_;
    Ref<kx_DamageIndicator> Indicator;
    Ref<engine::Image> HealthBar;
    Ref<engine::Text> HealthText;
    Ref<engine::Image> KnockedHPBar;
    Ref<engine::Slider> ReviveBar;
    Ref<engine::CanvasGroup> DamageAlpha;

    Team thisPlayerTeam = Team::None;
    std::string KnockedKiller;
    int protectTime = 0;
    bool HealthRegeneration = false;
    float TimeToRegenerate = 4.0f;
    float nextHealthSend = 0.0f;
    /// On the owner: what has been regenerated since the other copies were last told.
    float unsharedHealth_ = 0.0f;
    float damageAlphaValue = 0.0f;
    engine::RoutineHandle reviveSequence_;
};
