/*
 * Players type chat lines through the real keys, and the tests read what each client shows. The
 * first test follows lines to team mates and enemies and compares walking with the chat open and
 * closed; the second compares the opening hint on a client with keys, one with touch and one with
 * a pad.
 */
#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

// The key picks the audience: T sends to everyone and Y to the team.
void Say(Client& player, const char* key, const std::string& text) {
    player.Press(key);
    player.Type(text);
    player.Press("Return");
}

TEST(MatchChat, TeamLinesStayInTheTeamAndTypingNeitherMovesNorMarksUp) {
    Journey room;
    auto& alpha = room.Join("Alpha", "Team1", ProvingGround());
    auto& mate = room.Join("Mate", "Team1");
    auto& enemy = room.Join("Enemy", "Team2");
    ASSERT_TRUE(WaitForClock(room, enemy));

    const Vector3 start = alpha.Position();
    alpha.Press("T");
    // W is held while the line is open, so the player must stay within 0.05 of his start. The same
    // hold after Escape has to carry him more than 2.
    alpha.Hold("W", 1);
    // The tags and the {0} must reach every screen as typed, neither styled nor filled in.
    alpha.Type("<size=900><b>hi {0}");
    alpha.Screenshot("chat_typing");
    alpha.Press("Return");
    EXPECT_LT(engine::Distance(alpha.Position(), start), 0.05f);
    for (Client* player : {&alpha, &mate, &enemy})
        EXPECT_TRUE(player->WaitToSee("[ALL] [Alpha]: <size=900><b>hi {0}", 1));

    Say(alpha, "Y", "go left");
    EXPECT_TRUE(mate.WaitToSee("[TEAM] [Alpha]: go left", 1));
    // The wait for the mate comes first, so the line has already been delivered when its absence
    // here is checked.
    EXPECT_FALSE(enemy.Shows("go left"));

    for (int line = 1; line <= 7; ++line) Say(enemy, "T", "line " + std::to_string(line));
    EXPECT_TRUE(mate.Shows("line 1"));
    EXPECT_FALSE(mate.Shows("go left"));
    mate.Screenshot("chat");

    alpha.Press("T");
    alpha.Press("Escape");
    alpha.Hold("W", 1);
    EXPECT_GT(engine::Distance(alpha.Position(), start), 2.0f) << "Escape ends the typing and opens no menu";
}

TEST(MatchChat, TheFirstLineTellsHowToOpenTheChatWithTheInputInUse) {
    Journey room;
    auto& keys = room.Join("Keys", "Team1", ProvingGround());
    Client& fingers = room.Start("Fingers", {"--empty", "--touch"});
    fingers.Join("Team1");
    Client& pad = room.Start("Pad", {"--empty"});
    // The pad is connected before the join, so it is already there when the hint is chosen.
    pad.Do("pad", {{"connect", "Gamepad"}});
    pad.Join("Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return keys.IsSpawned() && fingers.IsSpawned() && pad.IsSpawned(); }));

    const std::string keysHint = "[Server]: Press 'T' or 'Y' to open the chat";
    const std::string touchHint = "[Server]: Tap the chat button at the top to open the chat";
    EXPECT_TRUE(keys.Shows(keysHint));
    EXPECT_FALSE(keys.Shows(touchHint));
    EXPECT_TRUE(fingers.Shows(touchHint)) << "a phone has no keys";
    EXPECT_FALSE(fingers.Shows(keysHint));
    fingers.Screenshot("chat_hint_touch");
    for (const std::string& hint : {keysHint, touchHint}) EXPECT_FALSE(pad.Shows(hint)) << "a pad has no chat button";
}

}  // namespace
