/*
 * Plays matches with touch input and checks that fingers do what keys and mouse do elsewhere. Each
 * finger has a number and stays down until it is lifted, so several can act in the same frames,
 * and a drag is a series of new points with a step after each. The tests begin with the way from
 * the first screen into a match, then cover the other buttons, when the controls are visible,
 * which finger may turn the view, automatic fire and planting the bomb. Each test starts its own
 * clients, and those that share a room are compared through their own copies of a player.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

using engine::Vector2;

/// Games played with the on-screen controls alone: every press is a finger.
class Touching : public testing::Test {
protected:
    /// Puts the finger down at a widget or a point, or moves it there if it is down already. Answers the point.
    static Vector2 Finger(Client& player, int id, const Fields& where) {
        // The given place is added to the finger's number and state. The answer holds the point
        // that was really touched, which a caller needs for dragging on from a widget.
        return engine::Read<Vector2>(player.Do("touch", Fields{{"id", id}, {"down", true}} + where)["point"]);
    }
    static void Lift(Client& player, int id, Vector2 point) {
        player.Do("touch", {{"id", id}, {"down", false}, {"x", point.x}, {"y", point.y}});
    }
    void Tap(Client& player, const std::string& object) {
        // A number apart from 1 to 3, which the tests use for fingers that stay down.
        constexpr int TapFinger = 7;
        const Vector2 point = Finger(player, TapFinger, {{"object", object}});
        // The game gets two frames to see the press before the lift, and two more to act on the
        // release.
        room.Step(2);
        Lift(player, TapFinger, point);
        room.Step(2);
    }
    static SceneObject Controller(Client& player) {
        return player.One("kx_FirstPersonController", {{"tag", "Player"}});
    }
    static std::string InHand(Client& player) { return player.One("kx_Gun").name; }
    // The health of a player as the watcher's machine has it, which may be a copy.
    static float Health(Client& watcher, Client& player) {
        return watcher.One("kx_PlayerHealthManager", {{"under", player.Name()}}).Get<float>("health");
    }

    Journey room;
};

TEST_F(Touching, FromTheFirstScreenFingersAloneMoveLookFireReloadAndSwitchWeapons) {
    Client& alpha = room.Start("Alpha", {"--touch"});
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    room.Wait(1);
    alpha.Click("Play as guest");
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR NAME", 20));
    alpha.Fill("NameInput", "Alpha");
    alpha.Click("Continue");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    alpha.ClickObject("ToCreate");
    alpha.ClickObject("CreateRoomButton");
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    ASSERT_TRUE(alpha.WaitToSee("JOIN"));
    alpha.Click("Join");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
    ASSERT_TRUE(WaitForClock(room, alpha));
    room.Wait(1);
    alpha.Screenshot("touch_controls");

    // The left thumb pushes the stick forward, the right one holds fire, and a third finger turns the view.
    const Vector3 start = alpha.Position();
    const float heading = Controller(alpha).rotation.y;
    const Vector2 stick = Finger(alpha, 1, {{"object", "Stick"}});
    // The stick has to see the finger land before the finger moves, so that the next point counts
    // as a push.
    room.Step();
    Finger(alpha, 1, {{"x", stick.x}, {"y", stick.y + 80}});
    const Vector2 fire = Finger(alpha, 2, {{"object", "Fire"}});
    Vector2 look = Finger(alpha, 3, {{"x", 800}, {"y", 480}});
    // Thirty frames of ten units make a drag of 300, while the other two fingers keep walking and
    // firing.
    for (int frame = 0; frame < 30; ++frame) {
        look.x += 10;
        Finger(alpha, 3, {{"x", look.x}, {"y", look.y}});
        room.Step();
    }
    alpha.Screenshot("touch_move_look_fire");
    EXPECT_GT(engine::Length(alpha.Position() - start), 1.5f);
    // The difference of angles is taken the short way round, so a turn past 0 or 360 degrees is
    // measured correctly: from 350 to 10 is 20.
    EXPECT_GT(std::abs(engine::DeltaAngle(heading, Controller(alpha).rotation.y)), 10.0f);
    // A full magazine holds 30, as the check after the reload shows.
    EXPECT_LT(std::stoi(LabelOf(alpha, "AmmoText")), 30);
    EXPECT_GE(alpha.Heard("rifle/fire"), 3);
    Lift(alpha, 1, stick);
    Lift(alpha, 2, fire);
    Lift(alpha, 3, look);
    room.Wait(0.5);
    // The comparison is exact: he must stand still, not merely slow down.
    EXPECT_EQ(Controller(alpha).Get<Vector3>("Velocity"), Vector3(0.0f)) << "a lifted thumb stops the player";

    Tap(alpha, "Reload");
    // Leaves time for the whole reload before the magazine is read.
    room.Wait(2.4);
    EXPECT_EQ(LabelOf(alpha, "AmmoText"), "30");

    Tap(alpha, "WeaponSwitch/Next");
    room.Wait(1);
    EXPECT_EQ(InHand(alpha), "pistol");
    Tap(alpha, "WeaponSwitch/Previous");
    room.Wait(1);
    EXPECT_EQ(InHand(alpha), "rifle");
}

TEST_F(Touching, TheOtherButtonsJumpCrouchThrowAKitOpenTheChatAndPause) {
    Client& alpha = room.Start("Alpha", {"--empty", "--touch"});
    alpha.Join("Team1", ProvingGround());
    ASSERT_TRUE(WaitForClock(room, alpha));
    room.Wait(1);
    const float standing = alpha.Position().y;
    Tap(alpha, "Jump");
    room.Wait(0.2);
    EXPECT_GT(alpha.Position().y, standing + 0.5f);
    // Lets him land before the crouch is tested.
    room.Wait(1.5);
    Tap(alpha, "Crouch");
    room.Wait(0.5);
    EXPECT_EQ(Controller(alpha).Get<std::string>("State"), "Crouching");
    // The button is a switch: he stayed crouched after the finger had left it, and this second tap
    // lets him stand up.
    Tap(alpha, "Crouch");
    room.Wait(0.5);
    EXPECT_NE(Controller(alpha).Get<std::string>("State"), "Crouching");

    const auto kits = [&] { return alpha.One("kx_ThrowKits").Get<int>("AmountOfKits"); };
    const int before = kits();
    Tap(alpha, "Kit");
    // One tap must cost exactly one kit, so a finger resting on the button for two frames may not
    // throw twice.
    EXPECT_EQ(kits(), before - 1);

    Tap(alpha, "Chat");
    alpha.Type("hello");
    alpha.Press("Return");
    EXPECT_TRUE(alpha.WaitToSee("[ALL] [Alpha]: hello", 2));

    Tap(alpha, "Pause");
    EXPECT_TRUE(alpha.WaitToSee("RESUME", 2));
    // An empty list means that not one touch control is active. After Resume the list has to fill
    // again.
    EXPECT_TRUE(alpha.All("kx_TouchHelper", {{"active", true}}).empty()) << "the controls hide under the menu";
    alpha.Click("Resume");
    EXPECT_TRUE(room.WaitUntil([&] { return !alpha.All("kx_TouchHelper", {{"active", true}}).empty(); }, 2));
}

TEST_F(Touching, NoControlShowsWhileHeChoosesTheOperatorOfANewTeamAndTheyComeBackWithHim) {
    Client& alpha = room.Start("Alpha", {"--empty", "--touch"});
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    alpha.Do("set", {{"asset", "PlayerSelector"}, {"field", "PlayerSelectorMode"}, {"value", "InMatch"}});
    // He enters without a team, so that team and operator are chosen by hand below.
    alpha.Join("None", ProvingGround({{"rGm", "TDM"}}));
    room.Wait(2.5);
    alpha.ClickObject("JoinTeam1");
    alpha.ClickObject("Frost");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    ASSERT_TRUE(WaitForClock(room, alpha));
    // Asks whether the canvas is enabled, since it can be found in the scene while it is switched
    // off.
    const auto controlsShow = [&] { return alpha.One("Canvas", {{"object", "MobileControls"}}).Get<bool>("enabled"); };
    EXPECT_TRUE(controlsShow());

    Tap(alpha, "Pause");
    alpha.Click("Scoreboard");
    alpha.Click("Change team");
    alpha.ClickObject("SwitchToTeam2");
    // The old body is gone and the new one waits for this choice, which is the moment the test is
    // about.
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    EXPECT_FALSE(controlsShow()) << "there is no body for them to move";
    alpha.ClickObject("Shade");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    room.Wait(0.5);
    EXPECT_TRUE(controlsShow());
}

TEST_F(Touching, AFingerThatBeganOnAButtonNeverTurnsTheViewAndTheFirstLookFingerKeepsIt) {
    Client& alpha = room.Start("Alpha", {"--empty", "--touch"});
    alpha.Join("Team1", ProvingGround());
    ASSERT_TRUE(WaitForClock(room, alpha));
    room.Wait(1);
    const auto heading = [&] { return Controller(alpha).rotation.y; };
    // Moves a finger sideways in ten steps, one per frame, and answers where it ended, so that the
    // next slide or the lift can go on from there.
    const auto slide = [&](int id, Vector2 from, float dx) {
        for (int frame = 0; frame < 10; ++frame) {
            from.x += dx;
            Finger(alpha, id, {{"x", from.x}, {"y", from.y}});
            room.Step();
        }
        return from;
    };

    const float before = heading();
    // The finger leaves the button and crosses 400 units of screen. Where it began decides, so the
    // view must not move at all.
    const Vector2 fromButton = slide(1, Finger(alpha, 1, {{"object", "Aim"}}), -40);
    EXPECT_NEAR(engine::DeltaAngle(before, heading()), 0.0f, 0.01f);
    Lift(alpha, 1, fromButton);
    room.Step(2);

    // Two fingers on the free part of the screen: the first one turns right, the second one is ignored until then.
    const Vector2 first = Finger(alpha, 2, {{"x", 700}, {"y", 500}});
    // Both fingers are down before either moves; the order of landing makes finger 2 the one that
    // looks.
    const Vector2 second = Finger(alpha, 3, {{"x", 700}, {"y", 300}});
    room.Step();
    const float start = heading();
    const Vector2 firstEnd = slide(2, first, 10);
    const Vector2 secondEnd = slide(3, second, -10);
    const float afterFirst = heading();
    EXPECT_GT(engine::DeltaAngle(start, afterFirst), 2.0f);
    // The second finger slid 100 units to the left meanwhile, as far as the first one did to the
    // right.
    EXPECT_NEAR(engine::DeltaAngle(afterFirst, heading()), 0.0f, 0.5f) << "the second finger took over too soon";
    Lift(alpha, 2, firstEnd);
    room.Step();
    // Finger 3 has been down all along. With the first one lifted it takes over without landing
    // anew, and its slide to the left turns the view left.
    slide(3, secondEnd, -10);
    EXPECT_LT(engine::DeltaAngle(afterFirst, heading()), -2.0f);
}

TEST_F(Touching, AutoFireShootsAnEnemyUnderTheCrosshairButNeverATeamMate) {
    const Fields autoFire = ProvingGround({{"raf", true}});
    Client& alpha = room.Start("Alpha", {"--empty", "--touch"});
    alpha.Join("Team1", autoFire);
    Client& charlie = room.Join("Charlie", "Team1");
    Client& bravo = room.Join("Bravo", "Team2");
    for (Client* player : {&alpha, &bravo, &charlie}) ASSERT_TRUE(WaitForClock(room, *player));
    // Lets the spawn protection pass, or Bravo could not be hurt later on.
    room.Wait(5.5);
    // Bravo waits far off to the side, so that Charlie alone stands before Alpha, six metres
    // ahead.
    bravo.Place(Standing(30, 30));
    alpha.Place(Standing(0, 0));
    charlie.Place(Standing(0, 6), 180);
    // A finger lowers the view from the head to the chest, and lifts.
    Vector2 look = Finger(alpha, 1, {{"x", 800}, {"y", 500}});
    for (int frame = 0; frame < 6; ++frame) {
        look.y -= 12;
        Finger(alpha, 1, {{"x", look.x}, {"y", look.y}});
        room.Step();
    }
    Lift(alpha, 1, look);
    // Time enough for a shot to be fired if a team mate counted as a target.
    room.Wait(1.5);
    EXPECT_EQ(LabelOf(alpha, "AmmoText"), "30") << "a team mate under the crosshair";

    charlie.Place(Standing(30, -30));
    // Not into the team mate's body, which would push him aside.
    room.Wait(0.5);
    bravo.Place(Standing(0, 6), 180);
    // Read from Alpha's copy of Bravo, who now stands where Charlie stood; no finger touches the
    // screen, so the shots are automatic.
    EXPECT_TRUE(room.WaitUntil([&] { return Health(alpha, bravo) < 100; }, 3));
    EXPECT_LT(std::stoi(LabelOf(alpha, "AmmoText")), 30);
    alpha.Screenshot("touch_auto_fire");
}

TEST_F(Touching, AutoFireNeverThrowsAGrenadeAndStabsOnlyWithinAKnifesReach) {
    constexpr int Knife = 2, Grenade = 3;
    Client& alpha = room.Start("Alpha", {"--empty", "--touch"});
    alpha.Join("Team1", ProvingGround({{"raf", true}}));
    Client& bravo = room.Join("Bravo", "Team2");
    for (Client* player : {&alpha, &bravo}) ASSERT_TRUE(WaitForClock(room, *player));
    room.Wait(5.5);
    alpha.Place(Standing(0, 0));
    const auto firesWithin = [&](double seconds) {
        // Looks after every frame, up to 90 times for 1.5 seconds, because a brief shot could fall
        // between two rarer looks.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            room.Step();
            if (alpha.One("kx_Gun").Get<bool>("isFiring")) return true;
        }
        return false;
    };
    struct Case {
        int gun;
        float distance;
        bool fires;
    };
    // The case that fires comes last because it kills Bravo, who could not serve as a target
    // afterwards.
    for (const Case& test : {Case{Grenade, 4, false}, Case{Knife, 6, false}, Case{Knife, 1.6f, true}}) {
        alpha.Do("equip", {{"gun", test.gun}});
        // The weapon is changed while nobody stands in front, so what happens next belongs to the
        // new weapon.
        room.Wait(1.5);
        bravo.Place(Standing(0, test.distance), 180);
        EXPECT_EQ(firesWithin(1.5), test.fires) << "gun " << test.gun << " at " << test.distance << " m";
        if (test.fires) break;
        // Clears the view before the next weapon is taken in hand.
        bravo.Place(Standing(30, 30));
        room.Wait(0.5);
    }
    EXPECT_TRUE(alpha.WaitToSee("KNIFE", 2)) << "the stab killed him";
}

TEST_F(Touching, TheCarrierPlantsTheBombByHoldingItsButton) {
    constexpr double PlantSeconds = 5;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround({{"rGm", "DM"}, {"rG", 1}}));
    Client& bravo = room.Start("Bravo", {"--empty", "--touch"});
    bravo.Join("Team2");
    // Planting needs both players in the game and a round that Bravo's own machine has set up.
    ASSERT_TRUE(room.WaitUntil([&] {
        return alpha.IsSpawned() && bravo.IsSpawned() && bravo.One("kx_Demolition").Get<bool>("InitializatedRound");
    }));
    room.Wait(1.5);
    bravo.Place(Standing(0, 30));
    room.Wait(0.4);
    bravo.Place(Standing(-16, -12));
    room.Wait(0.4);
    bravo.Screenshot("touch_plant_button");
    const Vector2 button = Finger(bravo, 1, {{"object", "PlantButton"}});
    // The finger rests on the button half a second longer than planting takes; it is lifted only
    // after that.
    room.Wait(PlantSeconds + 0.5);
    Lift(bravo, 1, button);
    // Read on Alpha's screen, so the news has to reach the other player and not just the one who
    // planted.
    EXPECT_TRUE(alpha.WaitToSee("BOMB HAS BEEN PLANTED IN A", 1));
}

}  // namespace
}  // namespace journey
