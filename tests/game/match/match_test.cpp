/*
 * Checks the rules of a match apart from any mode: where players spawn, when they may not, how
 * other actors are recorded and how results are counted. Most tests build a small map from text
 * that holds the standard prefabs and a few spawn points, enter an offline room and then question
 * the game manager. One test opens every map in the game data instead and probes its spawns and
 * flags, and the last needs no map at all.
 */
#include <set>

#include "engine/physics/physics.h"
#include "engine/ui/inspect.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_results.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/modes/flag_point.h"
#include "game/match/spawning/spawn_point.h"
#include "tests/game/offline_room.h"

namespace {

using online::Network;

class MatchCore : public OfflineRoomTest {
protected:
    /// Opens a match whose map has only these further objects.
    void OpenMatch(const std::string& objects, const RoomProperties& room = {}, const std::string& scene = "bare_map") {
        // The objects are pasted into a YAML list. Each must end in a comma, as those from Point
        // do, so that they can be strung together; an empty string is fine too.
        AddContent("scenes/" + scene + ".yaml",
                   "{name: " + scene + ", objects: [{use: KRTA Prefabs}, " + objects + "]}");
        EnterRoom(room);
        Open(scene);
        manager = kx_GameManager::Instance();
    }
    static std::string Point(const char* team, int x) {
        // Doubled braces are fmt's way to write one: "Team1" and 40 give {use: match/spawn_point,
        // with: {team: Team1}, position: [40, 0, 0]}, with a comma at the end.
        return fmt::format("{{use: match/spawn_point, with: {{team: {}}}, position: [{}, 0, 0]}},", team, x);
    }

    Ref<kx_GameManager> manager;
};

TEST_F(MatchCore, FreeForAllVisitsEveryPointBeforeItRepeatsOne) {
    OpenMatch(Point("All", 0) + Point("All", 10) + Point("All", 20) + Point("All", 30) + Point("Team1", 40));
    for (int turn = 0; turn < 2; ++turn) {
        std::set<float> visited;
        // The set swallows repeats, so only four different points in four draws fill it. The
        // second turn shows that the round begins again, and the Team1 point at 40 must stay out
        // of both.
        for (int draw = 0; draw < 4; ++draw) visited.insert(manager->GetAnSpawnPoint()->Position().x);
        EXPECT_THAT(visited, testing::ElementsAre(0, 10, 20, 30));
    }
}

TEST_F(MatchCore, ATeamWithoutPointsBorrowsOthers) {
    OpenMatch(Point("Team1", 40));
    // Whoever asks for Team2 joins the team whose point he borrows, while a free-for-all player
    // uses the same point and stays in Team::All.
    for (const auto& [wanted, joined] : {std::pair(Team::Team2, Team::Team1), std::pair(Team::All, Team::All)}) {
        ASSERT_TRUE(manager->SpawnPlayer(wanted));
        EXPECT_EQ(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()), joined);
        // He is placed somewhere in the area around the point, hence the wide tolerance.
        EXPECT_NEAR(manager->LocalPlayer->Position().x, 40, 1.5);
        Step();
        // The second spawn replaces the first body; the step before this lets the old one
        // disappear.
        EXPECT_EQ(engine::FindAllWithTag("Player").Count(), 1);
    }
}

TEST_F(MatchCore, AMapWithoutPointsSpawnsNobody) {
    OpenMatch("");
    EXPECT_FALSE(manager->SpawnPlayer(Team::Team1));
    EXPECT_TRUE(support::LoggedError("no spawn point"));
    EXPECT_FALSE(manager->LocalPlayer);
    EXPECT_FALSE(manager->GetAnTeamSpawnPoint(Team::Team1, true));
}

TEST_F(MatchCore, ALevelsTeamPointsAlsoServeFreeForAll) {
    AddContent("scenes/level_with_points.yaml", R"(
name: CustomLevel
objects:
  - {name: Blue, components: {kx_SpawnPointEditor: {m_Team: Team1}}}
  - {name: Anyone, components: {kx_SpawnPointEditor: {}}}
  - {use: KRTA Prefabs}
)");
    EnterRoom();
    Open("level_with_points");
    // Blue's point counts twice, in its team's list and in the list for everyone, which makes one
    // and two.
    EXPECT_EQ(kx_GameManager::Instance()->DeltaSpawnPoint.Count(), 1);
    EXPECT_EQ(kx_GameManager::Instance()->AllSpawnPoints.Count(), 2);

    engine::Destroy(engine::FindObject("Blue"));
    Step();
    // The list is static and would outlast the scene. Once one point is destroyed it must hold
    // nothing, not even the other point, which still stands.
    EXPECT_TRUE(kx_SpawnPointEditor::SpawnPoints.empty());
}

TEST_F(MatchCore, NobodySpawnsDuringTheEndCountdown) {
    OpenMatch(Point("Team1", 0));
    ASSERT_TRUE(manager->SpawnPlayer(Team::Team1));
    kx_MatchTimeManager::Instance()->FinishRound();
    EXPECT_FALSE(manager->SpawnPlayer(Team::Team1));
    Step();
    // The end of the round also takes away the body that he already had.
    EXPECT_FALSE(manager->LocalPlayer);
}

TEST_F(MatchCore, ARoundWithoutALimitShowsNoClock) {
    RoomProperties room;
    room.time = RoomProperties::UnlimitedTime;
    OpenMatch(Point("Team1", 0), room);
    // Waits for the round's time to run; before that, the absence of a clock would prove nothing.
    ASSERT_TRUE(WaitUntil([] { return kx_MatchTimeManager::Instance()->CurrentTime > 0; }));
    Step();
    EXPECT_THAT(engine::VisibleTexts(), testing::Not(testing::Contains(testing::HasSubstr("1666:"))));
}

TEST_F(MatchCore, AnActorKeepsOneRecordThroughHisLives) {
    OpenMatch(Point("Team1", 0));
    // Reports a new body under the same name, as happens when the actor spawns again.
    const auto live = [&] {
        const auto record = std::make_shared<KRTAPlayer>();
        record->Name = "Bravo";
        record->Actor = Object::Create("Bravo");
        manager->OnRemoteActorChange("Bravo", record, true);
        return record;
    };
    const auto first = live();
    const auto second = live();
    // The first body's removal is reported only after the second has arrived. This late report
    // must not mark him dead, because his current body still lives.
    engine::Destroy(first->Actor);
    Step();
    manager->OnRemoteActorChange("Bravo", nullptr, false);
    EXPECT_EQ(manager->OthersActorsInScene.Count(), 1);
    EXPECT_TRUE(manager->GetKRTAPlayer("Bravo")->isAlive);

    engine::Destroy(second->Actor);
    Step();
    manager->OnRemoteActorChange("Bravo", nullptr, false);
    // Now no body is left, so he counts as dead, but his record can still be found.
    EXPECT_FALSE(manager->GetKRTAPlayer("Bravo")->isAlive);
}

TEST_F(MatchCore, EveryShippedMapHasFreeFloorForItsSpawnsAndFlags) {
    EnterRoom();
    for (const auto& map : kx_GameData::Instance()->AllScenes) {
        Open(map.RealSceneName);
        // Fetched again for each map, since the manager belongs to the scene just opened.
        manager = kx_GameManager::Instance();
        for (const auto* points : {&manager->AllSpawnPoints, &manager->DeltaSpawnPoint, &manager->ReconSpawnPoint}) {
            EXPECT_FALSE(points->empty()) << map.ShowName;
        }
        EXPECT_TRUE(engine::FindWithTag("CameraPosition")) << map.ShowName;

        const auto expectRoomToStand = [&](const Vector3& middle) {
            SCOPED_TRACE(map.ShowName + " at " + engine::ToJson(middle));
            EXPECT_TRUE(engine::Physics::Raycast({middle, engine::Axis::Down}, 2.0f));
            // For a spawn the middle is lifted by 0.55, so the sphere's lowest point is 0.15 above
            // the floor and the ground does not count as an obstacle.
            EXPECT_THAT(engine::Physics::OverlapSphere(middle, 0.4f), testing::IsEmpty());
        };
        for (const auto& point : engine::FindAll<kx_SpawnPoint>()) {
            // The zero vector stands for the middle of the area; the other four reach its edge
            // once multiplied by SpawnSpace.
            for (const Vector3& side :
                 {Vector3(), engine::Axis::Left, engine::Axis::Right, engine::Axis::Forward, engine::Axis::Back}) {
                expectRoomToStand(point->Self().Position() + side * point->SpawnSpace + Vector3(0, 0.55f, 0));
            }
        }
        // Flags are included even when switched off, and are probed at their own height without
        // any lift.
        for (const auto& flag : engine::FindAll<kx_FlagPoint>(engine::Inactive::Include))
            expectRoomToStand(flag->Self().Position());
    }
}

TEST_F(MatchCore, ResultsUseWholeNumbers) {
    // Without kills the ratio is the deaths as a negative number, without deaths it is the kills,
    // and otherwise the fraction is cut off: 7 to 2 gives 3.
    EXPECT_EQ((MatchResults{.kills = 0, .deaths = 3}).KillDeathRatio(), -3);
    EXPECT_EQ((MatchResults{.kills = 7, .deaths = 2}).KillDeathRatio(), 3);
    EXPECT_EQ((MatchResults{.kills = 7}).KillDeathRatio(), 7);
    // The plain score makes up 175 of the 650; the other 475 come from the headshot, the time
    // played and the win.
    EXPECT_EQ((MatchResults{.score = 175, .headshots = 1, .secondsPlayed = 125, .won = true}).TotalScore(), 650);
    // Exactly 1000 earns nothing yet. Above that each full thousand gives one coin, so 1999 still
    // gives 1.
    for (const auto& [score, coins] : {std::pair(1000, 0), std::pair(1999, 1), std::pair(2000, 2)}) {
        EXPECT_EQ(MatchResults{.score = score}.Coins(), coins);
    }
}

}  // namespace
