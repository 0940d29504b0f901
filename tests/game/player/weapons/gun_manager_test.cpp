/*
 * Drives weapon changes, the quick knife, grenades, pickups and blocking through keys, the wheel
 * and game events, and judges them by which guns are visible. A change takes time: the old weapon
 * is lowered before the next appears, so most checks wait first, and those that do not are looking
 * at the middle of a change. Slots can be emptied through PlayerEquip, and switching has to cope
 * with the null left there.
 */
#include "game/ground/events/event_handler.h"
#include "game/player/weapons/projectiles/projectile.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

class GunManager : public WeaponTest {
protected:
    // Returning a list rather than one id lets the tests also catch two weapons shown at once, or
    // none.
    static std::vector<int> Visible() {
        std::vector<int> ids;
        for (const Ref<kx_Gun>& gun : engine::FindAll<kx_Gun>()) ids.push_back(gun->GunID);
        return ids;
    }
};

TEST_F(GunManager, SwitchesByKeyAndWheelAndSkipsEmptySlots) {
    PlayWith(Rifle);
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(Visible(), std::vector{Rifle}) << "it is still being lowered";
    // This key arrives during the change to the pistol and is ignored; the pistol still comes up.
    Tap(KeyCode::Alpha4);
    Wait(1.0);
    EXPECT_EQ(Visible(), std::vector{Pistol});

    Guns().PlayerEquip[kx_GunManager::GrenadeSlot] = nullptr;
    // The empty grenade slot is passed over from Pistol to Knife. The next notch wraps around to
    // Rifle, and one the other way wraps back to Knife.
    for (const auto& [notches, expected] : {std::pair{-1.0f, Knife}, {-1.0f, Rifle}, {1.0f, Knife}}) {
        engine::InputQueue::Scroll({0.0f, notches});
        Wait(1.0);
        EXPECT_EQ(Visible(), std::vector{expected});
    }

    Guns().changeWeaponStyle = kx_GunManager::ChangeWeaponStyle::CounterStrike;
    Guns().ChangeCurrentWeaponTo(kx_GunManager::PrimarySlot);
    // No wait here: in this style the change is complete when the call returns.
    EXPECT_EQ(Visible(), std::vector{Rifle});
    // The wheel is also bound to the next and previous weapon: a notch is still one step.
    engine::InputQueue::Scroll({0.0f, -1.0f});
    Wait(0.1);
    // Two steps from Rifle would have gone past Pistol.
    EXPECT_EQ(Visible(), std::vector{Pistol});
}

TEST_F(GunManager, TheQuickKnifeStabsWithinReachAndReturns) {
    PlayWith(Rifle);
    const auto target = Box({0, 1.6f, 1.5f});
    Tap(KeyCode::V);
    // Pressed during the stab, this must not replace the return to the rifle.
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(Visible(), std::vector{Knife});
    Wait(1.0);
    EXPECT_EQ(Visible(), std::vector{Rifle});

    target->Self().SetPosition(Stand + Vector3(0, 1.6f, 3));
    Tap(KeyCode::V);
    Wait(1.0);
    // The first stab at 1.5 metres does 100 and the second at 3 metres misses, so the list has a
    // single entry.
    EXPECT_EQ(target->hits, std::vector{100});

    Guns().PlayerEquip[kx_GunManager::KnifeSlot] = nullptr;
    Tap(KeyCode::V);
    EXPECT_EQ(Visible(), std::vector{Rifle});
}

TEST_F(GunManager, GrenadesRunOutAndLeaveAWeaponInHand) {
    PlayWith(Rifle);
    Tap(KeyCode::G);
    Wait(1.5);
    EXPECT_EQ(engine::FindAll<kx_Projectile>().size(), 1u);
    EXPECT_EQ(Visible(), std::vector{Rifle});

    // Takes a grenade in hand, tries the quick knife with it, then throws it. Afterwards the rifle
    // has to come back by itself.
    for (const KeyCode key : {KeyCode::Alpha3, KeyCode::V, KeyCode::Mouse0}) {
        Tap(key);
        Wait(1.3);
    }
    EXPECT_EQ(engine::FindAll<kx_Projectile>().size(), 1u) << "the first has gone off";
    EXPECT_EQ(Visible(), std::vector{Rifle});
    Tap(KeyCode::G);
    Tap(KeyCode::Alpha3);
    Wait(1.0);
    EXPECT_EQ(Visible(), std::vector{Rifle});
}

TEST_F(GunManager, PickupsCountMagazinesBothWays) {
    PlayWith(Rifle);
    std::vector<kx_GunManager::ThrownGun> thrown;
    Guns().onThrowGun.Add([&](const kx_GunManager::ThrownGun& gun) { thrown.push_back(gun); });
    Gun().bulletsLeft = 12;
    kx_EventHandler::OnPickUpGun({.ID = Shotgun, .Clips = 2});
    Wait(1.0);
    EXPECT_EQ(Visible(), std::vector{Shotgun});
    // Magazines are turned into cartridges on pickup: 2 of 6 give 12. The later pickup adds 6 + 2
    // and makes 20.
    EXPECT_EQ(Gun().numberOfClips, 12);
    ASSERT_EQ(thrown.size(), 1u);
    // The reverse holds for the dropped rifle, whose reserve is reported as 5 magazines beside the
    // 12 cartridges still loaded.
    EXPECT_THAT(thrown[0], testing::FieldsAre(Rifle, testing::_, 5, 12, false));

    kx_EventHandler::OnPickUpGun({.ID = Shotgun, .Clips = 1, .Bullets = 2});
    EXPECT_EQ(Gun().numberOfClips, 20) << "a weapon that is carried gives only its ammunition";

    Guns().PlayerEquip[kx_GunManager::SecondarySlot] = nullptr;
    kx_EventHandler::OnPickUpGun({.ID = Rifle, .Clips = 5});
    Wait(1.0);
    EXPECT_EQ(Guns().currentWeaponIndex, kx_GunManager::SecondarySlot);
    EXPECT_EQ(Gun().numberOfClips, 150);
    // The rifle went into the empty slot with 5 * 30 = 150 cartridges, so nothing had to be thrown
    // away for it.
    EXPECT_EQ(thrown.size(), 1u);
}

TEST_F(GunManager, BlockedAndKnockedPlayersCannotSwitch) {
    GameSettings::Settings[Rule::PlayerLoadout] = std::make_shared<SettingsValue>(SettingsValue{.DefaultInt = 1});
    Play();
    EXPECT_EQ(Visible(), std::vector{Shotgun}) << "the level makes him an engineer";

    Tap(KeyCode::Alpha4);
    // Blocking during a change must also stop the weapon that was about to appear, so nothing is
    // visible after the wait.
    Guns().BlockAllWeapons();
    Wait(1.0);
    Tap(KeyCode::V);
    EXPECT_THAT(Visible(), testing::IsEmpty());
    Guns().ReleaseWeapons(true);
    EXPECT_EQ(Visible(), std::vector{Shotgun});

    Guns().OnKnocked(true);
    Tap(KeyCode::Alpha1);
    Wait(1.0);
    Guns().OnKnocked(false);
    // Being knocked puts the pistol in hand; the key for the first slot is refused meanwhile, and
    // the pistol stays after he is up.
    EXPECT_EQ(Visible(), std::vector{Pistol});
    EXPECT_TRUE(Guns().CanSwich);
}

}  // namespace
