/*
 * Plays capture the flag with two or three clients in one room and checks the result on the
 * screens and in the scenes of the players, not only of the one who acted. StartMatch has to come
 * first, for it sets the two client pointers that the tests and their helpers use. From then on a
 * test moves players from spot to spot, and flags are taken, returned and captured by standing
 * there.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

const Vector3 Team1Base = Standing(0, -30), Team2Base = Standing(0, 30), Midfield = Standing(0, 0);
// How long a dropped flag lies before it goes home. The tests look on both sides of it: at 18
// seconds the flag still lies there, at 21 it is home.
constexpr double ReturnSeconds = 20;

class CaptureTheFlag : public testing::Test {
protected:
    void StartMatch(int roundSeconds = 300) {
        alpha = &room.Join("Alpha", "Team1", ProvingGround({{"rGm", "CTF"}, {"rG", 3}, {"rTr", roundSeconds}}));
        EXPECT_TRUE(alpha->WaitToSee("WAITING FOR PLAYERS 1 OF 2"));
        // The clock must not run while a player is missing, so ten seconds alone still leave it at
        // 0.
        room.Wait(10);
        EXPECT_EQ(alpha->One("kx_MatchTimeManager").Get<float>("CurrentTime"), 0);

        bravo = &room.Join("Bravo", "Team2");
        EXPECT_TRUE(alpha->WaitToSee("STARTING MATCH...", 1));
        room.Wait(4);
        ASSERT_TRUE(WaitForClock(room, *bravo));
    }

    // The pause lets the game react to the new spot before the next move or check.
    void Go(Client& player, const Vector3& position) {
        player.Place(position);
        room.Wait(0.6);
    }
    /// Whether that player sees the flag of that base near the spot.
    static testing::AssertionResult FlagIsAt(Client& viewer, const std::string& base, const Vector3& spot) {
        // The flag is looked up by its home base, wherever it has been carried or dropped.
        const Vector3 position = viewer.One("kx_FlagPoint", {{"under", base}}).position;
        if (engine::Distance(position, spot) < 1.2f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << viewer.Name() << " sees it at " << engine::ToJson(position);
    }

    Journey room;
    Client *alpha = nullptr, *bravo = nullptr;
};

TEST_F(CaptureTheFlag, WaitsForItsPlayersAndThreeCapturesWin) {
    StartMatch();
    for (Client* player : {alpha, bravo}) {
        EXPECT_FALSE(player->Shows("WAITING"));
        EXPECT_EQ(player->One("kx_GameManager").Get<std::string>("GameMatchState"), "Playing");
    }
    Go(*alpha, Standing(0, 24));
    alpha->Screenshot("flag");
    Go(*alpha, Team2Base);
    EXPECT_TRUE(bravo->WaitToSee("Obtained at the Viper flag", 0));

    // No capture while his own flag is away.
    Go(*bravo, Team1Base);
    // Bravo now holds Team1's flag away from home, so Alpha's arrival there with the other flag
    // must not count.
    Go(*bravo, Midfield);
    Go(*alpha, Team1Base);
    EXPECT_EQ(LabelOf(*alpha, "Team1Captures"), "0");
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    // Alpha touches his own team's dropped flag, which sends it home at once rather than after
    // ReturnSeconds.
    Go(*alpha, Midfield);
    EXPECT_TRUE(FlagIsAt(*bravo, "Team1Base", Team1Base));
    EXPECT_FALSE(alpha->Shows("Obtained"));

    // Read after the kill, so that only the capture can account for the 500 points.
    const int scoreBefore = ScoreboardRow(room, *alpha, "Alpha").score;
    Go(*alpha, Team1Base);
    room.Wait(2);
    EXPECT_TRUE(alpha->WaitToSee("Has capture Flag", 0));
    EXPECT_EQ(LabelOf(*alpha, "Team1Captures"), "1");
    EXPECT_EQ(ScoreboardRow(room, *alpha, "Alpha").score, scoreBefore + 500);
    EXPECT_TRUE(FlagIsAt(*bravo, "Team2Base", Team2Base));

    // Two more captures bring the count from 1 to the goal of 3. The check at the top runs at 1
    // and at 2, so an early win fails.
    for (int capture = 0; capture < 2; ++capture) {
        EXPECT_FALSE(bravo->Shows("WON"));
        Go(*alpha, Team2Base);
        Go(*alpha, Team1Base);
    }
    EXPECT_TRUE(bravo->WaitToSee("DELTA WON", 1));
}

TEST_F(CaptureTheFlag, ADroppedFlagLiesUntilItsTimeUnlessItIsCarriedOn) {
    StartMatch();
    const auto dropInMidfield = [&] {
        Go(*bravo, Team1Base);
        Go(*bravo, Midfield);
        ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    };
    dropInMidfield();
    room.Wait(ReturnSeconds - 2);
    EXPECT_TRUE(FlagIsAt(*bravo, "Team1Base", Midfield));
    room.Wait(3);
    EXPECT_TRUE(FlagIsAt(*bravo, "Team1Base", Team1Base));

    dropInMidfield();
    // Bravo was shot to drop the flag, and must be alive again to pick it up.
    ASSERT_TRUE(room.WaitUntil([&] { return bravo->IsSpawned(); }));
    Go(*bravo, Midfield);
    const Vector3 corner = Standing(20, 0);
    Go(*bravo, corner);
    // Bravo stands there with the flag for the whole return time: the countdown of the earlier
    // drop must not pull it from his hands.
    room.Wait(ReturnSeconds);
    auto& late = room.Join("Charlie", "Team1");
    for (Client* viewer : {alpha, bravo, &late}) EXPECT_TRUE(FlagIsAt(*viewer, "Team1Base", corner));

    bravo->Quit();
    room.Wait(1);
    EXPECT_EQ(late.One("kx_FlagPoint", {{"under", "Team1Base"}}).Get<std::string>("State"), "Dropped");
    room.Wait(ReturnSeconds);
    EXPECT_TRUE(FlagIsAt(late, "Team1Base", Team1Base));
}

TEST_F(CaptureTheFlag, ARoundThatEndsWithAFlagInHandStartsTheNextWithBothAtHome) {
    StartMatch(30);
    // Each takes the other's flag to midfield. With neither flag at home nobody can capture, so
    // the round ends without a winner.
    for (Client* carrier : {bravo, alpha}) {
        Go(*carrier, carrier == alpha ? Team2Base : Team1Base);
        Go(*carrier, Midfield);
    }
    ASSERT_TRUE(alpha->WaitToSee("NO ONE", 30));
    ASSERT_TRUE(room.WaitUntil([&] { return !alpha->Shows("NO ONE") && !bravo->Shows("NO ONE"); }, 11));
    room.Wait(1);
    for (Client* viewer : {alpha, bravo}) {
        EXPECT_TRUE(FlagIsAt(*viewer, "Team1Base", Team1Base));
        EXPECT_TRUE(FlagIsAt(*viewer, "Team2Base", Team2Base));
    }
}

TEST_F(CaptureTheFlag, OnlyTheMasterSteersTheMatchAndOnlyTheCarrierCaptures) {
    constexpr int InHome = 0, Captured = 2, Finishing = 3, KickEvent = 101;
    StartMatch();
    Go(*alpha, Team2Base);
    Go(*alpha, Midfield);
    const auto forge = [&](const char* object, const char* call, int value) {
        bravo->Do("forge", {{"object", object}, {"call", call}, {"value", value}});
    };
    forge("Team2Base/Flag", "OnChangeFlagState", InHome);
    forge("Team2Base/Flag", "OnChangeFlagState", Captured);
    forge("GameManager", "RPCMatchState", Finishing);
    forge("GameManager", "RPCSyncGame", Finishing);
    forge("GameManager", "RpcCountDown", 0);
    forge("GameManager", "RpcStartTime", 3);
    bravo->Do("forge", {{"event", KickEvent}});

    EXPECT_TRUE(FlagIsAt(*alpha, "Team2Base", Midfield));
    EXPECT_EQ(alpha->One("kx_GameManager").Get<std::string>("GameMatchState"), "Playing");
    EXPECT_FALSE(alpha->Shows("STARTING MATCH"));
    // Two moves of 0.6 seconds leave about 298.8 of the 300, shown as 298. A start time taken from
    // Bravo would change that.
    EXPECT_EQ(ShownClock(*alpha), 298);
    EXPECT_TRUE(alpha->IsSpawned());
}

}  // namespace
}  // namespace journey
