#pragma once

#include "game/bots/bot_aim.h"
#include "game/ground/update/realtime_helper.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine
struct BulletData;
struct kx_GunInfo;
class kx_AIShooterAgent;

/// `Normal` needs the target in front; `OnMove` fires slowly.
NAMED_ENUM(FireReason, Normal, OnMove, Forced);

/// A bot's gun and grenades. The master's copy fires what hurts; the others replay it.
class kx_AIShooterWeapon : public kx_RealtimeHelper {
public:
    /// One gun that the bot may carry.
    struct AIWeapon {
        static void Describe(engine::Type<AIWeapon>& type);
        const kx_GunInfo& Info() const;

        std::string Name;
        int GunID = 0;
        /// In a magazine.
        int Bullets = 30;
        /// Seconds between two shots.
        float AttackRate = 3.0f;
        float Damage = 20.0f;
        /// The pool that its bullets come from.
        std::string BulletName = "Bullet";
        Ref<Object> WeaponObject, FirePoint;
        Ref<engine::ParticleSystem> MuzzleFlash;
        AssetRef<engine::AudioClip> FireAudio;
        List<AssetRef<engine::AudioClip>> ReloadAudio;
    };

    static void Describe(engine::Type<kx_AIShooterWeapon>& type);

    /// The master draws a gun for a bot that has none.
    void ChooseWeapon();
    /// Shoots or throws, if the bot is ready and has a line of fire.
    void Fire(FireReason fireReason);
    void OnDeath();
    /// The bot itself until it has a gun.
    const Object& FirePoint() const;
    /// Where the bot aimed its last shot, for as long as it keeps the gun there.
    std::optional<Vector3> RecentAim() const { return aim_; }
    /// A grenade leaves the hand this fast, in metres per second; where no lob of that speed reaches, it goes
    /// straight at the target with `FlatThrowLift` upwards.
    static constexpr float ThrowSpeed = 15.0f, FlatThrowLift = 10.5f;

    /// For a lob that lands at `target`, or a flat throw where that is out of reach.
    Vector3 GetVelocity(const Vector3& target) const;

    bool ForceFireWhenTargetClose = true;
    int Grenades = 3;
    float GrenadeSpeed = 50.0f;
    float MinumumDistanceForGranades = 20.0f;
    List<AIWeapon> m_AIWeapons;
    /// How quick and sure its aim is.
    BotAim Aim;
    /// A template.
    Ref<Object> Grenade;
    Ref<Object> GrenadeFirePoint;
    Ref<engine::AudioSource> FireSource;

    int bullets = 0;
    /// False while reloading.
    bool canFire = true;
    /// The earliest time of the next shot.
    float attackTime = 0.0f;
    /// Since the last pause.
    int FollowingShoots = 0;
    bool isFiring = false;
    /// The chosen one of `m_AIWeapons`.
    int WeaponID = -1;
    Ref<kx_AIShooterAgent> AI;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnNetworkPlayerConnected(online::Player player);

    void SyncAIWeapon(int ID);
    void RpcFire(Vector3 pos, Vector3 look);
    Routine RpcReload();
    Routine FireGrenadeRPC(Vector3 velocity, Vector3 forward);

    bool HasWeapon() const { return m_AIWeapons.HasIndex(WeaponID); }
    const AIWeapon& Weapon() const { return m_AIWeapons[WeaponID]; }
    bool WantsGrenade() const;
    void Shoot(FireReason fireReason);
    BulletData ShotData(bool network) const;
    void ShowShot(const Vector3& look);
    Routine Reload();
    Routine ThrowGrenade(bool network, Vector3 velocity, Vector3 forward);

    std::optional<Vector3> aim_;
    BotSight sight_;
};
