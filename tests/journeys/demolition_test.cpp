/*
 * Plays demolition rounds in which Bravo's team plants the bomb and Alpha's defends, and checks
 * the bomb, the messages and the round wins on several clients. StartMatch must run before the
 * other helpers unless a test joins both players itself, as the one with the short clock does.
 * Plant then takes the bomb from its start to a planted state, where the tests of defusing and
 * detonation begin. Since the bomb's state and place are read through a chosen client, a check can
 * show that a change reached the others.
 */
#include "engine/scene/layers.h"
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// Aside is 10 away from ZoneA along z, far enough to be outside the planting zone.
const Vector3 BombStart = Standing(0, 30), ZoneA = Standing(-16, -12), Aside = Standing(-16, -2);
// Defusing is held for as long as planting, so PlantSeconds serves both. Holds last half a second
// longer, and waits for a new round get two seconds more than BetweenRounds.
constexpr double PlantSeconds = 5, DetonationSeconds = 30, BetweenRounds = 6;

class Demolition : public testing::Test {
protected:
    /// With `padded`, Bravo plays with a gamepad that is there before the match opens.
    void StartMatch(bool padded = false) {
        alpha = &room.Join("Alpha", "Team1", ProvingGround({{"rGm", "DM"}, {"rG", 1}}));
        // Bravo is started first and joins only afterwards, which leaves room to connect the pad
        // before he enters the match.
        bravo = &room.Start("Bravo", {"--empty"});
        if (padded) bravo->Do("pad", {{"connect", "Gamepad"}});
        bravo->Join("Team2");
        ASSERT_TRUE(room.WaitUntil([&] {
            return alpha->IsSpawned() && bravo->IsSpawned() &&
                   bravo->One("kx_Demolition").Get<bool>("InitializatedRound");
        }));
        room.Wait(1.5);
    }
    void Go(Client& player, const Vector3& position) {
        player.Place(position);
        room.Wait(0.4);
    }
    // The states are compared as the game spells them, "Actived" and "Droped" included.
    static std::string BombOf(Client& viewer) { return viewer.One("kx_DemolitionBomb").Get<std::string>("bombStatus"); }
    static Vector3 BombAt(Client& viewer) { return viewer.One("kx_DemolitionBomb").position; }
    static std::string Wins(Client& player, const std::string& team) {
        return player.One("Text", {{"object", team}, {"under", "DemolitionScores"}}).Get<std::string>("text");
    }
    /// Bravo takes the bomb at its start and plants it in zone A.
    void Plant() {
        Go(*bravo, BombStart);
        // Standing at the start is enough to pick the bomb up. Without this check a missed pickup
        // would look like a failure to plant.
        ASSERT_EQ(BombOf(*alpha), "Carried");
        Go(*bravo, ZoneA);
        ASSERT_TRUE(bravo->Shows("PRESS [F] TO PLANT THE BOMB."));
        bravo->Hold("F", PlantSeconds + 0.5);
        ASSERT_TRUE(alpha->WaitToSee("BOMB HAS BEEN PLANTED IN A", 1));
    }

    Journey room;
    Client *alpha = nullptr, *bravo = nullptr;
};

TEST_F(Demolition, TheCarrierPlantsByHoldingTheKeyAndTheBombGoesOff) {
    StartMatch();
    EXPECT_TRUE(bravo->Shows("PICK UP THE BOMB"));
    EXPECT_FALSE(alpha->Shows("PICK UP THE BOMB"));
    Go(*bravo, BombStart);
    EXPECT_TRUE(bravo->Shows("YOU CARRY THE BOMB"));
    Go(*bravo, ZoneA);
    EXPECT_LT(engine::Distance(BombAt(*alpha), bravo->Position()), 1.5f);
    bravo->Screenshot("demolition_zone");

    // Letting go early plants nothing, also after leaving the zone.
    bravo->Hold("F", 2);
    EXPECT_EQ(BombOf(*alpha), "Carried");
    EXPECT_FALSE(bravo->Shows("BOMB HAS BEEN PLANTED"));
    // The key is pressed and released separately so that Bravo can walk out with it down. The wait
    // of a full planting time then shows that the second already held does not run on by itself.
    bravo->SetKey("F", true);
    room.Wait(1);
    Go(*bravo, Aside);
    bravo->SetKey("F", false);
    room.Wait(PlantSeconds);
    EXPECT_EQ(BombOf(*alpha), "Carried");

    Go(*bravo, ZoneA);
    bravo->Hold("F", PlantSeconds + 0.5);
    for (Client* player : {alpha, bravo}) EXPECT_TRUE(player->WaitToSee("BOMB HAS BEEN PLANTED IN A", 1));
    EXPECT_TRUE(alpha->WaitToSee("has planted the bomb in", 1));
    EXPECT_LT(engine::Distance(BombAt(*alpha), ZoneA), 2.5f);
    alpha->Screenshot("demolition_planted");

    // The hold outlasted the planting by about half a second. After 27 more seconds the bomb has
    // some 2.5 left, and the next 3.2 carry the test just past the detonation.
    room.Wait(DetonationSeconds - 3);
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));
    // A second after the detonation the round is the planters'.
    room.Wait(3.2);
    alpha->Screenshot("demolition_detonation");
    for (Client* player : {alpha, bravo}) {
        EXPECT_TRUE(player->WaitToSee("NEXT ROUND IN", 1));
        // The win gets up to a second of its own, as its text need not change together with the
        // notice.
        EXPECT_TRUE(room.WaitUntil([&] { return Wins(*player, "Team2Wins") == "1"; }, 1));
    }
    // Every client saw the blasts, and none keeps them once they are over.
    for (Client* player : {alpha, bravo}) EXPECT_FALSE(player->All("DestroyAfter").empty());
    room.Wait(3);
    for (Client* player : {alpha, bravo}) EXPECT_TRUE(player->All("DestroyAfter").empty());
    // Nobody respawns at once, and the next round puts the bomb back.
    room.Wait(4.5);
    // The last two waits make 7.5 seconds, more than the 6 between rounds, so the new round has
    // begun.
    EXPECT_EQ(BombOf(*alpha), "Initial");
    EXPECT_LT(engine::Distance(BombAt(*alpha), BombStart), 1.5f);
}

// The pad's Use button (left bumper) plants, and the guide names it.
TEST_F(Demolition, AGamepadCarrierPlantsWithTheUseButton) {
    constexpr int LeftBumper = 4;
    StartMatch(true);
    Go(*bravo, BombStart);
    Go(*bravo, ZoneA);
    // The guide must name the pad's button here, where a keyboard player reads [F].
    ASSERT_TRUE(bravo->Shows("PRESS [LB] TO PLANT THE BOMB."));
    bravo->Do("pad", {{"button", LeftBumper}, {"down", true}});
    room.Wait(PlantSeconds + 0.5);
    bravo->Do("pad", {{"button", LeftBumper}, {"down", false}});
    EXPECT_TRUE(alpha->WaitToSee("BOMB HAS BEEN PLANTED IN A", 1));
}

TEST_F(Demolition, ADefenderWhoLooksAtThePlantedBombDefusesIt) {
    StartMatch();
    Plant();
    // The bomb's real position is used because it may lie a little off the spot where Bravo stood.
    const Vector3 bomb = BombAt(*alpha);
    Go(*alpha, Standing(bomb.x + 1.2f, bomb.z));
    alpha->LookAt(bomb);
    room.Wait(0.5);
    EXPECT_TRUE(alpha->Shows("PRESS [F] TO DEFUSE THE BOMB."));
    alpha->Hold("F", 2);
    EXPECT_EQ(BombOf(*bravo), "Actived");
    // The earlier 2 seconds were too short and are not counted on: this hold lasts the whole time
    // by itself.
    alpha->Hold("F", PlantSeconds + 0.5);
    EXPECT_TRUE(bravo->WaitToSee("has defuse the bomb!", 1));
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(BombOf(*player), "Defused");
        EXPECT_TRUE(player->WaitToSee("NEXT ROUND IN", 1));
        EXPECT_EQ(Wins(*player, "Team1Wins"), "1");
        EXPECT_EQ(Wins(*player, "Team2Wins"), "0");
    }
}

TEST_F(Demolition, AKilledCarrierLeavesTheBombWhereHeFell) {
    StartMatch();
    Go(*bravo, BombStart);
    const Vector3 fell = Standing(6, 10);
    Go(*bravo, fell);
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    room.Wait(0.5);
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(BombOf(*player), "Droped");
        // A standing player's position is above the ground, so 1 is taken off its height to
        // compare with a bomb on the floor.
        EXPECT_LT(engine::Distance(BombAt(*player), fell - Vector3(0, 1, 0)), 1.5f);
    }
    // Bravo was alone in his team, so his death also gives the round to Team1.
    EXPECT_TRUE(alpha->WaitToSee("NEXT ROUND IN", 1));
    EXPECT_EQ(Wins(*alpha, "Team1Wins"), "1");
}

TEST_F(Demolition, ACarrierWhoLeavesDropsTheBombForHisTeam) {
    StartMatch();
    auto& charlie = room.Join("Charlie", "Team2");
    room.Wait(BetweenRounds + 2);
    // Bravo's death is meant to end the running round, so that both attackers are there for the
    // next.
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    ASSERT_TRUE(room.WaitUntil([&] { return charlie.IsSpawned() && bravo->IsSpawned(); }, BetweenRounds + 2));
    const Vector3 left = Standing(-6, 12);
    Go(charlie, BombStart);
    Go(charlie, left);
    Go(*alpha, left + Vector3(0, 0, 4));
    alpha->Face(charlie);
    alpha->Screenshot("demolition_carrier");
    charlie.Quit();
    room.Wait(1);
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(BombOf(*player), "Droped");
        EXPECT_LT(engine::Distance(BombAt(*player), left), 2.0f);
    }
    // Bravo keeps the team alive after Charlie has left, so the round goes on and the dropped bomb
    // can be taken up again.
    Go(*bravo, left);
    EXPECT_EQ(BombOf(*alpha), "Carried");
}

TEST_F(Demolition, ACarrierWhoWinsTheRoundFindsTheBombBackAtItsStartAfterTheRespawn) {
    StartMatch();
    Go(*bravo, BombStart);
    Go(*bravo, Aside);
    ASSERT_TRUE(ShootDead(room, *bravo, *alpha));
    // The win alone does not move the bomb; it stays with its carrier until the players respawn.
    EXPECT_EQ(BombOf(*alpha), "Carried");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha->IsSpawned() && bravo->IsSpawned(); }, BetweenRounds + 2));
    room.Wait(1);
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(BombOf(*player), "Initial");
        EXPECT_LT(engine::Distance(BombAt(*player), BombStart), 1.5f);
    }
}

TEST_F(Demolition, ABombPlantedWhereNeitherRayFindsGroundLiesAtThePlanter) {
    StartMatch();
    // An empty mask lets the rays hit nothing. It is set on Bravo's client because he is the one
    // who plants.
    bravo->Set("kx_DemolitionBomb", {"layerMask", engine::LayerMask{}});
    Plant();
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(BombOf(*player), "Actived");
        // The limit is tighter than the 2.5 of the ordinary planting, since the bomb should be at
        // the planter himself.
        EXPECT_LT(engine::Distance(BombAt(*player), ZoneA), 1.5f);
    }
}

TEST_F(Demolition, OnlyTheOneWhoMayChangeTheBombChangesIt) {
    StartMatch();
    constexpr int BombEvent = 108, Carried = 1, Actived = 3, Defused = 4;
    const auto forge = [&](Client& player, const std::map<std::string, int>& content) {
        player.Do("forge", {{"event", BombEvent}, {"content", content}});
    };
    // A defender takes the bomb, for himself or for another, and a terrorist who does not carry it plants it.
    for (const int carrier : {1, 2}) forge(*alpha, {{"type", Carried}, {"carrierID", carrier}});
    forge(*bravo, {{"type", Actived}});
    // Gives the forged events time to arrive; otherwise an unchanged bomb would prove nothing.
    room.Wait(1);
    for (Client* player : {alpha, bravo}) EXPECT_EQ(BombOf(*player), "Initial");

    // A terrorist defuses his own bomb. One who came during the round, and knows no carrier, sees it planted.
    Go(*bravo, BombStart);
    auto& charlie = room.Join("Charlie", "Team1");
    room.Wait(1);
    Go(*bravo, ZoneA);
    bravo->Hold("F", PlantSeconds + 0.5);
    ASSERT_TRUE(alpha->WaitToSee("BOMB HAS BEEN PLANTED IN A", 1));
    forge(*bravo, {{"type", Defused}});
    room.Wait(1);
    // Bravo is left out because he sent the event; what counts is that the others did not follow
    // it.
    for (Client* player : {alpha, &charlie}) EXPECT_EQ(BombOf(*player), "Actived");
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));
}

TEST_F(Demolition, ABombThatGoesOffAfterTheClockEndedTheMatchStartsNoRound) {
    alpha = &room.Join("Alpha", "Team1", ProvingGround({{"rGm", "DM"}, {"rG", 1}, {"rTr", 20}}));
    bravo = &room.Join("Bravo", "Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return bravo->One("kx_Demolition").Get<bool>("InitializatedRound"); }, 30));
    room.Wait(1.5);
    // Planting takes about 6.3 seconds after the 1.5 already waited, so it fits into the 20 of the
    // clock. The bomb's 30 seconds then run out well after the match has ended.
    Plant();
    room.Wait(DetonationSeconds + 2);
    for (Client* player : {alpha, bravo}) {
        EXPECT_FALSE(player->Shows("NEXT ROUND"));
        EXPECT_EQ(player->One("kx_Demolition").Get<int>("NumberOfRounds"), 2);
        EXPECT_EQ(Wins(*player, "Team2Wins"), "0");
    }
}

TEST_F(Demolition, OnlyTheMasterEndsARound) {
    StartMatch();
    constexpr int Mode = 107, RoundFinish = 1;
    // Had Alpha accepted this, the round would be over with a win for Team2, which the checks
    // below look for.
    bravo->Do("forge",
              {{"event", Mode},
               {"content", std::map<std::string, int>{{"type", RoundFinish}, {"finalType", 1}, {"winner", 2}}}});
    bravo->Do("forge", {{"object", "Demolition"}, {"call", "DMStartRound"}, {"arguments", std::vector<int>{}}});
    room.Wait(1);
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));
    EXPECT_EQ(Wins(*alpha, "Team2Wins"), "0");
}

}  // namespace
}  // namespace journey
