#pragma once

#include "game/ground/records/kill_info.h"
#include "game/ground/records/krta_player.h"

struct DamageData;
struct GunPickUpData;
class kx_Gun;
class kx_GunPickUp;
class ShakerPresent;

/// The hub of local happenings. Nothing here crosses the network. Components subscribe when enabled and unsubscribe
/// when disabled; a listener that throws ends that raise.
class kx_EventHandler {
public:
    /// An event without arguments to which content can bind actions.
    using UEvent = Event<>;

    static inline Event<float> OnFall;
    /// Health points.
    static inline Event<int> onPickUpItem;
    /// Where, and the kit's type.
    static inline Event<Vector3, int> onAirKit;
    /// Bullets, clips, projectiles.
    static inline Event<int, int, int> OnKitAmmo;
    static inline Event<const KillInfo&> onLocalKill;
    static inline Event<> OnRoundEnd;
    /// The height of a landing.
    static inline Event<float> OnSmallImpact;
    static inline Event<const DamageData&> OnDamage;
    static inline Event<> onLocalPlayerDeath;
    static inline Event<> onLocalPlayerSpawn;
    /// The preset, its key and its influence.
    static inline Event<AssetRef<ShakerPresent>, const std::string&, float> onLocalPlayerShake;
    /// Chromatic aberration, anti-aliasing, bloom, ambient occlusion, motion blur.
    static inline Event<bool, bool, bool, bool, bool> OnEffectChange;
    static inline Event<const GunPickUpData&> OnPickUpGun;
    static inline Event<> OnGraphicsChanged;
    /// The weapon's id.
    static inline Event<int> OnChangeWeapon;
    static inline Event<Ref<kx_Gun>> OnTakeWeapon;
    static inline Event<> OnJump;
    static inline Event<> OnLevelEditorLoaded;
    static inline Event<> OnCustomLevelLoaded;
    static inline Event<> OnInteractWithVehicle;
    static inline Event<> OnInteractWithTurret;
    static inline Event<> OnMobileUILoaded;
    static inline Event<bool> OnEnteredVehicle;
    static inline Event<bool> OnEnteredTurret;
    static inline Event<bool> OnHideMobileUI;
    static inline Event<> OnEnterVehicle;
    /// The level's sky component.
    static inline Event<Ref<engine::Component>> OnChangeSky;
    /// The actor's name, his record if there is one, and whether he comes or goes.
    static inline Event<const std::string&, KRTAPlayerPtr, bool> RemoteActorsChange;
    static inline Event<> onMatchStart;
    static inline Event<KRTAPlayerPtr> onRemotePlayerDeath;
    static inline Event<bool> onGamePause;

    // What the local player's components and the bots tell the match screen, which lies above them.
    /// Shown or hidden; the killer, his weapon's id and the nickname of whoever sent the death.
    static inline Event<bool, const std::string&, int, const std::string&> OnKillCamView;
    /// The seconds of spawn protection left; 0 hides the count.
    static inline Event<int> OnSpawnProtection;
    /// A short line for the notices at the side of the screen.
    static inline Event<const std::string&> OnNotice;
    /// Offered or withdrawn, the weapon's id, the pick-up, and whether he holds that weapon already.
    static inline Event<bool, int, Ref<kx_GunPickUp>, bool> OnPickUpPrompt;
    /// The bot's name.
    static inline Event<const std::string&> OnBotRemoved;
    /// He is about to spawn again: the screen goes black after this many seconds.
    static inline Event<float> OnRespawnFade;
    /// He has killed himself more often than a match allows, and must leave it.
    static inline Event<> OnSuicideLimit;

    static void PickUpEvent(int amount);
    static void KitAirEvent(Vector3 position, int type);
    static void OnAmmo(int bullets, int clips, int projectiles);
    static void FireLocalKillEvent(const KillInfo& killInfo);
    static void OnRoundEndEvent();
    static void OnSmallImpactEvent(float height);
    static void PlayerLocalDeathEvent();
    static void PlayerLocalSpawnEvent();
    static void DoPlayerCameraShake(AssetRef<ShakerPresent> present, const std::string& key, float influence = 1.0f);
    /// Raises OnEffectChange with the stored switches, then OnGraphicsChanged.
    static void SetEffectChange();
    static void ChangeWeaponEvent(int gunId);
    static void OnLevelEditorLoadedEvent();
    static void OnCustomLevelLoadedEvent();
    static void OnInteractWithVehicleEvent();
    static void OnInteractWithTurretEvent();
    static void OnMobileUILoadedEvent();
    static void OnEnteredVehicleEvent(bool status);
    static void HideMobileUI(bool status);
    static void OnEnterVehicleEvent();
    static void OnChangeSkyEvent(Ref<engine::Component> sky);
    static void OnRemoteActorChange(const std::string& actorName, KRTAPlayerPtr playerData, bool spawning);
    static void CallOnMatchStart();
    static void DispatchRemotePlayerDeath(KRTAPlayerPtr player);
    static void DispatchGamePauseEvent(bool paused);
};
