/*
 * Plays matches with two or three clients and compares what each has on screen: kill feed,
 * pop-ups, scoreboard, name plates and votes. A test joins its clients in turn, brings about an
 * event with key presses, clicks or the match helpers, and then reads texts and scene objects from
 * the clients that took part as well as from those that looked on. The helpers reduce a client's
 * texts or objects to a short list that can be compared whole. The order of joining matters,
 * because row names such as Alpha1 and Charlie3 end in it, and so does the ranking of equals.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

using testing::ElementsAre;

/// The names on the open scoreboard, from the top down.
std::vector<std::string> Ranking(Client& viewer) {
    std::vector<std::string> names;
    const std::vector<std::string> texts = viewer.Texts();
    // Names above the heading, such as those in a kill feed, are skipped. Without the heading the
    // search ends at the end of the list and the result is empty, which is how a closed board is
    // told.
    const auto board = std::ranges::find(texts, "FREE FOR ALL");
    std::copy_if(board, texts.end(), std::back_inserter(names),
                 [](const std::string& text) { return text == "Alpha" || text == "Bravo" || text == "Charlie"; });
    return names;
}

// The players whose plates this viewer draws now. A plate that exists but is hidden is left out,
// so an empty list does not mean that there are no plate objects.
std::vector<std::string> NamePlates(Client& viewer) {
    std::vector<std::string> names;
    for (const SceneObject& plate : viewer.All("kx_NamePlateDrawer")) {
        if (plate.Get<bool>("isShown")) names.push_back(plate.Get<std::string>("m_PlayerName"));
    }
    return names;
}

// The two names must be neighbours in the list, killer first: "Alpha", "Bravo" matches, but
// "Bravo", "Alpha" or a text between the two does not.
bool FeedShowsKill(Client& viewer, const std::string& killer, const std::string& killed) {
    const std::vector<std::string> texts = viewer.Texts();
    const std::array line = {killer, killed};
    return !std::ranges::search(texts, line).empty();
}

TEST(HudJourney, AKillShowsInBothFeedsOnTheKillCameraAndAsAPopUp) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team2");
    EXPECT_TRUE(alpha.Shows("Bravo joined the match"));
    ASSERT_TRUE(WaitForClock(room, alpha));
    bravo.Place(Standing(0, 0), 90);
    ASSERT_TRUE(ShootDead(room, alpha, bravo));

    EXPECT_TRUE(FeedShowsKill(alpha, "Alpha", "Bravo"));
    EXPECT_TRUE(FeedShowsKill(bravo, "Alpha", "Bravo"));
    EXPECT_TRUE(alpha.Shows("RIFLE +50"));
    EXPECT_GT(alpha.Heard("ui/hit"), 0);
    EXPECT_EQ(alpha.Heard("ui/kill"), 1);
    EXPECT_EQ(LabelOf(bravo, "KillerName"), "Alpha");
    EXPECT_EQ(LabelOf(bravo, "GunName"), "RIFLE");
    // Bravo is dead here, so this text belongs to the kill camera; it has to be gone after his
    // respawn. The countdown below changes with time, so both are read before any further wait.
    EXPECT_TRUE(bravo.Shows("HEALTH: 100"));
    EXPECT_TRUE(bravo.Shows("RESPAWN IN 4"));
    alpha.Screenshot("own_kill");
    bravo.Screenshot("kill_camera");

    ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
    room.Wait(1.0);
    EXPECT_FALSE(bravo.Shows("HEALTH: 100"));
    EXPECT_FALSE(FeedShowsKill(alpha, "Alpha", "Bravo"));
    bravo.Quit();
    EXPECT_TRUE(alpha.WaitToSee("Bravo left the match"));
}

TEST(HudJourney, TheScoreboardShowsWhileTabIsHeldAndSortsByScore) {
    Journey room;
    Client& alpha = room.Join("Alpha", "All", ProvingGround({{"rGm", "FFA"}}));
    Client& bravo = room.Join("Bravo", "All");
    Client& charlie = room.Join("Charlie", "All");
    ASSERT_TRUE(WaitForClock(room, alpha));
    alpha.SetKey("Tab", true);
    room.Wait(0.2);
    EXPECT_THAT(Ranking(alpha), ElementsAre("Charlie", "Bravo", "Alpha")) << "of equals, the later is on top";

    charlie.Place(Standing(0, 0));
    ASSERT_TRUE(ShootDead(room, bravo, charlie));
    // The kill lifts Bravo to the top. Charlie and Alpha are still equals, so Charlie, who joined
    // later, stays above Alpha.
    EXPECT_THAT(Ranking(alpha), ElementsAre("Bravo", "Charlie", "Alpha"));
    alpha.Screenshot("scoreboard_solo");

    alpha.ClickObject("Charlie3/Kick");
    EXPECT_TRUE(room.WaitUntil([&] { return Ranking(alpha).size() == 2; }));
    alpha.SetKey("Tab", false);
    room.Step(2);
    EXPECT_THAT(Ranking(alpha), ElementsAre());
    EXPECT_TRUE(alpha.Do("state")["cursorLocked"].AsBool());
}

TEST(HudJourney, OnlyTeamMatesCarryNamePlatesAlsoAfterAChangeOfTeam) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team1");
    Client& charlie = room.Join("Charlie", "Team2");
    ASSERT_TRUE(WaitForClock(room, alpha));
    // Used before and after the change of team, so that both looks are taken from the same places
    // and a difference in plates comes from the teams alone.
    const auto lineUp = [&] {
        alpha.Place(Standing(0, 0));
        bravo.Place(Standing(-2, 8), 180);
        charlie.Place(Standing(2, 8), 180);
        room.Wait(1.5);
    };
    lineUp();
    EXPECT_THAT(NamePlates(alpha), ElementsAre("Bravo"));
    EXPECT_THAT(NamePlates(charlie), ElementsAre());
    alpha.Screenshot("name_plate");

    alpha.Press("Escape");
    alpha.Click("Scoreboard");
    alpha.Click("Change team");
    alpha.Screenshot("change_team");
    alpha.ClickObject("SwitchToTeam2");
    EXPECT_TRUE(charlie.WaitToSee("Alpha joined Viper"));
    lineUp();
    EXPECT_THAT(NamePlates(alpha), ElementsAre("Charlie"));
    // Read on Bravo's client, which had no part in the change. A single row shows that Alpha's was
    // moved and not added a second time.
    const auto rows = bravo.All("kx_PlayerScoreboardUI", {{"object", "Alpha1"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0].path, testing::HasSubstr("Team2Table"));
}

// Begins and ends with Escape, so that the same caller can use it again for a second vote.
void CallVote(Client& caller, const std::string& targetRow) {
    caller.Press("Escape");
    caller.Click("Scoreboard");
    caller.ClickObject(targetRow);
    caller.Screenshot("player_pop_up");
    caller.Click("Vote to kick");
    caller.Press("Escape");
}

TEST(HudJourney, AVoteAmongThreeKicksItsTargetOnlyWhenBothOthersAgree) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team2");
    Client& charlie = room.Join("Charlie", "Team2");

    CallVote(bravo, "Charlie3");
    ASSERT_TRUE(alpha.WaitToSee("KICK 'Charlie'?"));
    alpha.Press("F2");
    bravo.Press("F2");
    EXPECT_TRUE(charlie.WaitToSee("CHARLIE HAS NOT BEEN KICKED!"));

    CallVote(bravo, "Charlie3");
    ASSERT_TRUE(charlie.WaitToSee("VOTE BY: Bravo"));
    EXPECT_FALSE(charlie.Shows("[F1]"));
    alpha.Screenshot("vote");
    // Three presses, one valid vote: the target has no say, and Bravo's second press adds nothing.
    for (Client* voter : {&charlie, &bravo, &bravo}) voter->Press("F1");
    room.Wait(5.0);
    EXPECT_EQ(LabelOf(alpha, "YesCount"), "1");
    EXPECT_TRUE(bravo.Shows("YOU VOTE YES"));

    // The second yes of the two possible ones, so the vote passes here and not before.
    alpha.Press("F1");
    EXPECT_TRUE(bravo.WaitToSee("CHARLIE HAS BEEN KICKED!"));
    EXPECT_TRUE(alpha.WaitToSee("Charlie left the match"));
    charlie.Quit();
    room.Wait(3.5);
    // The word stands in the question and in both results, so this covers whatever the vote put on
    // screen.
    EXPECT_FALSE(bravo.Shows("KICK"));
}

}  // namespace
}  // namespace journey
