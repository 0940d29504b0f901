#include <map>
#include <set>

#include "tests/journeys/player/duel.h"

// The rail depot: its two ends, its modes and its bots.
namespace journey {
namespace {

// The yards lie beyond the buildings at z = -27 and 27; the middle of the map is z = 0.
constexpr float YardEdge = 27, FarSide = 12, NearSpawn = 3.5f;

Fields Depot(const std::string& mode, const Fields& more = {}) {
    return Fields{{"rLn", "Map_Depot"}, {"rCsn", "Depot"}, {"rGm", mode}} + more;
}

class DepotModes : public testing::TestWithParam<const char*> {};

TEST_P(DepotModes, StartWithTheTeamsInTheirOwnYards) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", Depot(GetParam()));
    auto& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, alpha));
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }));
    EXPECT_EQ(bravo.Scene(), "Map_Depot");
    if (std::string(GetParam()) == "FFA") {
        for (Client* player : {&alpha, &bravo}) EXPECT_LT(DistanceToNearestSpawn(*player, "All"), NearSpawn);
    } else {
        EXPECT_LT(alpha.Position().z, -YardEdge);
        EXPECT_GT(bravo.Position().z, YardEdge);
    }
    room.Wait(3);
    EXPECT_TRUE(alpha.IsSpawned() && bravo.IsSpawned()) << "nothing on the map hurts a player in his yard";

    // The objects of the modes that have some, as many as each shows.
    const std::map<std::string, std::pair<std::string, std::size_t>> objectives = {
        {"CTF", {"kx_FlagPoint", 2}}, {"CP", {"kx_CoverPointBase", 3}}, {"DM", {"kx_DemolitionBombZone", 2}}};
    if (const auto found = objectives.find(GetParam()); found != objectives.end()) {
        const auto& [component, count] = found->second;
        EXPECT_EQ(bravo.All(component, {{"active", true}}).size(), count) << component;
    }
}

INSTANTIATE_TEST_SUITE_P(Every, DepotModes, testing::Values("TDM", "FFA", "CTF", "CP", "ELIM", "DM"),
                         [](const auto& info) { return info.param; });

TEST(Depot, BotsCrossFromTheirYardToTheFarSide) {
    constexpr double Patience = 120;
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", Depot("TDM", {{"rWb", true}, {"rTr", 600}}));
    ASSERT_TRUE(WaitForClock(room, alpha));
    // He waits on the water tower's deck, out of the bots' way, so that they roam rather than gather round him.
    alpha.Place({19, 7.3f, 2.3f}, 180);
    alpha.Set("kx_PlayerHealthManager", {"RegenerationSpeed", 1000});

    // Team1 starts in the south yard and Team2 in the north one.
    std::set<std::string> seen;
    const auto someoneCrossed = [&] {
        bool crossed = false;
        for (const SceneObject& bot : alpha.All("kx_AIShooterAgent", {{"active", true}})) {
            if (bot.Get<bool>("death")) continue;
            seen.insert(bot.name);
            const auto team = bot.Get<std::string>("AITeam");
            crossed |= team == "Team1" ? bot.position.z > FarSide : team == "Team2" && bot.position.z < -FarSide;
        }
        return crossed;
    };
    ASSERT_TRUE(room.WaitUntil(someoneCrossed, Patience));
    EXPECT_GE(seen.size(), 9u) << "the bots fill the room";
    alpha.Screenshot("depot_bots");
}

class DepotItems : public Duel {
protected:
    Client& Enter() { return room.Join("Alpha", "Team1", Depot("TDM")); }
    static float Health(Client& player) { return player.One("kx_PlayerHealthManager").Get<float>("health"); }
};

TEST_F(DepotItems, TheCanalsLaddersSaveOneWhoFallsInAndItDrownsOneWhoStays) {
    constexpr float QuayY = 1, WaterY = -1.15f;
    Client& alpha = Enter();
    WaitForFight({&alpha});
    alpha.Place({23.4f, WaterY, 14.5f}, -90);
    room.Wait(0.5);
    EXPECT_TRUE(alpha.Shows("RETURN TO SAFETY"));
    ASSERT_TRUE(alpha.HoldUntil(
        "W", [&] { return alpha.Position().y > QuayY && State(alpha) != "Climbing"; }, 5));
    room.Wait(7);
    EXPECT_TRUE(alpha.IsSpawned());
    EXPECT_EQ(Health(alpha), 100);

    alpha.Place({24, WaterY, -30});
    room.Wait(7);
    EXPECT_FALSE(alpha.IsSpawned()) << "the far end of the canal is as deadly";
}

TEST_F(DepotItems, TheDocksJumpPadsThrowOntoTheGoodsShedUnhurt) {
    // The shed's roof spans x = 7 to 16 and is 6.9 m up.
    constexpr float RoofY = 6.9f, RoofWest = 7.4f;
    Client& alpha = Enter();
    WaitForFight({&alpha});
    for (const float z : {-1.6f, 1.6f}) {
        alpha.Place({4, 1.1f + StandingY, z}, 90);
        room.Wait(3);
        EXPECT_NEAR(alpha.Position().y, RoofY + StandingY, 0.1f) << z;
        EXPECT_GT(alpha.Position().x, RoofWest) << z;
        EXPECT_EQ(Health(alpha), 100) << z;
        alpha.Place({11, 1.1f + StandingY, -16});
        room.Wait(0.5);
    }
}

}  // namespace
}  // namespace journey
