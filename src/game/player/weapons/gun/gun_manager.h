#pragma once

#include "game/ground/update/mono_behaviour.h"
#include "game/player/weapons/gun/gun_pick_up_data.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class kx_Gun;
class kx_PlayerNetwork;
class kx_WeaponLoadoutUI;

/// The local player's weapon holder: keeps the four equipped slots, and switches, blocks, picks up and drops weapons.
class kx_GunManager : public kx_MonoBehaviour {
public:
    NAMED_MEMBER_ENUM(ChangeWeaponStyle, HideAndDraw, CounterStrike, HideCompletelyAndThenDraw);
    static constexpr int PrimarySlot = 0, SecondarySlot = 1, GrenadeSlot = 2, KnifeSlot = 3;

    /// What the head does: the first three follow a magazine reload.
    static constexpr int HeadRests = 0, HeadMagazineOut = 1, HeadMagazineIn = 2, HeadInsert = 3;

    /// A weapon that leaves the player's hands.
    struct ThrownGun {
        int id;
        Vector3 position;
        /// Whole magazines, and the cartridges in the loaded one.
        int clips, bullets;
        bool autoDestroy;
    };

    static void Describe(engine::Type<kx_GunManager>& type);
    static Ref<kx_GunManager> Instance();

    Ref<kx_Gun> GetCurrentWeapon() const;
    /// -1 with empty hands.
    int GetCurrentGunID() const;
    /// Logs an error when the player has no such weapon.
    Ref<kx_Gun> GetGunOnListById(int id) const;

    /// Both give the slot in hand afterwards.
    int SwitchNext() { return SwitchBy(1); }
    int SwitchPrevious() { return SwitchBy(-1); }
    void ChangeCurrentWeaponTo(int nextSlotID);
    /// Replace the weapon in hand by one of `AllGuns`.
    void ChangeTo(int AllWeaponsIndex);
    void ChangeToInstant(int AllWeaponsIndex);

    /// Each does nothing unless it is allowed now.
    void DoFastKnifeShot();
    void DoSingleGrenadeThrow();
    /// Back to the slot held before.
    void OnReturnWeapon();

    void BlockAllWeapons();
    void ReleaseWeapons(bool takeFirst);
    void OnKnocked(bool Knocked);

    void PickUpGun(const GunPickUpData& e);
    /// Puts that weapon into the slot and takes it out.
    void GetGun(int GunID, int EquipSlot);
    /// Drops the weapon in hand into the world.
    void ThrwoCurrent(bool AutoDestroy);
    void ThrwoCurrent(bool AutoDestroy, const Vector3& position);

    void RefillAmmo(int GunID);
    void OnFillAmmoEvent();
    bool IsWeaponExist(int ID) const;
    bool IsFullAmmo(int GunID) const;

    void HeadAnimation(int state, float speed = 1.0f);
    /// Plays a state of the head animator from its start.
    void PlayHeadState(std::string_view state);
    void PlaySound(int id);

    void OnUpdate() override;

    /// Every weapon object of this player.
    List<Ref<kx_Gun>> AllGuns;
    List<Ref<kx_Gun>> PlayerEquip = List<Ref<kx_Gun>>(4);
    int currentWeaponIndex = 0;
    float SwichTime = 1.0f, PickUpTime = 2.5f;
    ChangeWeaponStyle changeWeaponStyle = ChangeWeaponStyle::HideAndDraw;
    /// None: the nearest animator above the holder.
    Ref<engine::Animator> HeadAnimator;
    Ref<Object> TrowPoint;
    AssetRef<engine::AudioClip> SwitchFireAudioClip;

    Ref<kx_Gun> CurrentGun;
    bool CanSwich = false;
    /// Weapons accept fire input.
    bool isGameStarted = false;
    /// Whoever puts weapons into the world listens here.
    Event<const ThrownGun&> onThrowGun;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMatchStart() { isGameStarted = true; }
    void SetUpLoadout();
    void KeepOnlyPistolAndKnife();

    void InputControl();
    int SwitchBy(int step);
    Routine ChangeGun(Ref<kx_Gun> from, int slot);
    Routine PickUpRoutine(Ref<kx_Gun> from, std::optional<ThrownGun> replaced);
    bool CanStartQuickAction(int slot) const;
    Ref<kx_Gun> BeginQuickAction(int slot);
    /// Takes out the weapon of the slot in hand and hides the others.
    void DrawCurrentSlot();
    void Equip(Ref<kx_Gun> gun, int slot);
    void HideAllGuns();

    Ref<kx_Gun> InHand() const { return PlayerEquip[currentWeaponIndex]; }
    Ref<kx_Gun> Equipped(int gunID) const;
    Vector3 ThrowPosition() const;
    static ThrownGun Thrown(const kx_Gun& gun, const Vector3& position, bool autoDestroy);
    static Ref<kx_WeaponLoadoutUI> LoadoutStrip();

    Ref<engine::AudioSource> source_;
    Ref<kx_PlayerNetwork> sync_;
    engine::RoutineHandle switching_;
    int previousGun_ = 0;
    bool isFastFire_ = false;
};
