/*
 * Players use the in-match menu with keys and clicks, and the tests check what it does to the
 * cursor, movement, class, options and team choice. Escape opens the menu and closes it again, so
 * each step depends on the state the one before it left. Options are compared after a respawn and
 * after a restart, and the last test counts suicides up to the one that ends the match.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

bool CursorLocked(Client& player) {
    return player.Do("state")["cursorLocked"].AsBool();
}

// This reads the camera itself and not the slider, so it tells whether the option has taken
// effect.
float FieldOfView(Client& player) {
    return player.One("Camera", {{"object", "PlayerCamera"}}).Get<float>("fieldOfView");
}

void Respawn(Journey& room, Client& player) {
    // The menu must be open already. The wait sees the death text come and then go, so the player
    // is not taken for respawned before he has died. A failed ASSERT leaves only this helper, and
    // the calling test carries on.
    player.Click("Scoreboard");
    player.Click("Suicide");
    ASSERT_TRUE(player.WaitToSee("R.I.P."));
    ASSERT_TRUE(room.WaitUntil([&] { return !player.Shows("R.I.P."); }));
    room.Wait(1.5);
}

TEST(MatchMenu, EscapeFreesTheCursorHoldsThePlayerAndGivesBothBack) {
    Journey room;
    Client& alpha = room.PlayOffline("Alpha", "Team1", ProvingGround());
    ASSERT_TRUE(WaitForClock(room, alpha));
    EXPECT_TRUE(CursorLocked(alpha));

    alpha.Press("Escape");
    EXPECT_TRUE(alpha.WaitToSee("RESUME"));
    EXPECT_FALSE(CursorLocked(alpha));
    const Vector3 start = alpha.Position();
    alpha.Hold("W", 0.5);
    EXPECT_LT(engine::Distance(alpha.Position(), start), 0.05f);

    // Cancel must lead back to the open menu, where the class can still be picked.
    alpha.Click("Leave match");
    alpha.Screenshot("leave");
    alpha.Click("Cancel");
    // The class is picked while he is alive, and the gun is checked only after the respawn below.
    alpha.Click("Recon");
    EXPECT_FALSE(CursorLocked(alpha)) << "the menu is still open";

    alpha.Press("Escape");
    alpha.Hold("W", 0.5);
    EXPECT_FALSE(alpha.Shows("RESUME"));
    EXPECT_TRUE(CursorLocked(alpha));
    // The same half second of W that left him in place with the menu open must now move him.
    EXPECT_GT(engine::Distance(alpha.Position(), start), 1.0f);

    // Respawn clicks in the menu, so it has to be opened first.
    alpha.Press("Escape");
    Respawn(room, alpha);
    EXPECT_EQ(alpha.One("kx_Gun").Get<int>("GunID"), 4) << "the new class has a sniper rifle";

    LeaveMatch(alpha);
    room.Wait(0.3);
    EXPECT_FALSE(alpha.IsSpawned());
    EXPECT_FALSE(CursorLocked(alpha));
}

TEST(MatchMenu, VolumeFieldOfViewAndShadowsSurviveARespawnAndARestart) {
    Journey room;
    Client& alpha = room.PlayOffline("Alpha", "Team1", ProvingGround());
    ASSERT_TRUE(WaitForClock(room, alpha));
    // The page reads what is in force whenever it opens.
    const auto inForce = [&] {
        // The menu must be closed before each call, as Escape would otherwise close it. It is left
        // open on the Graphics page, which the Shadows click and Respawn below make use of.
        alpha.Press("Escape");
        alpha.Click("General");
        const float volume = alpha.One("Slider", {{"object", "Volume"}}).Get<float>("value");
        alpha.Click("Graphics");
        const int shadows = alpha.One("Selector", {{"object", "Shadows"}}).Get<int>("value");
        // Volume and field of view are rounded to whole numbers, so later results can be compared
        // for exact equality.
        return std::tuple(std::lround(volume), std::lround(FieldOfView(alpha)), shadows);
    };
    const auto [volume, fieldOfView, shadows] = inForce();

    alpha.ClickObject("Shadows/Next");
    alpha.Screenshot("options_graphics");
    alpha.Click("General");
    alpha.ClickObject("Volume/Control/Track");
    alpha.ClickObject("FieldOfView/Control/Track");
    alpha.Screenshot("options_general");
    alpha.Click("Resume");
    room.Wait(0.5);
    const auto chosen = inForce();
    EXPECT_NEAR(std::get<0>(chosen), 50, 2);
    EXPECT_NEAR(std::get<1>(chosen), 68, 2);
    // Next only has to move the selector off its first value, whatever that was.
    EXPECT_NE(std::get<2>(chosen), shadows);

    Respawn(room, alpha);
    EXPECT_EQ(inForce(), chosen);
    alpha.Restart();
    alpha.Join("Team1", ProvingGround());
    ASSERT_TRUE(WaitForClock(room, alpha));
    EXPECT_EQ(inForce(), chosen);
}

TEST(MatchMenu, ANewcomerLooksAroundAndStillGetsToChooseATeam) {
    Journey room;
    Client& alpha = room.Start("Alpha", {"--empty"});
    // The setting has to be in place before Join, so the client is started empty and joins
    // afterwards.
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    alpha.Join("None", ProvingGround());
    room.Wait(2.5);
    alpha.Screenshot("team_choice");
    // Tab is pressed and let go before a team is chosen. The cursor must still be free then, or
    // the buttons below could not be clicked.
    alpha.Hold("Tab", 0.3);
    room.Step(2);
    EXPECT_FALSE(CursorLocked(alpha));

    alpha.Click("Spectate");
    const Vector3 start = alpha.One("kx_RoomCamera").position;
    alpha.Hold("W", 1.0);
    // One second of W should carry the spectator's camera about 10 units.
    EXPECT_NEAR(engine::Distance(alpha.One("kx_RoomCamera").position, start), 10.0f, 1.0f);
    alpha.Screenshot("spectator");
    // Back must bring the team buttons up again, as the next click needs one.
    alpha.Click("Back");

    alpha.ClickObject("JoinTeam2");
    EXPECT_TRUE(alpha.WaitToSee("Alpha joined Viper"));
    EXPECT_TRUE(alpha.IsSpawned());
    EXPECT_TRUE(CursorLocked(alpha));
    EXPECT_TRUE(alpha.WaitToSee("PROVING GROUND"));
}

TEST(MatchMenu, TheThirdSuicideEndsHisMatch) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, alpha));
    for (int suicide = 0; suicide < 2; ++suicide) {
        alpha.Press("Escape");
        Respawn(room, alpha);
    }
    // The third time is written out because Respawn would wait for a return to the map, and this
    // suicide ends in leaving the match.
    alpha.Press("Escape");
    alpha.Click("Scoreboard");
    alpha.Click("Suicide");
    EXPECT_TRUE(bravo.WaitToSee("Alpha left the match"));
}

}  // namespace
}  // namespace journey
