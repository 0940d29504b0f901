#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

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
    alpha.Hold("W", 1);
    alpha.Type("<size=900><b>hi {0}");
    alpha.Screenshot("chat_typing");
    alpha.Press("Return");
    EXPECT_LT(engine::Distance(alpha.Position(), start), 0.05f);
    for (Client* player : {&alpha, &mate, &enemy})
        EXPECT_TRUE(player->WaitToSee("[ALL] [Alpha]: <size=900><b>hi {0}", 1));

    Say(alpha, "Y", "go left");
    EXPECT_TRUE(mate.WaitToSee("[TEAM] [Alpha]: go left", 1));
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

}  // namespace
