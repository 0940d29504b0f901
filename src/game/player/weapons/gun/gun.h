#pragma once

#include <functional>
#include <optional>

#include "game/ground/settings/gun_info.h"
#include "game/ground/update/mono_behaviour.h"
#include "game/player/object/player_fp_state.h"
#include "game/player/weapons/projectiles/bullet_data.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class IWeapon;
class kx_GunManager;
class kx_PlayerReferences;
class kx_WeaponAnimation;
class ShakerPresent;

/// What scopes and the HUD read of a weapon.
class kx_GunBase : public kx_MonoBehaviour {
public:
    /// The weapon's record in the game's settings.
    kx_GunInfo& Info() const;

    int GunID = 0;
    /// Cartridges in the magazine.
    int bulletsLeft = 0;
    bool isAiming = false, isFiring = false;
};

/// One first-person weapon of the local player: turns input into shots, stabs and throws, counts ammunition, reloads
/// and aims. Its object is active while the weapon is in hand.
class kx_Gun : public kx_GunBase {
public:
    NAMED_MEMBER_ENUM(BulletInstanceMethod, Pooled, Instanced);
    NAMED_MEMBER_ENUM(ReloadPer, Bullet, Magazine);
    using Clip = AssetRef<engine::AudioClip>;

    static void Describe(engine::Type<kx_Gun>& type);

    /// The set-up that runs once, however often it is asked for.
    void Initialized();
    /// Fills the magazine and binds the cameras. Unless `initial`, the reserve is converted to the game's unit.
    void Setup(bool initial);
    /// Lowers the weapon for a switch and gives the seconds that this takes.
    float DisableWeapon(bool isFastKill = false);
    bool CanBeTaken() const;
    void OnUpdate() override;

    /// One press of the trigger.
    void OnFire();
    bool m_CanFire() const;
    bool FireRatePassed() const;
    int Damage() const { return CustomDamage + extraDamage; }
    const BulletData& BuildBulletData();
    void PlayFireAudio();
    void Kick();

    /// The quick actions end by calling back and putting the weapon away.
    void FastKnifeFire(std::function<void()> callBack);
    Routine FastGrenadeFire(std::function<void()> callBack);
    Routine ThrowGrenade(bool fastFire, bool useDelay);
    bool AllowQuickFire() const;
    void ResetGrenadeFired() { grenadeFired_ = false; }

    void Reload(float delay = 0.2f);
    /// Reloads if that is possible now.
    void OnReload();
    bool m_CanReload() const;
    void CancelReloading();
    // The steps of a reload cartridge by cartridge, which the weapon's animation times.
    void AddBullet(int bullet);
    void FinishReload();
    void PlayReloadAudio(int part);

    void OnPickUpAmmo(int bullets, int clips, int projectiles);
    void FillAmmoToMax();
    bool IsFullAmmo() const;
    /// The reserve divided by the magazine's size.
    int GetCompactClips() const;
    /// The reserve in whole magazines, however the game counts it.
    int ReserveMagazines() const { return numberOfClips / ReservePerMagazine(); }
    void SetReserveMagazines(int magazines) { numberOfClips = magazines * ReservePerMagazine(); }
    void UpdateUI();

    void SetToAim();
    float BaseSpread() const;

    Ref<IWeapon> weaponLogic() const { return WeaponBinding; }
    Ref<kx_WeaponAnimation> WeaponAnimation();

    Ref<IWeapon> WeaponBinding;

    Clip TakeSound, FireSound, DryFireSound, ReloadSound, ReloadSound2, ReloadSound3;
    bool SoundReloadByAnim = false;
    Ref<engine::AudioSource> DelaySource, Source, FireSource;

    BulletInstanceMethod bulletInstanceMethod = BulletInstanceMethod::Pooled;
    std::string BulletName = "bullet";
    Ref<Object> bulletPrefab;
    int impactForce = 50;
    float bulletSpeed = 200.0f;
    Ref<Object> muzzlePoint;
    Ref<engine::ParticleSystem> muzzleFlash, shell;

    Ref<Object> grenade;
    bool ThrowByAnimation = false;
    /// Seconds from the start of a throw until the grenade leaves the hand.
    float DelayFire = 0.85f;
    /// Shown while the weapon holds ammunition.
    List<Ref<Object>> OnAmmoLauncher;

    bool CanAuto = true, CanSemi = true, CanSingle = true;
    int pelletsPerShot = 10;
    float delayForSecondFireSound = 0.45f;
    int roundsPerBurst = 3;
    float lagBetweenShots = 0.5f;
    bool m_AllowQuickFire = true, canBeTakenWhenIsEmpty = true;

    Vector3 AimPosition{0.0f}, DefaultPos{0.0f};
    bool useSmooth = true;
    float AimSmooth = 12.0f;
    /// The field of view while aiming.
    float aimZoom = 50.0f;
    float AimSwayAmount = 0.01f;
    /// A scope zooms by itself, so aiming leaves the field of view alone.
    bool BlockAimFoV = false;
    AssetRef<ShakerPresent> shakerPresent;

    bool AutoReload = true;
    ReloadPer reloadPer = ReloadPer::Magazine;
    int bulletsPerClip = 50;
    /// The reserve: magazines in content, and from the first set-up on the unit that `AmmoType` names.
    int numberOfClips = 5;
    /// Always magazines.
    int maxNumberOfClips = 10;
    AmmunitionType AmmoType = AmmunitionType::Bullets;
    bool InfiniteAmmo = false;

    Vector2 spreadMinMax{1.0f, 3.0f}, defaultSpreadRange{1.0f, 3.0f};
    float spreadAimMultiplier = 0.5f;
    /// Both are steps per frame.
    float spreadPerSecond = 0.2f, decreaseSpreadPerSec = 0.5f;
    float spread = 0.0f;

    float RecoilAmount = 5.0f, RecoilSpeed = 2.0f;
    List<Vector2> RecoilPattern;
    /// The next entry of the pattern.
    int index = 0;

    int extraDamage = 0, CustomDamage = 0;
    /// Empty: every renderer below the weapon.
    List<Ref<engine::MeshRenderer>> weaponRenders;
    Ref<engine::Camera> PlayerCamera, WeaponCamera;

    float nextFireTime = 0.0f;
    bool CanFire = false, CanAim = false;
    bool isReloading = false, isBursting = false;
    /// A reload was cut short by putting the weapon away, and starts again when it is drawn.
    bool inReloadMode = false;
    bool RoomAutoFire = false;
    PlayerFPState FPState = PlayerFPState::Idle;

private:
    /// What the player's device asks of the weapon in this frame.
    struct Controls {
        bool pressed = false, held = false, aim = false, reload = false, changeFireType = false;
        /// While auto-fire is in charge: whether it has a target.
        std::optional<bool> autoFire;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRoundEnd() { enabledInRound_ = false; }
    void ApplyLevelRules();
    Routine Draw(float seconds);
    void StopActions();
    void ShowHeldAmmo(bool show);
    void SyncState();
    bool IsRunning() const;
    bool IsHandWeapon() const;

    Controls ReadControls() const;
    void InputUpdate();
    void UpdateTriggerState(const Controls& controls, bool couldFire);
    void HandleAutoFire(bool onTarget);
    void FireOnce();
    void ChangeTypeFire();
    void SetFireTypeName();

    void ResetPacing();
    bool ShotIsDue() const;
    void AdvancePacing();
    void MachineGunFire();
    void ShotGun_Fire();
    void SniperFire();
    Routine Burst_Fire();
    Routine DelayFireSound();
    void FireOneShot();
    void FinishShot(bool showFlash);
    void ReloadIfEmpty(float delay);

    float Knife_Fire(bool quickFire);
    void Stab();
    Routine RecoverFromStab();
    Routine ReturnAfter(float seconds, std::function<void()> callBack);
    void GrenadeFire(bool fastFire);

    Routine ReloadRoutine(float delay);
    Routine ReloadSoundIE();
    void EndReload();
    int ReservePerMagazine() const;

    void Aim();
    void UpdateSpread();

    Ref<kx_PlayerReferences> player_;
    Ref<kx_GunManager> manager_;
    Ref<kx_WeaponAnimation> animation_;
    BulletData bulletSettings_;
    float defaultZoom_ = 0.0f, defaultSwaySmoothness_ = 0.0f;
    /// When the `isFiring` of a single shot ends.
    float firingUntil_ = 0.0f;
    int shotSoundFrame_ = -1;
    bool isInitialized_ = false, enabledInRound_ = true;
    bool alreadyKnife_ = false, grenadeFired_ = false, autoFireOnTarget_ = false;
    /// A reload is waiting out its delay, or was when the weapon was put away.
    bool reloadWaiting_ = false;
};
