#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

const Vector3 PointA = Standing(-16, 0), PointB = Standing(0, 0), Aside = Standing(-8, 14);
constexpr double CaptureSeconds = 7;

class CoverPoint : public testing::Test {
protected:
    void StartMatch() {
        alpha = &room.Join("Alpha", "Team1", ProvingGround({{"rGm", "CP"}, {"rG", 1000}}));
        bravo = &room.Join("Bravo", "Team2");
        ASSERT_TRUE(WaitForClock(room, *bravo));
    }
    void Go(Client& player, const Vector3& position) {
        player.Place(position);
        room.Wait(0.3);
    }
    /// The owner of the base with that index, as the viewer's game has it.
    static std::string OwnerOf(Client& viewer, int point) {
        return viewer.One("kx_CoverPoint").fields["objetivePoints"].Items().at(point)["TeamOwner"].AsString();
    }
    static float ProgressOf(Client& viewer, const std::string& base) {
        return viewer.One("kx_CoverPointBase", {{"object", base}}).Get<float>("takingProgress");
    }
    static int PointsOf(Client& viewer, const std::string& team) {
        return std::stoi(viewer.One("Text", {{"object", "Score"}, {"under", team}}).Get<std::string>("text"));
    }

    Journey room;
    Client *alpha = nullptr, *bravo = nullptr;
};

TEST_F(CoverPoint, ABaseFallsAfterItsCountdownAndThenPaysItsTeam) {
    StartMatch();
    const int scoreBefore = ScoreboardRow(room, *alpha, "Alpha").score;
    Go(*alpha, PointA);
    room.Wait(2);
    EXPECT_TRUE(alpha->Shows("TAKING POINT IN: 5"));
    alpha->Screenshot("cover_point_taking");
    room.Wait(CaptureSeconds - 3.5);
    EXPECT_EQ(OwnerOf(*bravo, 0), "None");
    room.Wait(1.5);
    for (Client* player : {alpha, bravo}) EXPECT_EQ(OwnerOf(*player, 0), "Team1");
    EXPECT_TRUE(bravo->WaitToSee("has taken Alpha point", 1));
    EXPECT_FALSE(alpha->Shows("TAKING POINT IN"));
    EXPECT_EQ(ScoreboardRow(room, *alpha, "Alpha").score, scoreBefore + 250);

    // Five tickets every three seconds, and only for the owners.
    const int before = PointsOf(*bravo, "Team1Points");
    room.Wait(9);
    EXPECT_NEAR(PointsOf(*bravo, "Team1Points") - before, 15, 5);
    EXPECT_EQ(PointsOf(*bravo, "Team2Points"), 0);
    alpha->Screenshot("cover_point_taken");

    // Neither the owner's leaving nor his coming back changes anything.
    Go(*alpha, Aside);
    EXPECT_EQ(OwnerOf(*bravo, 0), "Team1");
    Go(*alpha, PointA);
    room.Wait(CaptureSeconds + 1);
    EXPECT_EQ(ScoreboardRow(room, *alpha, "Alpha").score, scoreBefore + 250);
    // When an enemy who came in goes again, the owners' majority takes the base once more and is paid again.
    Go(*bravo, PointA);
    Go(*bravo, Aside);
    room.Wait(CaptureSeconds + 1);
    EXPECT_EQ(OwnerOf(*bravo, 0), "Team1");
    EXPECT_EQ(ScoreboardRow(room, *alpha, "Alpha").score, scoreBefore + 500);
}

TEST_F(CoverPoint, AnEqualEnemyHoldsTheCaptureWhichGoesOnFromThereAndALateJoinerSeesTheOwners) {
    StartMatch();
    Go(*alpha, PointB);
    room.Wait(3);
    Go(*bravo, PointB);
    const float held = ProgressOf(*alpha, "PointB");
    EXPECT_GT(held, 0.3f);
    room.Wait(3);
    for (Client* player : {alpha, bravo}) EXPECT_NEAR(ProgressOf(*player, "PointB"), held, 0.02f);
    EXPECT_EQ(OwnerOf(*alpha, 1), "None");

    // Alone again, he needs only what was left.
    Go(*bravo, Aside);
    room.Wait((1 - held) * CaptureSeconds + 0.5);
    for (Client* player : {alpha, bravo}) EXPECT_EQ(OwnerOf(*player, 1), "Team1");
    // Only one capture ran: he was paid once.
    EXPECT_EQ(ScoreboardRow(room, *alpha, "Alpha").score, 250);

    auto& charlie = room.Join("Charlie", "Team2");
    room.Wait(1);
    EXPECT_EQ(OwnerOf(charlie, 1), "Team1");
    EXPECT_EQ(OwnerOf(charlie, 0), "None");
}

TEST_F(CoverPoint, TheNextMatchStartsWithEveryBaseFree) {
    alpha = &room.Join("Alpha", "Team1", ProvingGround({{"rGm", "CP"}, {"rG", 10}}));
    bravo = &room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, *bravo));
    Go(*alpha, PointA);
    room.Wait(CaptureSeconds + 0.5);
    ASSERT_EQ(OwnerOf(*bravo, 0), "Team1");
    // Two rounds of tickets reach the goal; the end countdown follows.
    EXPECT_TRUE(bravo->WaitToSee("WON", 8));
    room.Wait(12);
    for (auto [player, button] : {std::pair{alpha, "JoinTeam1"}, std::pair{bravo, "JoinTeam2"}}) {
        player->ClickObject(button);
        EXPECT_TRUE(room.WaitUntil([&] { return player->IsSpawned(); }, 2));
    }
    room.Wait(4);
    for (Client* player : {alpha, bravo}) {
        EXPECT_EQ(OwnerOf(*player, 0), "None");
        EXPECT_EQ(PointsOf(*player, "Team1Points"), 0);
    }
    // The base can be taken again by one who stood in it when the last match ended.
    Go(*alpha, PointA);
    room.Wait(CaptureSeconds + 0.5);
    EXPECT_EQ(OwnerOf(*bravo, 0), "Team1");
}

TEST_F(CoverPoint, OnlyTheMasterSyncsAndUnknownBasesAreIgnored) {
    StartMatch();
    const auto forge = [&](const char* call, const auto& arguments) {
        bravo->Do("forge", {{"object", "CoverPoint"}, {"call", call}, {"arguments", arguments}});
    };
    forge("SyncCoverPointGame", std::vector<std::string>{"3|2||\n3|2||\n"});
    forge("RpcChangePointState", std::vector<int>{7, 1});
    forge("RpcChangePointState", std::vector<int>{-1, 1});
    room.Wait(1);
    EXPECT_EQ(OwnerOf(*alpha, 0), "None");
    EXPECT_EQ(OwnerOf(*alpha, 1), "None");
}

}  // namespace
}  // namespace journey
