/*
 * Matches are started offline and online, and the tests compare the clock, countdown, teams and
 * kills that the clients show, also after the first player has quit, a late one has come or the
 * server has stopped. The last test changes the language and looks for it again after a restart.
 * Many checks read a clock that runs on between calls, so the waits before them are part of the
 * expected numbers.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

TEST(MatchStart, AnOfflinePlayerGetsATeamAndStandsOnTheMap) {
    Journey room;
    auto& alpha = room.PlayOffline("Alpha", "");
    EXPECT_EQ(alpha.Scene(), "Map_v3");
    ASSERT_TRUE(WaitForClock(room, alpha));
    EXPECT_LT(DistanceToNearestSpawn(alpha, "Team1"), 3.5f);
    EXPECT_TRUE(alpha.Do("state")["cursorLocked"].AsBool());
    EXPECT_NEAR(ShownClock(alpha), 299, 1);
    alpha.Screenshot("offline_start");
}

TEST(MatchStart, TeamsAreBalancedAndSpawnOnTheirOwnSides) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1");
    // Bravo names no team. Alpha already holds Team1, so balancing must put him in Team2, which
    // the screen calls Viper.
    auto& bravo = room.Join("Bravo", "");
    EXPECT_TRUE(alpha.WaitToSee("Bravo joined Viper", 1));
    room.Wait(1);
    EXPECT_LT(DistanceToNearestSpawn(alpha, "Team1"), 3.5f);
    EXPECT_LT(DistanceToNearestSpawn(bravo, "Team2"), 3.5f);
    // This compares Alpha's copy of Bravo with the position Bravo's own client reports.
    EXPECT_LT(engine::Distance(alpha.One("kx_PlayerSettings", {{"tag", "Remote"}}).position, bravo.Position()), 0.5f);
}

TEST(MatchStart, ARoomThatLacksASettingIsLeft) {
    Journey room;
    // The empty node replaces the value of "rG".
    auto& alpha = room.Join("Alpha", "None", ProvingGround({{"rG", Node()}}));
    LeaveToEmptyScene(alpha);
    EXPECT_TRUE(alpha.WaitForScene("Exit"));
}

TEST(MatchClock, RunsTogetherForLateJoinersAndOutlivesTheMaster) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround());
    auto& bravo = room.Join("Bravo", "Team2");
    // The field holds a path, and the part after the last slash names the label to read:
    // "A/B/Text" gives "Text".
    const auto count = [](Client& player) {
        const auto label = player.One("kx_CountDownUI").Get<std::string>("CountDownText");
        return LabelOf(player, engine::Split(label, '/').back());
    };
    room.Wait(0.4);
    EXPECT_EQ(count(alpha), "3");
    EXPECT_EQ(count(bravo), "3");
    ASSERT_TRUE(WaitForClock(room, bravo));
    // The extra half second keeps the reading away from the moment the number changes, so both
    // clients can be held to exactly 289.
    room.Wait(10.5);
    EXPECT_EQ(ShownClock(alpha), 289);
    EXPECT_EQ(ShownClock(bravo), 289);

    // Bravo's kill gives Team2 one point, which those who join later could not know from their own
    // play.
    ASSERT_TRUE(ShootDead(room, bravo, alpha));
    const auto joinsInStep = [&](const std::string& name) {
        auto& late = room.Join(name, "Team1");
        EXPECT_NEAR(ShownClock(late), ShownClock(bravo), 1) << name;
        EXPECT_EQ(LabelOf(late, "Team1Kills"), "0") << name;
        EXPECT_EQ(LabelOf(late, "Team2Kills"), "1") << name;
        EXPECT_EQ(late.One("kx_GameManager").Get<std::string>("GameMatchState"), "Playing") << name;
        EXPECT_EQ(ScoreboardRow(room, late, "Bravo").kills, 1) << name;
    };
    joinsInStep("Charlie");

    // The value is read before the first player, the master, quits. Five seconds later the clock
    // must be five lower, neither stopped nor started again.
    const int before = ShownClock(bravo);
    alpha.Quit();
    room.Wait(5);
    EXPECT_NEAR(ShownClock(bravo), before - 5, 1);
    joinsInStep("Dingo");
}

TEST(MatchClock, ANewMasterStartsTheCountdownAgain) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround());
    auto& bravo = room.Join("Bravo", "Team2");
    // Here the master goes before the countdown has ended. Bravo is still counting down 6 seconds
    // later, and after 8.5 seconds his clock has only just begun to run.
    alpha.Quit();
    room.Wait(6);
    EXPECT_EQ(bravo.One("kx_MatchTimeManager").Get<std::string>("TimeState"), "Countdown");
    room.Wait(2.5);
    EXPECT_NEAR(ShownClock(bravo), 298, 1);
}

TEST(MatchClock, ALostServerEndsTheMatch) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround());
    LeaveToEmptyScene(alpha);
    room.Server().Stop();
    EXPECT_TRUE(alpha.WaitForScene("Exit"));
}

TEST(MatchLanguage, ChangesAtOnceAndSurvivesARestart) {
    Journey room;
    auto& alpha = room.PlayOffline("Alpha", "Team1", ProvingGround());
    alpha.Press("Escape");
    ASSERT_TRUE(alpha.WaitToSee("RESUME"));
    alpha.ClickObject("Language/Next");
    // No wait is allowed here: the open menu has to change its words at the click.
    EXPECT_TRUE(alpha.Shows("CONTINUAR"));
    EXPECT_FALSE(alpha.Shows("RESUME"));
    alpha.Screenshot("spanish");

    alpha.Restart();
    // The language is not chosen again after the restart, so it can only come from what was
    // stored.
    alpha.Join("Team1", ProvingGround());
    alpha.Press("Escape");
    EXPECT_TRUE(alpha.WaitToSee("CONTINUAR"));
}

}  // namespace
}  // namespace journey
