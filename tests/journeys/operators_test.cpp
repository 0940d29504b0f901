/*
 * Players pick operators in the menu or at the spawn, and the tests check which one their own
 * client and the others then show. An operator is recognised by the step volume of the player's
 * copy, since each has a different one: 0.3 for Frost, 0.45 for Nomad, 0.55 for Jackal and 0.25
 * for Shade. The first test follows a stored choice through a restart and a change of team. The
 * other two set the game to ask during the match, and change team once through the menu and once
 * between rounds.
 */
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

/// How loud the steps are of that player's copy on this client: each operator's template has its own.
float StepVolumeOf(Client& viewer, const std::string& player) {
    // The object is looked up by the player's name in the viewer's own scene, so the same player
    // can be checked as he sees himself and as others see him.
    return viewer.One("kx_FirstPersonController", {{"object", player}}).Get<float>("FootStepVolume");
}

TEST(OperatorJourney, AnOperatorPickedInTheMenuIsKeptIsWhatOthersAndALateJoinerSeeAndStaysWithHisTeam) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    EnterAsGuest(room, alpha);
    alpha.ClickObject("ToOperators");
    alpha.ClickObject("Team1CardChange");
    alpha.ClickObject("Frost");
    alpha.Screenshot("operator_list");
    alpha.ClickObject("OperatorsBack");
    room.Wait(0.5);
    // Frost was picked for the first team, while the second still shows Nomad, whom nobody picked.
    EXPECT_THAT(alpha.Texts(), testing::IsSupersetOf({"FROST", "NOMAD"}));
    // The menu's soldier wears the favourite team's choice.
    const auto menuUniform = [&] {
        return alpha.One("SkinnedMeshRenderer", {{"object", "Soldier"}})
            .fields["paints"]["uniform"]["color"]
            .AsString();
    };
    EXPECT_EQ(menuUniform(), "#D9DEE4") << "Frost's white";
    alpha.Screenshot("menu_soldier_frost");
    alpha.ClickObject("Team2CardFavourite/Make");
    EXPECT_EQ(menuUniform(), "#B09A72") << "Nomad's tan, as nothing is stored for the other team";
    alpha.Screenshot("menu_soldier");
    alpha.ClickObject("Team1CardFavourite/Make");

    // The choice is kept on the device.
    alpha.Restart();
    // The operators' page is not opened again after the restart, so Frost can only come from the
    // stored choice.
    alpha.Join("Team1", ProvingGround({{"rGm", "TDM"}}));
    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }));
    // Gives each client time to set up its copy of the other before the copies are read.
    room.Wait(1);
    constexpr float Frost = 0.3f, Nomad = 0.45f;
    EXPECT_FLOAT_EQ(StepVolumeOf(bravo, "Alpha"), Frost);
    EXPECT_FLOAT_EQ(StepVolumeOf(alpha, "Alpha"), Frost);
    EXPECT_FLOAT_EQ(StepVolumeOf(alpha, "Bravo"), Nomad) << "who chose nothing wears his team's first";
    // The two are put 4 units apart for the screenshot; the checks do not depend on it.
    alpha.Place(Standing(0, 4), 180);
    bravo.Place(Standing(0, 0));
    room.Wait(0.5);
    bravo.Screenshot("operator_seen");

    // Frost is Delta's: in the other team he wears what he has for that one.
    ASSERT_TRUE(WaitForClock(room, alpha));
    alpha.Press("Escape");
    alpha.Click("Scoreboard");
    alpha.Click("Change team");
    alpha.ClickObject("SwitchToTeam2");
    room.Wait(1.5);
    ASSERT_TRUE(alpha.IsSpawned());
    EXPECT_FLOAT_EQ(StepVolumeOf(bravo, "Alpha"), Nomad) << "Viper's first, as nothing is stored for it";
}

TEST(OperatorJourney, WhenTheCatalogueSaysSoTheOperatorIsChosenAtTheSpawnAgainAfterAChangeOfTeamAndOthersSeeHim) {
    Journey room;
    Client& alpha = room.Start("Alpha", {"--empty"});
    // Both settings must be made before Join, which is why the client starts empty. The second one
    // moves the choice of operator into the match.
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    alpha.Do("set", {{"asset", "PlayerSelector"}, {"field", "PlayerSelectorMode"}, {"value", "InMatch"}});
    alpha.Join("None", ProvingGround({{"rGm", "TDM"}}));
    room.Wait(2.5);
    alpha.ClickObject("JoinTeam1");
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    // The team alone does not put him on the map: the spawn waits for the operator.
    EXPECT_FALSE(alpha.IsSpawned());
    alpha.Screenshot("operator_choice");
    alpha.ClickObject("Frost");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));

    // Bravo comes after Alpha has spawned, so he must learn of Frost as a late joiner.
    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
    room.Wait(1);
    EXPECT_FLOAT_EQ(StepVolumeOf(bravo, "Alpha"), 0.3f) << "Frost's steps";

    // Frost is not the other team's: after a change of team he is asked again.
    ASSERT_TRUE(WaitForClock(room, alpha));
    const std::vector<std::string> ofTheBody = {"PROVING GROUND", "SPAWN PROTECTION", "AUTO"};
    // The texts must have been seen before the change of team. Otherwise their absence below would
    // also hold for texts that never appeared.
    for (const std::string& text : ofTheBody) ASSERT_TRUE(alpha.WaitToSee(text, 2)) << text;
    alpha.Press("Escape");
    alpha.Click("Scoreboard");
    alpha.Click("Change team");
    alpha.ClickObject("SwitchToTeam2");
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    // His old body is gone while he is asked, and he must not be given a new one yet.
    EXPECT_FALSE(alpha.IsSpawned());
    for (const std::string& text : ofTheBody) EXPECT_FALSE(alpha.Shows(text)) << text << " told of the body that went";
    alpha.Screenshot("operator_choice_new_team");
    alpha.ClickObject("Jackal");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    room.Wait(1);
    // Bravo saw Frost's 0.3 before, so this shows that the copy on his client was replaced as
    // well.
    EXPECT_FLOAT_EQ(StepVolumeOf(bravo, "Alpha"), 0.55f) << "Jackal's steps";
}

TEST(OperatorJourney, AfterARoundTheOtherTeamJoinedAsksForItsOwnOperatorAndNeverWearsTheOldOne) {
    Journey room;
    Client& alpha = room.Start("Alpha", {"--empty"});
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    alpha.Do("set", {{"asset", "PlayerSelector"}, {"field", "PlayerSelectorMode"}, {"value", "InMatch"}});
    // A goal of 1 lets a single kill end the round.
    alpha.Join("None", ProvingGround({{"rGm", "TDM"}, {"rG", 1}}));
    room.Wait(2.5);
    alpha.ClickObject("JoinTeam1");
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    alpha.ClickObject("Frost");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, bravo));
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    // Fifteen seconds leave room for the ten of the end countdown, after which the join buttons
    // are back.
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.Shows("JOIN"); }, 15)) << "the round is over";

    // A new round hands out no teams: he takes the other one, whose operators Frost is not among.
    room.Wait(1);
    alpha.ClickObject("JoinTeam2");
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    // Had Frost been carried over from the last round, he would have spawned without being asked.
    EXPECT_FALSE(alpha.IsSpawned());
    alpha.ClickObject("Shade");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    room.Wait(1);
    // Read on Bravo's client, which last knew Alpha as Frost with 0.3.
    EXPECT_FLOAT_EQ(StepVolumeOf(bravo, "Alpha"), 0.25f) << "Shade's steps";
}

}  // namespace
}  // namespace journey
