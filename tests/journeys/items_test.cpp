/*
 * Tries out what lies on the maps and what a soldier does with it: guns, medical and ammunition
 * kits, a ladder, jump pads, a death zone, a supply drop and a rifle's scope. Most tests call Play
 * first, which joins Alpha and Bravo on one map and waits for the fight, and then put them on
 * fixed spots, so the coordinates depend on the map's layout. Results are often read on both
 * clients, because a pick-up has to look the same to each. Where a deadline matters, one check
 * comes shortly before it and another shortly after.
 */
#include "tests/journeys/player/duel.h"

namespace journey {
namespace {

constexpr int Shotgun = 6, Burst = 9;

class Items : public Duel {
protected:
    Client& Enter(const std::string& name, const std::string& team) {
        return room.Join(name, team, {{"rLn", "SupplyYard"}});
    }
    void Play() {
        Enter("Alpha", "Team1");
        Enter("Bravo", "Team2");
        WaitForFight({&Alpha(), &Bravo()});
    }
    Client& Alpha() { return room["Alpha"]; }
    Client& Bravo() { return room["Bravo"]; }

    /// On every copy of him, and for good.
    void SetHealth(Client& player, float health) {
        // Both players are looked up by name, so both must have joined before this is called.
        for (Client* watcher : {&Alpha(), &Bravo()}) {
            // Regeneration stops before the health is set; otherwise the figure would creep up
            // during the waits and the exact comparisons would fail.
            watcher->Set("kx_PlayerHealthManager", {"RegenerationSpeed", 0}, {{"under", player.Name()}});
            watcher->Set("kx_PlayerHealthManager", {"health", health}, {{"under", player.Name()}});
        }
    }
    /// The x of each that he can see, rounded.
    static std::vector<int> Places(Client& viewer, const std::string& component) {
        std::vector<int> places;
        // A kit that has been taken stays in the scene but is inactive, so the filter is what
        // makes it drop out of the list.
        for (const SceneObject& item : viewer.All(component, {{"active", true}})) {
            places.push_back(engine::RoundToInt(item.position.x));
        }
        return places;
    }
    static std::string InHand(Client& player) { return player.One("kx_Gun").name; }
};

using testing::ElementsAre;

TEST_F(Items, ADeadPlayersGunIsTakenAndVanishesForBoth) {
    Play();
    Bravo().Do("equip", {{"gun", Shotgun}, {"slot", 0}});
    room.Wait(16);
    // Keeps to guns that players gave up or dropped; those that belong to the map are not under
    // this object.
    const Fields thrown{{"under", "PickUpManager"}};
    EXPECT_TRUE(Alpha().All("kx_GunPickUp", thrown).empty()) << "the rifle that he gave up lies for 15 s";

    Stand(Bravo(), 0, -10);
    ASSERT_TRUE(ShootDead(room, Alpha(), Bravo()));
    room.Wait(2.2);
    const SceneObject gun = Alpha().One("kx_GunPickUp", thrown);
    // The name has to agree between the clients, while the resting place may differ by a little.
    EXPECT_EQ(Bravo().One("kx_GunPickUp", thrown).name, gun.name);
    EXPECT_LT(engine::Distance(Bravo().One("kx_GunPickUp", thrown).position, gun.position), 0.3f);
    Stand(Alpha(), gun.position.x, gun.position.z - 1.1f);
    Alpha().LookAt(gun.position + Vector3(0, 0.4f, 0));
    EXPECT_TRUE(Alpha().Shows("SHOTGUN"));
    Alpha().Screenshot("gun_offered");

    Alpha().Press("E");
    room.Wait(1.5);
    EXPECT_EQ(InHand(Alpha()), "shotgun");
    EXPECT_FALSE(Alpha().Shows("SHOTGUN"));
    // Longer than the 15 s after which the first rifle had vanished, so a rifle that still lies
    // there was spared on purpose. That it lies alone shows that the shotgun is gone on both
    // clients.
    room.Wait(16);
    for (Client* client : {&Alpha(), &Bravo()}) {
        const auto lying = client->All("kx_GunPickUp", thrown);
        ASSERT_EQ(lying.size(), 1u) << "a weapon given up for a pickup stays";
        EXPECT_THAT(lying[0].name, testing::StartsWith("rifleAlpha"));
    }
}

TEST_F(Items, OfTwoWhoGrabOneGunAtOnceOnlyOneGetsIt) {
    Play();
    // Both stand 0.8 from z = 10, one on either side, so neither is nearer to the gun.
    Stand(Alpha(), 6, 9.2f);
    Stand(Bravo(), 6, 10.8f, 180);
    for (Client* client : {&Alpha(), &Bravo()}) {
        // Which of the two loses is not settled, so the loser's error is allowed on both. For the
        // same reason the guns in hand are compared without order.
        client->ExpectError("This Gun does not exist in this scene");
        client->SetKey("E", true);
    }
    room.Wait(1.5);
    EXPECT_THAT((std::vector{InHand(Alpha()), InHand(Bravo())}), testing::UnorderedElementsAre("sniper", "rifle"));
    for (Client* client : {&Alpha(), &Bravo()}) {
        EXPECT_EQ(client->All("kx_GunPickUp").size(), 2u);
        EXPECT_THAT(Places(*client, "kx_GunPickUp"), testing::Contains(3));
    }
}

TEST_F(Items, AMedicalKitHealsAndReturnsAfterFifteenSecondsOnEveryClient) {
    Play();
    Stand(Alpha(), -2, 3);
    Alpha().Screenshot("yard");
    Stand(Alpha(), 0, 10);
    EXPECT_THAT(Places(Bravo(), "kx_MedicalKit"), ElementsAre(-3, 0)) << "he is unhurt";
    // He steps off the kit before he is hurt, so that the next Stand walks him onto it anew.
    Stand(Alpha(), 0, 5);
    SetHealth(Alpha(), 30);
    Stand(Alpha(), 0, 10);
    Alpha().Screenshot("healed");
    // At 80 he could still be healed, so he must be away from the spot when the kit returns, or he
    // would take it again.
    Stand(Alpha(), 0, 5);
    for (Client* client : {&Alpha(), &Bravo()}) {
        // From 30 to 80: the kit gives 50.
        EXPECT_EQ(Health(*client, Alpha()), 80);
        EXPECT_THAT(Places(*client, "kx_MedicalKit"), ElementsAre(-3));
        EXPECT_EQ(client->Heard("items/take"), 1);
    }
    // Still away after this wait and back after the next, which pins the return down to one
    // second.
    room.Wait(13.5);
    EXPECT_THAT(Places(Bravo(), "kx_MedicalKit"), ElementsAre(-3));
    room.Wait(1);
    for (Client* client : {&Alpha(), &Bravo()}) EXPECT_THAT(Places(*client, "kx_MedicalKit"), ElementsAre(-3, 0));

    Client& charlie = Enter("Charlie", "Team1");
    EXPECT_THAT(Places(charlie, "kx_MedicalKit"), ElementsAre(-3)) << "a newcomer replays the pick-up";
    // Charlie's client replayed the earlier pick-up when it joined; this one happens while he is
    // there, and must reach him as well.
    Stand(Bravo(), -6, 10);
    EXPECT_THAT(LabelOf(Bravo(), "ClipText"), testing::HasSubstr("240"));
    EXPECT_THAT(Places(charlie, "kx_AmmoKit"), testing::IsEmpty());
}

TEST_F(Items, ALadderAndAJumpPadLeadToTheRoofUnhurt) {
    Play();
    Client& alpha = Alpha();
    // With regeneration off, damage from a fall would still show in the last check.
    SetHealth(alpha, 100);
    // Gives a condition for HoldUntil. The height is captured by value because the inner function
    // outlives the call that made it. Climbing is ruled out, since a soldier on the ladder passes
    // through the same heights.
    const auto standsAt = [&](float y) {
        return [&, y] { return State(alpha) != "Climbing" && std::abs(alpha.Position().y - y - StandingY) < 0.06f; };
    };
    Stand(alpha, 13, 2);
    alpha.Screenshot("ladder_and_pad");
    Stand(alpha, 12, 8);
    // Height alone is not enough: he also has to be past the edge before the key is released.
    ASSERT_TRUE(alpha.HoldUntil("W", [&] { return standsAt(4)() && alpha.Position().z > 10.7f; }));
    room.Wait(2);
    ASSERT_TRUE(alpha.HoldUntil("S", [&] { return State(alpha) == "Climbing"; }));
    ASSERT_TRUE(alpha.HoldUntil("S", standsAt(0)));

    Stand(alpha, 16, 8);
    room.Wait(2);
    EXPECT_TRUE(standsAt(4)());
    EXPECT_EQ(alpha.Heard("items/jump_pad"), 1);
    EXPECT_EQ(Health(Bravo(), alpha), 100);
}

TEST_F(Items, TheHarboursPadsThrowOntoTheUpperStreet) {
    // Joins without naming a map and without a second player, so Play and its wait for the fight
    // are not used here, nor is SetHealth, which needs Bravo.
    Client& alpha = room.Join("Alpha", "Team1");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
    for (float z : {-7.8f, 7.8f}) {
        Stand(alpha, -12.3f, z);
        room.Wait(2.5);
        EXPECT_NEAR(alpha.Position().y, 3 + StandingY, 0.1f) << z;
        // He starts at -12.3, so the pad has carried him sideways by more than 2.7 as well as up.
        EXPECT_LT(alpha.Position().x, -15) << z;
    }
}

TEST_F(Items, ADeathZoneWarnsThenKills) {
    Play();
    Client& alpha = Alpha();
    Stand(alpha, 30, 10);
    const auto warns = [&] { return alpha.Shows("Return to safety") || alpha.Shows("RETURN TO SAFETY"); };
    EXPECT_TRUE(warns());
    alpha.Screenshot("death_zone");
    room.Wait(3.8);
    Stand(alpha, 22, 10);
    EXPECT_FALSE(warns());

    Stand(alpha, 30, 10);
    // He lives after 4.3 s and is dead 0.5 s later. Had the count gone on from the first stay of
    // 3.8 s, he would have died within about the first second of this one.
    room.Wait(4.3);
    EXPECT_EQ(Health(Bravo(), alpha), 100) << "leaving reset the count";
    room.Wait(0.5);
    EXPECT_FALSE(warns());
    EXPECT_EQ(ScoreboardRow(room, Bravo(), "Alpha").deaths, 1);
}

TEST_F(Items, ASupplyDropHurtsOnceWhereItLandsAndServesEachPlayerOnce) {
    Play();
    Stand(Alpha(), 0, -20);
    Alpha().Press("H");
    room.Wait(0.4);
    Alpha().Screenshot("drop_marker");
    room.Wait(3.5);
    const Vector3 spot = Bravo().One("kx_DropDelivery").position;
    EXPECT_NEAR(spot.y, 0, 0.05f);
    EXPECT_GT(spot.z, -16);
    // Full health without regeneration keeps the damage readable until the drop has landed. If it
    // falls off evenly, 1.8 m of 2.4 m costs 90 * (1 - 0.75) = 22.5 and leaves 77.5, inside the
    // range checked below.
    SetHealth(Bravo(), 100);
    Stand(Bravo(), spot.x + 1.5f, spot.z);
    room.Wait(7.8);
    Alpha().LookAt(spot + Vector3(0, 4, 0));
    Alpha().Screenshot("drop_falling");

    ASSERT_TRUE(room.WaitUntil([&] { return Bravo().All("kx_DropDelivery").empty(); }));
    room.Wait(0.3);
    Alpha().LookAt(spot);
    Alpha().Screenshot("drop_impact");
    // 90 in the middle and none at 2.4 m; he stands 1.8 m away.
    EXPECT_NEAR(Health(Bravo(), Bravo()), 78, 2);
    room.Wait(2);
    Stand(Alpha(), spot.x - 1, spot.z - 4);
    Alpha().LookAt(spot + Vector3(0, 0.7f, 0));
    Alpha().Screenshot("drop_landed");
    // Bravo comes twice, and his second visit must leave the figure as it was; Alpha is still
    // served after him. Each steps 4 aside in between, so that the next Stand enters the spot
    // anew.
    for (Client* player : {&Bravo(), &Bravo(), &Alpha()}) {
        Stand(*player, spot.x, spot.z);
        EXPECT_THAT(LabelOf(*player, "ClipText"), testing::HasSubstr("240"));
        Stand(*player, spot.x + 4, spot.z);
    }
}

TEST_F(Items, TheBurstRiflesScopeMagnifiesInItsLensOnly) {
    Play();
    Client& alpha = Alpha();
    Stand(alpha, 0, -20);
    Stand(Bravo(), 0, 5, 180);
    alpha.Do("equip", {{"gun", Burst}, {"slot", 0}});
    room.Wait(1.3);
    alpha.Face(Bravo());
    alpha.Screenshot("lens_hip");
    // The filter does not ask for active cameras, so one that is switched off is found too and its
    // state can be checked. With no such camera at all, at(0) throws.
    const auto camera = [&](const char* name) {
        return alpha.All("Camera", {{"object", name}, {"under", "Alpha"}}).at(0);
    };
    const float hip = camera("PlayerCamera").Get<float>("fieldOfView");

    alpha.SetKey("Mouse1", true);
    room.Wait(0.8);
    alpha.Screenshot("lens_aimed");
    // Looks at two successive frames, with the step in the loop's head, so a camera that is on in
    // every other frame fails.
    for (int frame = 0; frame < 2; ++frame, room.Step()) EXPECT_TRUE(camera("ScopeCamera").active);
    EXPECT_LT(camera("ScopeCamera").Get<float>("fieldOfView"), hip / 3);
    EXPECT_NEAR(camera("PlayerCamera").Get<float>("fieldOfView"), hip, 0.5f);
    const auto direction = [&](const char* name) {
        return engine::Euler(camera(name).rotation) * engine::Axis::Forward;
    };
    // Both are unit vectors, so 0.003 between their tips is an angle of about 0.17 degrees.
    EXPECT_LT(engine::Distance(direction("ScopeCamera"), direction("PlayerCamera")), 0.003f) << "the reticle is true";

    alpha.Press("Mouse0");
    room.Wait(0.1);
    alpha.Screenshot("lens_firing");
    room.Wait(0.6);
    alpha.Press("R");
    room.Wait(0.8);
    // Mouse1 is still held, so it is the press of R that switched the lens off.
    EXPECT_FALSE(camera("ScopeCamera").active);
}

}  // namespace
}  // namespace journey
