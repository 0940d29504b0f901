/*
 * Sets a gun's magazine and reserve, triggers reloads by key, by an empty magazine or by call, and
 * compares both numbers afterwards. The reserve is one number with two meanings: AmmoType decides
 * whether it counts magazines or single cartridges. The tests therefore set the type together with
 * the amounts, and the waits are long enough for a reload to finish unless an interruption is the
 * point.
 */
#include "game/ground/events/event_handler.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

class GunReload : public WeaponTest {
protected:
    using Ammo = std::pair<int, int>;

    static void Load(AmmunitionType type, const Ammo& ammo) {
        Gun().AmmoType = type;
        // Magazine first, reserve second, the same order in which Loaded reads them back.
        std::tie(Gun().bulletsLeft, Gun().numberOfClips) = ammo;
    }
    static Ammo Loaded() { return {Gun().bulletsLeft, Gun().numberOfClips}; }
};

TEST_F(GunReload, TakesFromTheReserveOnceHoweverOftenItIsAskedFor) {
    using enum AmmunitionType;
    PlayWith(Rifle);
    // With Clips a whole magazine is used and the 7 left in the old one are lost: 3 becomes 2.
    // With Bullets just the missing 23 are taken, so 100 becomes 77, and a reserve of 10 fills the
    // magazine to 17.
    const struct {
        int gun;
        AmmunitionType type;
        Ammo before, after;
    } cases[] = {
        {Rifle, Clips, {7, 3}, {30, 2}},  {Rifle, Bullets, {7, 10}, {17, 0}}, {Rifle, Bullets, {7, 100}, {30, 77}},
        {Rifle, Bullets, {7, 0}, {7, 0}}, {Shotgun, Bullets, {3, 2}, {5, 0}}, {Shotgun, Bullets, {3, 20}, {6, 17}},
        {Shotgun, Clips, {1, 2}, {6, 1}},
    };
    for (const auto& test : cases) {
        Take(test.gun);
        Load(test.type, test.before);
        Tap(KeyCode::R);
        Tap(KeyCode::R);
        Gun().Reload();
        Wait(4.0);
        EXPECT_EQ(Loaded(), test.after) << test.gun << " from " << test.before.first << "+" << test.before.second;
        EXPECT_TRUE(Gun().m_CanFire());
    }
}

TEST_F(GunReload, StartsByItselfAndResumesAfterASwitchWithoutASecondMagazine) {
    PlayWith(Rifle);
    for (const double interruptedAfter : {0.0, 1.0}) {
        Load(AmmunitionType::Clips, {1, 3});
        // Fires the last cartridge; the empty magazine starts the reload without a key.
        Tap(KeyCode::Mouse0);
        Wait(interruptedAfter);
        Tap(KeyCode::Alpha2);
        Wait(3.0);
        Tap(KeyCode::Alpha1);
        // The interrupted reload has neither filled the magazine nor gone on while the gun was
        // away. After the return, one magazine in total is taken, 3 to 2.
        EXPECT_EQ(Guns().PlayerEquip[0]->bulletsLeft, 0);
        Wait(3.5);
        EXPECT_EQ(Loaded(), Ammo(30, 2)) << interruptedAfter;
    }
}

TEST_F(GunReload, AFirePressStopsTheShotgunAfterTheShellAndNeverTheNextReload) {
    PlayWith(Shotgun);
    Load(AmmunitionType::Bullets, {1, 30});
    Tap(KeyCode::R);
    ASSERT_TRUE(WaitUntil([] { return Gun().bulletsLeft == 2; }));
    Tap(KeyCode::Mouse0);
    ASSERT_TRUE(WaitUntil([] { return !Gun().isReloading; }));
    // The shell already under way still goes in, so the count ends at 3 rather than 2, with two
    // taken from 30.
    EXPECT_EQ(Loaded(), Ammo(3, 28));

    Tap(KeyCode::R);
    ASSERT_TRUE(WaitUntil([] { return Gun().bulletsLeft == 6; }));
    // The magazine is already full, so this press has nothing to stop. If it were remembered, the
    // next reload would end early instead of going from 1 to 6.
    Tap(KeyCode::Mouse0);
    Wait(1.0);
    Load(AmmunitionType::Bullets, {1, 30});
    Tap(KeyCode::R);
    Wait(4.0);
    EXPECT_EQ(Loaded(), Ammo(6, 25));
}

TEST_F(GunReload, KitsAndRefills) {
    PlayWith(Rifle);
    Load(AmmunitionType::Bullets, {30, 8});
    EXPECT_FALSE(Gun().IsFullAmmo()) << "eight cartridges are not eight magazines";
    kx_EventHandler::OnAmmo(5, 1, 2);
    // One magazine of 30 and 5 loose cartridges raise 8 to 43.
    EXPECT_EQ(Loaded(), Ammo(30, 43));
    Guns().RefillAmmo(Rifle);
    // A full reserve is eight magazines, 8 * 30 = 240 cartridges.
    EXPECT_EQ(Loaded(), Ammo(30, 240));
    kx_EventHandler::OnAmmo(5, 1, 2);
    EXPECT_TRUE(Guns().IsFullAmmo(Rifle));

    Load(AmmunitionType::Clips, {30, 7});
    kx_EventHandler::OnAmmo(5, 3, 2);
    // Counted in magazines, 7 + 3 would make 10, but the limit is 8.
    EXPECT_EQ(Loaded(), Ammo(30, 8));
}

}  // namespace
