/*
 * Checks the things that lie or fall in the world: thrown guns, ammunition and medical kits,
 * called-in drops, death zones and burning areas. Most tests put an item at or near the player's
 * place, let time pass and look at the prompts, the gun in hand or the health. Several show that a
 * thing does not happen and then repeat it under conditions where it must, so that the first
 * result cannot come from a broken setup.
 */
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/ground/audio/audio_fader.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/match/hud/ui_references.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/items/damage_area.h"
#include "game/player/items/drop_delivery.h"
#include "game/player/items/gun_pick_up_manager.h"
#include "game/player/items/item_manager.h"
#include "game/player/items/kits.h"
#include "game/player/items/throw_kits.h"
#include "game/player/touch/touch_helper.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

class WorldItems : public WeaponTest {
protected:
    // The offset counts from Stand, where the player is, so an item without one is touched at
    // once.
    static Ref<Object> Put(const std::string& name, const Vector3& offset = {}) {
        return engine::Instantiate(engine::FindTemplate("items/" + name), Stand + offset, Quaternion());
    }
    static bool Prompts() { return kx_UIReferences::Instance()->PlayerUI()->PickUpUI->ActiveSelf(); }
    static bool Warns() { return kx_UIReferences::Instance()->PlayerUI()->KillZoneUI->ActiveSelf(); }
    // Both the pick-up prompt and the zone warning have to vanish with the dead player, not merely
    // once he is back.
    void DieAndRespawn() {
        Health().Suicide();
        Step(3);
        EXPECT_FALSE(Prompts() || Warns());
        ASSERT_TRUE(WaitUntil([] { return kx_GameManager::isLocalAlive(); }, 15.0));
    }
};

TEST_F(WorldItems, EveryWeaponFallsAsItselfAndComesToRest) {
    PlayWith(Rifle);
    for (const Ref<kx_Gun>& gun : Guns().AllGuns) {
        kx_GunPickUpManager::Instance()->TrownGun(gun->GunID, Position(), {}, true);
        // The guns thrown earlier may still lie about, so the last one found is taken as the new
        // one.
        const Ref<kx_GunPickUp> thrown = engine::FindAll<kx_GunPickUp>().back();
        Wait(1.9);
        EXPECT_EQ(thrown->GunID, gun->GunID);
        // The gun must lie flat on the ground, between 0.01 and 0.09 high, and 0.8 to 2.0 in front
        // of the origin.
        EXPECT_NEAR(thrown->Self().Position().y, 0.05f, 0.04f);
        EXPECT_NEAR(thrown->Self().Position().z, 1.4f, 0.6f);
    }
}

TEST_F(WorldItems, AGunIsOfferedAfterTwoSecondsButNotToTheDeadNorAKnifeTwice) {
    PlayWith(Rifle);
    const Ref<Object> knife = Put("pickups/knife", {0, 0.1f, 0});
    // 1.9 seconds are just short of the two-second delay, and the 0.2 that follow pass it.
    Wait(1.9);
    EXPECT_FALSE(Prompts());
    Wait(0.2);
    EXPECT_TRUE(Prompts());
    // Both ways of taking it, the key and the touch button, must leave the knife where it is; the
    // rest of the test needs it there.
    Tap(KeyCode::E);
    kx_UIReferences::Instance()->OnPickUpClicked();
    Step(3);
    ASSERT_TRUE(knife);

    Put("pickups/shotgun", {0.5f, 0.1f, 0});
    Wait(2.1);
    kx_UIReferences::Instance()->OnPickUpClicked();
    Wait(1.0);
    EXPECT_EQ(Gun().GunID, Shotgun);
    EXPECT_TRUE(Prompts()) << "the knife offers itself again";

    const Ref<Object> sniper = Put("pickups/sniper", {-0.5f, 0.1f, 0});
    Wait(2.1);
    // The sniper is on offer when the player dies, and that offer must not survive him: E after
    // the respawn takes nothing.
    DieAndRespawn();
    Tap(KeyCode::E);
    EXPECT_TRUE(sniper);
}

TEST_F(WorldItems, InRayModeAGunMustBeLookedAt) {
    PlayWith(Rifle);
    // The gun starts behind the player, near enough but out of his view. The wait exceeds the
    // usual delay, so only looking at it is missing until it is moved to the front.
    const Ref<Object> gun = Put("placed_gun", {0, 0.75f, -1.2f});
    gun->GetComponent<kx_GunPickUp>()->m_DetectMode = kx_GunPickUp::DetectMode::Raycast;
    Wait(2.3);
    Tap(KeyCode::E);
    EXPECT_FALSE(Prompts());
    gun->SetPosition(Stand + Vector3(0, 0.75f, 1.2f));
    Wait(0.3);
    EXPECT_TRUE(Prompts());
    Tap(KeyCode::E);
    Wait(1.0);
    EXPECT_EQ(Gun().GunID, Sniper);
}

TEST_F(WorldItems, CallsReachNothingButItems) {
    PlayWith(Rifle);
    const Ref<Object> wall = Spawn("{name: Wall}");
    // The wall, the player's own view and -1 are no items, yet these calls name them; each must be
    // left alone.
    kx_GunPickUpManager::Instance()->SendPickUp("Wall", Sniper, {});
    kx_ItemManager::Instance()->DestroyGO("Wall");
    kx_ItemManager::Instance()->DisableSingle(kx_GameManager::LocalPlayerViewID);
    kx_ItemManager::Instance()->DisableNew(-1);
    // Both numbers lie just outside the kits 0 and 1 used by the other tests, so no drop may come.
    for (const int kit : {-1, 2}) kx_EventHandler::KitAirEvent(Stand, kit);
    for (const int gun : {-1, 999}) kx_GunPickUpManager::Instance()->TrownGun(gun, Position(), {}, true);
    Step(3);
    EXPECT_TRUE(support::LoggedError("This Gun does not exist in this scene"));
    EXPECT_TRUE(wall);
    EXPECT_TRUE(Controller().Self().ActiveSelf());
    EXPECT_FALSE(engine::FindFirst<kx_DropDelivery>());
    EXPECT_FALSE(engine::FindFirst<kx_GunPickUp>());
}

TEST_F(WorldItems, ADropCalledToNoPlaceOnAnyMapIsIgnored) {
    PlayWith(Rifle);
    constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (const Vector3& nowhere :
         {Vector3(nan, 0, 0), Vector3(0, inf, 0), Vector3(0, 0, -inf), Vector3(1e7f, 0, 0), Vector3(0, -2e4f, 0)}) {
        kx_EventHandler::KitAirEvent(nowhere, 0);
    }
    Step(3);
    EXPECT_FALSE(engine::FindFirst<kx_DropDelivery>());
    // A drop to a proper place still arrives, so it was the positions that were refused and not
    // the event.
    kx_EventHandler::KitAirEvent(Stand + Vector3(0, 0, 3), 0);
    Step(3);
    EXPECT_TRUE(engine::FindFirst<kx_DropDelivery>());
}

TEST_F(WorldItems, TheTouchKitButtonIsDeafWhileTheChatIsOpen) {
    PlayWith(Rifle);
    const Ref<kx_ThrowKits> kits = engine::FindFirst<kx_ThrowKits>();
    const int before = kits->AmountOfKits;
    kx_GameData::Instance()->isChating = true;
    kx_TouchHelper::OnKit();
    EXPECT_EQ(kits->AmountOfKits, before);
    kx_GameData::Instance()->isChating = false;
    // The same call with the chat closed uses up one kit, which shows that only the chat held back
    // the first.
    kx_TouchHelper::OnKit();
    EXPECT_EQ(kits->AmountOfKits, before - 1);
}

TEST_F(WorldItems, TheKitsOfACustomLevelAreNumberedOnceAllHaveAttached) {
    PlayWith(Rifle);
    // Two kits of the same kind are needed: without numbers of their own, taking the second could
    // switch off the first.
    const Ref<Object> first = Put("ammo_kit", {0, 0, 4}), second = Put("ammo_kit", {0, 0, 8});
    const Ref<Object> medical = Put("medical_kit", {0, 0, 12});
    kx_EventHandler::OnCustomLevelLoadedEvent();
    Place(second->Position());
    EXPECT_TRUE(first->ActiveSelf() && medical->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());

    // The reserve is read after the first pick-up. The player stays on the spot, so the kit gives
    // its 90 rounds as soon as it returns, within 15.2 seconds.
    const int reserve = Gun().numberOfClips;
    Wait(15.2);
    EXPECT_EQ(Gun().numberOfClips, reserve + 90) << "it gives again when it is back";
}

TEST_F(WorldItems, ADroppedMedicalKitHealsOnce) {
    PlayWith(Rifle);
    kx_ClassManager::Instance()->ClassKit = 1;
    Tap(KeyCode::H);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(engine::FindFirst<kx_MedicalKit>()); }, 16.0));
    Wait(0.5);
    // With regeneration off, only the kit can change the health.
    Health().RegenerationSpeed = 0;
    // The first visit heals from 40 to 100; on the second the kit is spent and 40 stays. Stepping
    // back to Stand in between makes each visit a new entry.
    for (const float expected : {100.0f, 40.0f}) {
        Health().health = 40;
        Place(engine::FindFirst<kx_MedicalKit>()->Self().Position());
        EXPECT_EQ(Health().health, expected);
        Place(Stand);
    }
}

TEST_F(WorldItems, ADeathZoneForgetsAPlayerWhoDiesInIt) {
    PlayWith(Rifle);
    Put("death_zone");
    Wait(1.0);
    EXPECT_TRUE(Warns());
    DieAndRespawn();
    // The one death is the suicide; a countdown still running from before it would add a second.
    Wait(6.0);
    EXPECT_EQ(kx_Extensions::GetDeaths(online::Network::LocalPlayer()), 1);
}

TEST_F(WorldItems, AMapsFireStopsHurtingWhenItGoesOutAndAOneTimeAreaHitsOnce) {
    PlayWith(Rifle);
    Health().RegenerationSpeed = 0;
    const float full = Health().health;
    const Ref<Object> fire = Put("fire_hazard");
    const auto area = fire->GetComponent<kx_DamageArea>();
    // Gives the health expected after so many hits, counted from the start of the test, so hits
    // before and after the pause add up.
    const auto burns = [&](int hits) { return full - static_cast<float>(hits * area->Damage); };
    const auto roar = fire->GetComponent<engine::AudioSource>();
    const float loudest = fire->GetComponent<kx_AudioFader>()->TargetVolume;
    Step(3);
    EXPECT_TRUE(roar->IsPlaying());
    EXPECT_LT(roar->volume, loudest) << "the roar swells as the fire catches";
    // Together with the three frames this passes the hit at one second but not the next, so two
    // hits have landed when the fire goes out.
    Wait(1.5);
    fire->SetActive(false);
    Wait(2.0);
    EXPECT_EQ(Health().health, burns(2)) << "on stepping in and a second later, and not once it is out";

    const auto bot = Box({1.2f, 1, 0}, "AI", "1");
    // A kinematic body is not moved by forces, so the bot stays inside the area.
    bot->Self().AddComponent<engine::Rigidbody>().SetKinematic(true);
    area->m_Type = kx_DamageArea::AreaType::OneTime;
    area->SetInfo("Alpha", false);
    fire->SetActive(true);
    // Time enough for several beats, yet the player's count goes only from two to three and the
    // bot is hit once.
    Wait(2.5);
    EXPECT_EQ(Health().health, burns(3));
    EXPECT_EQ(roar->volume, loudest) << "at full strength once it burns again";
    EXPECT_EQ(bot->hits, std::vector{area->Damage});
    EXPECT_EQ(bot->burnedBy, "");
}

TEST_F(WorldItems, AMapsFireKills) {
    PlayWith(Rifle);
    Put("fire_hazard");
    EXPECT_TRUE(WaitUntil([] { return !kx_GameManager::isLocalAlive(); }));
    EXPECT_TRUE(WaitUntil([] { return kx_GameManager::isLocalAlive(); }, 15.0));
}

TEST_F(WorldItems, ALifeHasThreeDropsAndAMarkerInTheAirMeansTheGroundBelow) {
    PlayWith(Rifle);
    engine::FindFirst<kx_ThrowKits>()->CallDelay = 0.1f;
    // Four presses with a shortened delay must still give three deliveries, the limit of one life.
    for (int press = 0; press < 4; ++press) Tap(KeyCode::H);
    Wait(0.3);
    const auto deliveries = engine::FindAll<kx_DropDelivery>();
    ASSERT_EQ(deliveries.Count(), 3);
    // The delivery stands at height 0, on the ground, and not where the marker was in the air.
    EXPECT_NEAR(deliveries[0]->Self().Position().y, 0.0f, 0.01f);
}

}  // namespace
