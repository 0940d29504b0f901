/*
 * Fires, aims and switches modes with a live player and checks ammunition spent, hits, spread,
 * recoil and the level's rules. PlayWith starts the game with a gun in hand, Take changes it, and
 * a Box in front records the damage of each hit. Gun() is the current weapon, so after Take or a
 * slot key it refers to another object. Rules are defined before PlayWith so that the guns start
 * with them.
 */
#include "engine/render/camera.h"
#include "game/ground/events/event_handler.h"
#include "tests/game/player/weapons/weapon_test.h"

using GunFire = WeaponTest;

TEST_F(GunFire, EachKindAnswersAHeldTriggerInItsOwnWay) {
    PlayWith(Rifle);
    const auto target = Box({0, 1.6f, 8});
    // One shotgun cartridge makes 9 hits of 15. The rifle fires 6 times in 0.55 seconds, while the
    // pistol and sniper fire once however long the trigger is held.
    const struct {
        int gun, spent, hits, damage;
    } cases[] = {{Rifle, 6, 6, 24}, {Pistol, 1, 1, 30}, {Burst, 3, 3, 28}, {Shotgun, 1, 9, 15}, {Sniper, 1, 1, 105}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.gun);
        Take(expected.gun);
        target->hits.clear();
        HoldFor(KeyCode::Mouse0, 0.55);
        EXPECT_EQ(Gun().bulletsPerClip - Gun().bulletsLeft, expected.spent);
        // Parentheses build a list of that many equal values; braces would make a list of just the
        // two numbers.
        EXPECT_EQ(target->hits, std::vector(expected.hits, expected.damage));
    }
}

TEST_F(GunFire, ALongFrameFiresSeveralShotsButNoMoreThanTheMagazineHolds) {
    PlayWith(Rifle);
    const auto target = Box({0, 1.6f, 3});
    Gun().Info().FireRate = 0.01f;
    Gun().bulletsLeft = 3;
    Hold(KeyCode::Mouse0);
    // A single frame of 0.1 seconds has time for about ten shots at a rate of 0.01, but the three
    // cartridges set the limit.
    world->Step(0.1);
    EXPECT_EQ(Gun().bulletsLeft, 0);
    Step(2);
    EXPECT_EQ(target->hits.size(), 3u);
}

TEST_F(GunFire, ABurstEndsWithTheMagazineAndSurvivesASwitch) {
    PlayWith(Burst);
    // The long gap keeps the burst unfinished while the weapon is switched away and back.
    Gun().lagBetweenShots = 0.4f;
    Tap(KeyCode::Mouse0);
    ASSERT_TRUE(Gun().isBursting);
    for (const KeyCode slot : {KeyCode::Alpha2, KeyCode::Alpha1}) {
        Tap(slot);
        Wait(1.0);
    }

    const auto target = Box({0, 1.6f, 8});
    Gun().bulletsLeft = 1;
    // Without a reserve no reload can refill the magazine during the wait, so the burst has to end
    // after its one cartridge. The hit also shows that the interrupted burst did not lock the gun.
    Gun().numberOfClips = 0;
    Tap(KeyCode::Mouse0);
    Wait(2.0);
    EXPECT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(Gun().bulletsLeft, 0);
}

TEST_F(GunFire, TheSwitchVisitsThePermittedModes) {
    PlayWith(Rifle);
    for (const GunType expected : {GunType::Burst, GunType::Pistol, GunType::Machinegun}) {
        Tap(KeyCode::B);
        EXPECT_EQ(Gun().Info().Type, expected);
    }
    // Without CanSemi the step from Machinegun skips Burst and lands on Pistol.
    Gun().CanSemi = false;
    Tap(KeyCode::B);
    EXPECT_EQ(Gun().Info().Type, GunType::Pistol);
}

TEST_F(GunFire, AimingZoomsAndNarrowsTheSpreadOfASniper) {
    PlayWith(Sniper);
    const BulletData hip = Gun().BuildBulletData();
    EXPECT_FLOAT_EQ(hip.Spread, Gun().spread * 3);
    Hold(KeyCode::Mouse1);
    Wait(1.0);
    EXPECT_NEAR(Gun().PlayerCamera->fieldOfView, Gun().aimZoom, 0.1f);
    // From the hip the spread is three times the base value, so aiming must bring it below 0.3
    // times that value.
    EXPECT_LT(Gun().BuildBulletData().Spread, hip.Spread / 10);
    EXPECT_EQ(Gun().FPState, PlayerFPState::Aiming);
}

TEST_F(GunFire, EverySightComesOntoTheLineOfFire) {
    PlayWith(Rifle);
    Hold(KeyCode::Mouse1);
    for (const int gun : {Rifle, Pistol, Sniper, Shotgun, Launcher, Burst}) {
        Take(gun);
        const Vector3 sight = Gun().Self().FindDescendant("Sight")->Position();
        // In the camera's space x and y are the offset from the line of fire; Vector2 drops the
        // depth, which may differ between guns.
        EXPECT_LT(engine::Length(Vector2(Gun().PlayerCamera->Self().InverseTransformPoint(sight))), 0.002f) << gun;
    }
}

TEST_F(GunFire, RecoilClimbsAndComesBack) {
    PlayWith(Rifle);
    const Object& eye = Gun().PlayerCamera->Self();
    Hold(KeyCode::Mouse0);
    Wait(0.6);
    // The y of the forward direction is the sine of the pitch: 0.03 is about 1.7 degrees up, and
    // 0.002 below about 0.1.
    EXPECT_GT(eye.Forward().y, 0.03f);
    Hold(KeyCode::Mouse0, false);
    Wait(1.0);
    EXPECT_NEAR(eye.Forward().y, 0.0f, 0.002f);
    EXPECT_EQ(Gun().index, 0);
}

TEST_F(GunFire, LevelRulesSetDamageAndInfiniteAmmunition) {
    DefineRule(Rule::RifleDamage, 37.9f);
    DefineRule(Rule::PistolDamage, 0.0f);
    GameSettings::Settings[Rule::InfiniteAmmo] = std::make_shared<SettingsValue>(SettingsValue{.DefaultBool = true});
    PlayWith(Rifle);
    // The fraction is cut, not rounded, so 37.9 gives 37. A rule of 0 still leaves a damage of 1.
    EXPECT_EQ(Gun().Damage(), 37);
    EXPECT_EQ(Guns().GetGunOnListById(Pistol)->Damage(), 1);
    const int full = Gun().bulletsLeft;
    HoldFor(KeyCode::Mouse0, 0.5);
    EXPECT_EQ(Gun().bulletsLeft, full) << "firing takes nothing from the magazine";

    Take(Launcher);
    Tap(KeyCode::Mouse0);
    EXPECT_EQ(Gun().bulletsLeft, 0) << "the launcher spends its shell all the same";
}

TEST_F(GunFire, TheEndOfTheRoundSilencesTheWeapon) {
    PlayWith(Rifle);
    kx_EventHandler::OnRoundEndEvent();
    // The trigger is pressed after the round has ended, and the magazine must stay at its full 30.
    HoldFor(KeyCode::Mouse0, 0.3);
    EXPECT_EQ(Gun().bulletsLeft, 30);
}
