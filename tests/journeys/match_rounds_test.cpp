/*
 * Rounds are played to the goal or to the end of their time, and the tests check the winner's
 * name, the end countdown and a fresh start for the next round. Two helpers carry the common
 * steps: one follows the countdown second by second on several clients, the other clicks a join
 * button and expects a quick spawn. Kills come from ShootDead, and labels and scoreboard rows show
 * whether anything was carried over. The free-for-all tests do the same without teams, partly with
 * bots, and the last one compares two seeded runs.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// Passed as "rGpr" by the test that expects results after its first round; the other tests leave
// it out and go on to another round.
constexpr int OneMatch = 1;

/// Follows the end countdown on every screen, from 10 until the final text goes or shows 0.
void ExpectEndCountdown(Journey& room, const std::vector<Client*>& players, const std::string& winnerText) {
    // Call this right after the round ends: the text has one second to appear, and the count is
    // then read at once as 10.
    for (Client* player : players) ASSERT_TRUE(player->WaitToSee(winnerText, 1));
    for (int count = 10; count > 0; --count) {
        for (Client* player : players) EXPECT_EQ(LabelOf(*player, "FinalCount"), std::to_string(count));
        // The wait also follows the reading of 1, so the helper takes ten seconds and returns as
        // the count runs out.
        room.Wait(1);
    }
}

void JoinAgain(Journey& room, Client& player, const std::string& button) {
    player.ClickObject(button);
    // One second is all the spawn gets. A miss is recorded, but the test goes on.
    EXPECT_TRUE(room.WaitUntil([&] { return player.IsSpawned(); }, 1));
}

TEST(Rounds, TheGoalEndsARoundAndTheNextStartsFromNothing) {
    Journey room;
    // With "rG" at 2 the first kill leaves the round running and the second ends it.
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround({{"rG", 2}}));
    auto& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, bravo));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    EXPECT_EQ(LabelOf(bravo, "Team1Kills"), "1");
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    alpha.Screenshot("round_won");
    ExpectEndCountdown(room, {&alpha, &bravo}, "DELTA WON");

    room.Wait(2);
    bravo.Screenshot("next_round");
    // The new round starts with nobody on the map, and both have to choose a team again.
    EXPECT_FALSE(alpha.IsSpawned());
    // They swap sides, so Alpha's next two kills must bring a win for Viper. A win still credited
    // to his old team would show.
    JoinAgain(room, alpha, "JoinTeam2");
    JoinAgain(room, bravo, "JoinTeam1");
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_FALSE(player->Shows("WON"));
        EXPECT_NEAR(ShownClock(*player), 297, 2);
        EXPECT_EQ(LabelOf(*player, "Team1Kills"), "0");
        EXPECT_EQ(ScoreboardRow(room, *player, "Alpha"), (ScoreRow{0, 0, 0}));
    }

    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    // This is one kill of two. Had the kills of the first round been kept, the round would be over
    // here.
    EXPECT_FALSE(bravo.Shows("WON"));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    ExpectEndCountdown(room, {&alpha, &bravo}, "VIPER WON");
}

TEST(Rounds, ATieAtTheBellHasNoWinnerAndTheNextRoundGetsItsFullTime) {
    Journey room;
    // Bravo's frame comes first, so his end countdown is over before the master has restarted the clock.
    auto& bravo = room.Start("Bravo", {"--empty"});
    // Alpha joins before Bravo, although Bravo's client was started first, and so becomes the
    // master.
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround({{"rTr", 20}}));
    bravo.Join("Team2");
    // The second pass shows that a round which follows a tie ends in the same way.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(alpha.WaitToSee("NO ONE", 25));
        ExpectEndCountdown(room, {&alpha, &bravo}, "NO ONE");
        // After 15 seconds of a 20-second round no end text may be up. A round that had begun with
        // much of its time already spent would have ended by now.
        room.Wait(15);
        EXPECT_FALSE(alpha.Shows("NO ONE"));
        EXPECT_FALSE(bravo.Shows("NO ONE"));
    }
}

TEST(Rounds, OneWhoComesDuringTheEndCountdownSeesItOutAndPlaysTheNextRound) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround({{"rG", 1}}));
    auto& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, bravo));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    ASSERT_TRUE(alpha.WaitToSee("DELTA WON", 1));
    room.Wait(2);
    // One whose team the game chooses, and one who brings his own from the waiting room.
    auto& charlie = room.Join("Charlie", "None");
    auto& dingo = room.Join("Dingo", "Team2");
    // Together with the two seconds above, this is well into the ten-second countdown but short of
    // its end, so the text must still be up.
    room.Wait(3.5);
    dingo.Screenshot("late_in_the_end_countdown");
    for (Client* late : {&charlie, &dingo}) {
        SCOPED_TRACE(late->Name());
        EXPECT_TRUE(late->Shows("DELTA WON"));
        EXPECT_FALSE(late->IsSpawned());
        EXPECT_TRUE(late->Shows("Alpha")) << "on the scoreboard";
        // Without a body of their own, the late ones look through the room's camera.
        EXPECT_EQ(late->All("kx_RoomCamera", {{"active", true}}).size(), 1u) << "the room is on show";
    }

    ASSERT_TRUE(room.WaitUntil([&] { return !charlie.Shows("WON") && !dingo.Shows("WON"); }, 10));
    // Once the late ones have lost the text, the two who saw the whole countdown must have lost it
    // too.
    for (Client* player : {&alpha, &bravo, &charlie, &dingo}) EXPECT_FALSE(player->Shows("WON")) << player->Name();
    room.Wait(0.5);
    JoinAgain(room, charlie, "JoinTeam1");
    JoinAgain(room, dingo, "JoinTeam2");
    EXPECT_EQ(ScoreboardRow(room, alpha, "Charlie"), (ScoreRow{0, 0, 0}));
    // The goal is 1, so this kill between the two newcomers decides the round and shows that their
    // play counts.
    ASSERT_TRUE(ShootDead(room, charlie, dingo));
    EXPECT_TRUE(bravo.WaitToSee("DELTA WON", 1));
}

TEST(Rounds, AGameOfOneMatchEndsWithItsResults) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround({{"rG", 1}, {"rGpr", OneMatch}}));
    auto& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, bravo));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    ExpectEndCountdown(room, {&alpha, &bravo}, "DELTA WON");

    // No next round follows here: the results take its place.
    room.Wait(0.5);
    alpha.Screenshot("results");
    // Alpha's one kill is worth 50, and the bonus for the win is listed apart from it. Bravo gets
    // the same line with +0.
    for (const char* text : {"KILLS: 1", "DEATHS: 0", "SCORE: 50", "MATCH WON: +100"})
        EXPECT_TRUE(alpha.WaitToSee(text, 0));
    for (const char* text : {"KILLS: 0", "DEATHS: 1", "MATCH WON: +0"}) EXPECT_TRUE(bravo.WaitToSee(text, 0));

    LeaveToEmptyScene(alpha);
    LeaveToEmptyScene(bravo);
    alpha.Click("BACK TO LOBBY");
    EXPECT_TRUE(alpha.WaitForScene("Exit"));
    // Bravo clicks nothing, so he has to be taken out by the game itself within 65 seconds.
    EXPECT_TRUE(bravo.WaitForScene("Exit", 65));
}

TEST(FreeForAll, TheFirstAtTheGoalWinsAndHisKillsDoNotEndTheNextRound) {
    Journey room;
    auto& alpha = room.Join("Alpha", "All", ProvingGround({{"rGm", "FFA"}, {"rG", 2}}));
    auto& bravo = room.Join("Bravo", "");
    ASSERT_TRUE(WaitForClock(room, bravo));
    ASSERT_TRUE(ShootDead(room, bravo, alpha));
    // There are no team totals to read here, so each player's own count is checked.
    EXPECT_EQ(LabelOf(bravo, "OwnKills"), "1");
    bravo.Screenshot("free_for_all");
    ASSERT_TRUE(ShootDead(room, bravo, alpha));
    ExpectEndCountdown(room, {&alpha, &bravo}, "BRAVO WON");

    room.Wait(2);
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_FALSE(player->Shows("WON"));
        JoinAgain(room, *player, "JoinSolo");
        EXPECT_EQ(LabelOf(*player, "OwnKills"), "0");
    }
    // Bravo's two kills of the last round must not count: Alpha has to be able to reach 2 and be
    // named the winner.
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    EXPECT_TRUE(bravo.WaitToSee("ALPHA WON", 1));
}

/// The kills of all the bots together, as the viewer knows them.
int BotKills(Client& viewer) {
    const SceneObject bots = viewer.One("kx_AIMananger");
    int kills = 0;
    for (const Node& bot : bots.fields["BotsStatistics"].Items()) kills += bot["Kills"].AsInt();
    return kills;
}

TEST(FreeForAll, ABotAtTheGoalIsNamedTheWinnerAndHisKillsDoNotEndTheNextRound) {
    constexpr int Goal = 5;
    Journey room;
    auto& alpha = room.Join("Alpha", "All", ProvingGround({{"rGm", "FFA"}, {"rG", Goal}, {"rWb", true}}));
    ASSERT_TRUE(WaitForClock(room, alpha));
    ASSERT_TRUE(alpha.WaitToSee("WON THIS ROUND", 300));
    alpha.Screenshot("bot_won");
    const std::vector<std::string> texts = alpha.Texts();
    // The texts come in screen order, so the one after the "SCORE" heading is the name in the top
    // row. It is put in capitals because the winner's text is.
    const auto board = std::ranges::find(texts, "SCORE");
    ASSERT_NE(board, texts.end());
    const std::string leader = engine::ToUpper(*std::next(board));
    // Searching back from position 0 can match only at the very start, so this asks whether the
    // name begins with "BOT ".
    EXPECT_EQ(leader.rfind("BOT ", 0), 0u) << leader;
    EXPECT_TRUE(alpha.Shows(leader + " WON")) << "the one at the top of the table wins";

    // Ten seconds of countdown and one to spare.
    ASSERT_TRUE(room.WaitUntil([&] { return !alpha.Shows("WON"); }, 11));
    const int atStart = BotKills(alpha);
    EXPECT_LT(atStart, Goal) << "the bots count again from nothing";
    // A bot may already have killed by the time atStart is read, so the wait is for a change and
    // not for a total of 1.
    ASSERT_TRUE(room.WaitUntil([&] { return BotKills(alpha) != atStart; }, 60));
    EXPECT_FALSE(alpha.Shows("WON")) << "the first kill of a round";
}

/// Where the bots of a seeded offline free-for-all stand a few seconds after it starts.
std::vector<Vector3> BotsAfterAWhile() {
    // The room is local to the call, so each run sets up its own and ends it on return.
    Journey room;
    auto& alpha = room.PlayOffline("Alpha", "All", ProvingGround({{"rGm", "FFA"}, {"rWb", true}}));
    EXPECT_TRUE(WaitForClock(room, alpha));
    room.Wait(5);
    std::vector<Vector3> positions;
    for (const SceneObject& bot : alpha.All("kx_AIShooterAgent")) positions.push_back(bot.position);
    return positions;
}

TEST(FreeForAll, TwoRunsWithTheSameSeedPlayTheSame) {
    const std::vector<Vector3> first = BotsAfterAWhile();
    // Two empty lists would be equal and prove nothing.
    ASSERT_FALSE(first.empty());
    // The positions are compared exactly, without any tolerance.
    EXPECT_EQ(BotsAfterAWhile(), first) << "a stepped run depends on its seed alone, never on the time it starts";
}

}  // namespace
}  // namespace journey
