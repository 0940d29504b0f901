/*
 * Plays the game through a simulated pad, from the menus to a match and the weapon customizer.
 * Press closes a loop: it asks where a widget lies, compares that with the cursor, sets the stick
 * by the gap and steps a frame, until it can push button A. The tests chain such presses and wait
 * for the screen that each should open. They also check that the cursor is there for menus and
 * gone while the player is in play.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

using engine::Vector2;

/// Games played with a gamepad alone: the stick moves the menus' cursor and button A presses what lies under it.
class GamePad : public testing::Test {
protected:
    static constexpr int ButtonA = 0, ButtonStart = 7;

    /// A game that finds the pad already there when its first screen opens.
    Client& StartWithPad(const std::string& name) {
        // The order matters: the pad is connected and the setting made before Login loads, so the
        // first screen opens with both in place. DirectToMap makes a created room go straight to
        // its map instead of the waiting room.
        Client& player = room.Start(name, {"--empty"});
        player.Do("pad", {{"connect", "Gamepad"}});
        player.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
        player.Do("load", {{"scene", "Login"}});
        return player;
    }
    // In the same screen pixels as the point that "locate" returns, so that Press can subtract one
    // from the other.
    static Vector2 Cursor(Client& player) { return player.One("kx_GamePadPointerModule").Get<Vector2>("screenPos"); }
    /// Holds the left stick so, in the stick's own terms: 0 is at rest and 1 all the way.
    static void Stick(Client& player, Vector2 amount) {
        // The pad's dead zone and the end of its travel, as the game reads it.
        constexpr float Rest = 0.18f, Full = 0.92f;
        // Maps the amount onto the range between dead zone and full travel: 0.5 becomes 0.18 +
        // 0.74 * 0.5 = 0.55, and -1 becomes -0.92. Zero is kept apart, as the formula would turn
        // it into 0.18. Both axes are sent each time, so a call replaces the whole position of the
        // stick.
        for (const auto& [axis, value] : {std::pair{"LeftX", amount.x}, {"LeftY", amount.y}}) {
            const float raw = value == 0.0f ? 0.0f : std::copysign(Rest + (Full - Rest) * std::abs(value), value);
            player.Do("pad", {{"axis", axis}, {"value", raw}});
        }
    }
    /// Steers the cursor onto the widget with the stick and presses A there.
    void Press(Client& player, const Field& widget) {
        // In pixels. From 80 inwards the stick is eased off, so that the cursor does not shoot
        // past a target only 4 pixels wide to each side.
        constexpr float CloseEnough = 4, SlowDownPixels = 80;
        // At most 900 frames, which is 15 seconds at 60 frames a second.
        for (int frame = 0; frame < 900; ++frame) {
            // Try, because the widget may not be there yet while a screen opens. The loop then
            // steps a frame and asks again, so Press also waits for its widget. Asking every frame
            // follows a widget that moves.
            const Node located = player.Try("locate", {widget});
            if (located["ok"].AsBool()) {
                const Vector2 gap = engine::Read<Vector2>(located["point"]) - Cursor(player);
                if (engine::Length(gap) < CloseEnough) {
                    // Lets the cursor come to rest before A goes down.
                    Stick(player, Vector2(0.0f));
                    room.Step(3);
                    break;
                }
                // Each axis is limited on its own: a gap of (200, -40) gives (1, -0.5).
                Stick(player, glm::clamp(gap / SlowDownPixels, -1.0f, 1.0f));
            }
            room.Step();
        }
        Button(player, ButtonA);
    }
    void Button(Client& player, int button) {
        // Press and release each last two frames, so that the game can see them as separate
        // states.
        for (const bool down : {true, false}) {
            player.Do("pad", {{"button", button}, {"down", down}});
            room.Step(2);
        }
    }

    Journey room;
};

TEST_F(GamePad, TheCursorWorksTheMenusAndAMatchIsPlayedAndLeft) {
    Client& alpha = StartWithPad("Alpha");
    ASSERT_TRUE(alpha.WaitToSee("PLAY AS GUEST"));
    alpha.Screenshot("gamepad_login");
    Press(alpha, {"text", "Play as guest"});
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR NAME", 20));
    room.Wait(1);
    Press(alpha, {"text", "Continue"});
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    // A screen of its own has the cursor too.
    Press(alpha, {"object", "ToLoadout"});
    ASSERT_TRUE(alpha.WaitForScene("ClassCustomizer"));
    room.Wait(1);
    Press(alpha, {"object", "ClassRecon"});
    EXPECT_TRUE(alpha.WaitToSee("RECON CLASS", 1));
    Press(alpha, {"object", "Back"});
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    Press(alpha, {"object", "ToCreate"});
    Press(alpha, {"object", "CreateRoomButton"});
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    ASSERT_TRUE(alpha.WaitToSee("JOIN"));
    alpha.Screenshot("gamepad_team_choice");
    Press(alpha, {"text", "Join"});
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
    ASSERT_TRUE(WaitForClock(room, alpha));
    EXPECT_FALSE(alpha.One("kx_GamePadPointer").Get<bool>("isActive")) << "no cursor while he plays";

    // The stick that moved the cursor now moves the player, and the trigger fires. Both are held
    // together for 0.6 seconds and then let go, or he would walk and shoot on.
    const Vector3 start = alpha.Position();
    Stick(alpha, {0, 1});
    alpha.Do("pad", {{"axis", "RightTrigger"}, {"value", 1}});
    room.Wait(0.6);
    Stick(alpha, {0, 0});
    alpha.Do("pad", {{"axis", "RightTrigger"}, {"value", 0}});
    EXPECT_GT(engine::Length(alpha.Position() - start), 1.5f);
    // Fewer than 30 rounds on the display means that the trigger fired.
    EXPECT_LT(std::stoi(LabelOf(alpha, "AmmoText")), 30);

    Button(alpha, ButtonStart);
    EXPECT_TRUE(alpha.One("kx_GamePadPointer").Get<bool>("isActive"));
    alpha.Screenshot("gamepad_pause");
    // Leaving takes two presses, the second to confirm.
    Press(alpha, {"text", "Leave match"});
    Press(alpha, {"text", "Leave"});
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    EXPECT_TRUE(alpha.WaitToSee("ROOMS"));
}

TEST_F(GamePad, TheCursorChoosesTheOperatorAtEachSpawnIntoATeamAndGoesOnceHePlays) {
    Client& alpha = room.Start("Alpha", {"--empty"});
    // Connected before the room is joined, so the cursor is ready for the team choice. This test
    // joins directly and has no need of the login screen.
    alpha.Do("pad", {{"connect", "Gamepad"}});
    alpha.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
    // InMatch makes the game ask for an operator after a team is chosen, which holds back the
    // spawn until one is pressed.
    alpha.Do("set", {{"asset", "PlayerSelector"}, {"field", "PlayerSelectorMode"}, {"value", "InMatch"}});
    // "None" leaves the team open, so that the buttons for joining one come up.
    alpha.Join("None", ProvingGround({{"rGm", "TDM"}}));
    room.Wait(2.5);
    Press(alpha, {"object", "JoinTeam1"});
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    EXPECT_TRUE(alpha.One("kx_GamePadPointer").Get<bool>("isActive"));
    Press(alpha, {"object", "Frost"});
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    EXPECT_FALSE(alpha.One("kx_GamePadPointer").Get<bool>("isActive")) << "no cursor while he plays";

    ASSERT_TRUE(WaitForClock(room, alpha));
    Button(alpha, ButtonStart);
    Press(alpha, {"text", "Scoreboard"});
    Press(alpha, {"text", "Change team"});
    Press(alpha, {"object", "SwitchToTeam2"});
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR OPERATOR"));
    EXPECT_TRUE(alpha.One("kx_GamePadPointer").Get<bool>("isActive")) << "the new team's operators are chosen too";
    Press(alpha, {"object", "Jackal"});
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 5));
    EXPECT_FALSE(alpha.One("kx_GamePadPointer").Get<bool>("isActive"));
}

TEST_F(GamePad, TheCursorPressesTheButtonsOnTheCustomizersWeapon) {
    Client& alpha = room.Start("Alpha", {"--empty"});
    alpha.Do("pad", {{"connect", "Gamepad"}});
    alpha.Do("load", {{"scene", "Customizer"}});
    room.Wait(1);
    // The buttons on the weapon are used after this one has been pressed and its effect has had a
    // second to finish.
    Press(alpha, {"object", "SeparateButton"});
    room.Wait(1);
    Press(alpha, {"object", "RifleStand/Body/Buttons/Optics"});
    room.Wait(1);
    Press(alpha, {"text", "Scope"});
    // Choosing Scope under Optics has to put 2 into the second entry of the active customizer's
    // list.
    EXPECT_EQ(alpha.One("kx_Customizer", {{"active", true}}).Get<std::vector<int>>("AttachmentsIDs")[1], 2);
}

}  // namespace
}  // namespace journey
