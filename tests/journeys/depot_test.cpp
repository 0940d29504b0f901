#include <set>

#include "tests/journeys/harness/match.h"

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

}  // namespace
}  // namespace journey
