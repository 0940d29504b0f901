/*
 * Plays elimination rounds with real game clients in one room and checks what each of them shows.
 * The fixture holds the room and two opponents; a test lets one shoot the other, which ends the
 * round once a team has nobody left alive, then reads the rounds left and the wins from the
 * clients. The first to join is the master, so the order of joining decides whose word counts.
 * Game time moves on in the waits, and these have to fit the pause between rounds.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// Game seconds allowed for the pause after a round. A fixed wait that has to land inside the next
// round adds a second or more to it.
constexpr double BetweenRounds = 6;

class Elimination : public testing::Test {
protected:
    // Alpha joins first and so is the master. With "rG" at 1 a match has three rounds: the one
    // being played and two more. ASSERT_TRUE needs a function that returns void, so the clients
    // are handed over through the fields.
    void StartMatch(const Fields& more = {}) {
        alpha = &room.Join("Alpha", "Team1", ProvingGround(Fields{{"rGm", "ELIM"}, {"rG", 1}} + more));
        bravo = &room.Join("Bravo", "Team2");
        ASSERT_TRUE(WaitForRound({alpha, bravo}));
    }
    // True once all the players are spawned at the same moment. The survivor of a round still
    // stands during the pause, so it is the return of the dead that this waits for.
    bool WaitForRound(const std::vector<Client*>& players, double seconds = 10) {
        return room.WaitUntil(
            [&] { return std::ranges::all_of(players, [](Client* player) { return player->IsSpawned(); }); }, seconds);
    }
    // Rounds still to come after the current one, counted down as each round ends: with "rG" at 1
    // it reads 2, 1, 0.
    static int Rounds(Client& player) { return player.One("kx_Elimination").Get<int>("NumberOfRounds"); }
    static std::string Wins(Client& player, const std::string& team) {
        return player.One("Text", {{"object", team}, {"under", "EliminationScores"}}).Get<std::string>("text");
    }

    Journey room;
    // Set by StartMatch, or by the test itself where Bravo has to join first.
    Client *alpha = nullptr, *bravo = nullptr;
};

TEST_F(Elimination, TheLastKillWinsTheRoundOnceAndTheMatchEndsAfterItsRounds) {
    StartMatch();
    EXPECT_EQ(Rounds(*alpha), 2);
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    alpha->Screenshot("elimination_round_won");
    for (Client* player : {alpha, bravo}) {
        EXPECT_TRUE(player->WaitToSee("NEXT ROUND IN: 5", 1));
        EXPECT_EQ(Wins(*player, "Team1Wins"), "1");
        EXPECT_EQ(Rounds(*player), 1);
    }
    // No respawn within the round.
    room.Wait(3);
    EXPECT_FALSE(bravo->IsSpawned());
    EXPECT_TRUE(alpha->IsSpawned());
    EXPECT_FALSE(alpha->Shows("WON"));
    // Three seconds of the pause are already gone, so this limit is generous.
    ASSERT_TRUE(WaitForRound({alpha, bravo}, BetweenRounds));
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));

    ASSERT_TRUE(ShootDead(room, *bravo, *alpha));
    // Past the pause, so that the third and last round is running when Alpha shoots.
    room.Wait(BetweenRounds + 1);
    EXPECT_EQ(Wins(*alpha, "Team2Wins"), "1");
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    EXPECT_TRUE(bravo->WaitToSee("DELTA WON", 2));
    // The last round end only ends the match: its winner gets no point.
    EXPECT_EQ(Wins(*bravo, "Team1Wins"), "1");

    // After the end countdown a new match starts with the teams chosen again.
    room.Wait(11);
    for (auto [player, button] : {std::pair{alpha, "JoinTeam1"}, std::pair{bravo, "JoinTeam2"}}) {
        EXPECT_FALSE(player->Shows("WON"));
        player->ClickObject(button);
    }
    ASSERT_TRUE(WaitForRound({alpha, bravo}, BetweenRounds + 3));
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(Rounds(*player), 2);
        EXPECT_EQ(Wins(*player, "Team1Wins"), "0");
    }
    // A round that ends in the new match must lead to another round and not to the end of the
    // match again.
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    EXPECT_TRUE(bravo->WaitToSee("NEXT ROUND IN", 1));
}

TEST_F(Elimination, ASecondDeathAfterTheLastKillEndsNoRoundAgain) {
    // Bravo is the master this time.
    bravo = &room.Join("Bravo", "Team2", ProvingGround({{"rGm", "ELIM"}, {"rG", 3}}));
    alpha = &room.Join("Alpha", "Team1");
    ASSERT_TRUE(WaitForRound({alpha, bravo}));
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    // Alpha's own death, as it reaches the master when both fall at once.
    alpha->Do("forge", {{"object", "Elimination"}, {"call", "RPCPlayerDeathElim"}, {"arguments", std::vector<int>{}}});
    room.Wait(1);
    for (Client* player : {alpha, bravo}) {
        // "rG" at 3 starts the count at 4, and one finished round leaves 3. Had the second death
        // ended the round again, this would read 2.
        EXPECT_EQ(Rounds(*player), 3);
        EXPECT_EQ(Wins(*player, "Team1Wins"), "1");
        EXPECT_EQ(Wins(*player, "Team2Wins"), "0");
    }
    ASSERT_TRUE(WaitForRound({alpha, bravo}, BetweenRounds + 1));
    // A second pause, begun by the forged death, would run out within this wait and respawn the
    // players.
    room.Wait(BetweenRounds);
    for (Client* player : {alpha, bravo}) {
        EXPECT_TRUE(player->IsSpawned()) << "no second pause respawns him in the next round";
        EXPECT_EQ(Rounds(*player), 3);
    }
}

TEST_F(Elimination, ANewcomerWatchesUntilTheNextRoundAndTheDeadFollowATeamMate) {
    StartMatch({{"rG", 3}});
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    // Charlie has to come while a round is being played, not in the pause, or he would not have to
    // watch.
    room.Wait(BetweenRounds + 1);

    auto& charlie = room.Join("Charlie", "Team1");
    room.Wait(2);
    EXPECT_FALSE(charlie.IsSpawned());
    EXPECT_TRUE(charlie.Shows("YOU PLAY FROM THE NEXT ROUND"));
    EXPECT_EQ(Rounds(charlie), Rounds(*alpha));
    charlie.Screenshot("elimination_waiting");

    // Charlie is not in play yet, so Bravo's death ends the round and lets him into the next.
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    ASSERT_TRUE(WaitForRound({alpha, bravo, &charlie}, BetweenRounds + 2));
    EXPECT_FALSE(charlie.Shows("YOU PLAY FROM THE NEXT ROUND"));

    // Alpha dies while Charlie lives, out of the line of fire: his camera follows Charlie, and the round goes on.
    charlie.Place(Standing(-25, -25));
    ASSERT_TRUE(ShootDead(room, *bravo, *alpha));
    room.Wait(1.5);
    EXPECT_EQ(alpha->One("kx_KillCam").Get<std::string>("target"), "Charlie");
    alpha->Screenshot("elimination_spectating");
    EXPECT_FALSE(bravo->Shows("NEXT ROUND"));
    // Bravo was the last of his team, so this kill ends the round that Alpha's death left open.
    ASSERT_TRUE(ShootDead(room, charlie, *bravo));
    EXPECT_TRUE(alpha->WaitToSee("NEXT ROUND IN", 1));
}

TEST_F(Elimination, ALeaverCountsAsDeadSoHisTeamCanBeBeaten) {
    StartMatch({{"rG", 3}});
    auto& charlie = room.Join("Charlie", "Team2");
    // Charlie joined during a round and takes part from the next, so this first kill is there to
    // bring him in. It also gives Team1 its first win.
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    ASSERT_TRUE(WaitForRound({alpha, bravo, &charlie}, BetweenRounds + 2));
    charlie.Place(Standing(25, 25));
    // Now Charlie is alive as well, and Bravo's death alone must not end the round.
    ASSERT_TRUE(ShootDead(room, *alpha, *bravo));
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));
    // With most of the round's time left the match goes on; the leaver's team has lost this round.
    charlie.Quit();
    EXPECT_TRUE(alpha->WaitToSee("NEXT ROUND IN", 2));
    // Polled, as the point may show a little later than the countdown.
    EXPECT_TRUE(room.WaitUntil([&] { return Wins(*alpha, "Team1Wins") == "2"; }, 1));
    EXPECT_FALSE(alpha->Shows("WON"));
}

TEST_F(Elimination, TheClockEndsOnlyItsRoundAndOnlyTheMasterStartsOrEndsOne) {
    StartMatch({{"rTr", 20}});
    // Bravo joined second and is not the master, so Alpha must ignore the round calls that he
    // sends.
    const auto forge = [&](const char* call, const std::vector<int>& arguments) {
        bravo->Do("forge", {{"object", "Elimination"}, {"call", call}, {"arguments", arguments}});
    };
    forge("OnFinishRoundElim", {});
    forge("RPCStartElimRound", {});
    forge("SyncElimGame", {0, 1});
    EXPECT_FALSE(alpha->Shows("NEXT ROUND"));
    EXPECT_EQ(Rounds(*alpha), 2);

    // The start countdown comes first.
    ASSERT_TRUE(alpha->WaitToSee("NEXT ROUND IN", 35));
    // Time running out uses up a round, from 2 to 1, but gives neither team a point.
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(Rounds(*player), 1);
        EXPECT_EQ(Wins(*player, "Team1Wins"), "0");
        EXPECT_EQ(Wins(*player, "Team2Wins"), "0");
        EXPECT_FALSE(player->Shows("NO ONE"));
    }
    // The next round's clock, full after its start countdown.
    room.Wait(BetweenRounds + 7);
    // The wait of 13 seconds covers the pause and the start countdown. A clock between 16 and 20
    // shows that the new round began again from the full 20.
    EXPECT_NEAR(ShownClock(*alpha), 18, 2);
    EXPECT_FALSE(alpha->Shows("WON"));
}

}  // namespace
}  // namespace journey
