/*
 * Drives players by keyboard, mouse and gamepad and checks how they move, on their own machine and
 * on that of an opponent. The fixture brings the room and its helpers but no players, so each test
 * joins its own and waits until they may move. Most checks press a key, let a measured time pass
 * and compare position, state or camera height. Keys set with SetKey stay down until they are
 * released, so the steps of a test build on one another.
 */
#include "tests/journeys/player/duel.h"

namespace journey {
namespace {

using Moving = Duel;

TEST_F(Moving, MouseAndKeyboardWalkRunCrouchSlideJumpAndLook) {
    Client& alpha = Join("Alpha", "Team1");
    const Vector3 spawn = alpha.Position();
    alpha.Hold("W", 0.5);
    EXPECT_NEAR(alpha.Position().z, spawn.z, 0.01f) << "nobody moves during the countdown";
    WaitForFight({&alpha});
    // From z = -30 with yaw 0 he has 30 metres to the origin ahead of him for walking, running and
    // sliding.
    Stand(alpha, 0, -30);

    // Average speed in a straight line between two positions: 1.1 metres in 0.25 seconds give 4.4
    // metres per second.
    const auto pace = [&](double seconds = 1.0) {
        const Vector3 start = alpha.Position();
        room.Wait(seconds);
        return engine::Distance(alpha.Position(), start) / seconds;
    };
    const auto eyeHeight = [&] { return alpha.One("Camera", {{"object", "PlayerCamera"}}).position.y; };
    const float standingEye = eyeHeight();
    alpha.Screenshot("standing");

    alpha.SetKey("W", true);
    const double walk = pace();
    EXPECT_NEAR(walk, 4.4, 1.1);
    EXPECT_EQ(State(alpha), "Walking");
    EXPECT_GT(alpha.Heard("steps/"), 0);

    alpha.SetKey("LeftShift", true);
    const double run = pace();
    EXPECT_GT(run, walk + 2);
    alpha.Screenshot("running");

    alpha.SetKey("LeftControl", true);
    // W and LeftShift are still down, so LeftControl starts a slide here. It is short, hence the
    // brief measurement.
    EXPECT_GT(pace(0.25), run);
    EXPECT_EQ(State(alpha), "Sliding");
    alpha.Screenshot("sliding");
    room.Wait(0.6);
    // The slide is over and he creeps along crouched, slower than walking although LeftShift is
    // still held.
    EXPECT_LT(pace(), walk - 1);
    EXPECT_LT(eyeHeight(), standingEye - 0.4f);
    for (const char* key : {"W", "LeftShift", "LeftControl"}) alpha.SetKey(key, false);
    room.Wait(1.5);
    EXPECT_NEAR(eyeHeight(), standingEye, 0.03f);

    alpha.Press("Space");
    room.Wait(0.3);
    // After 0.3 seconds he is near the top of the jump; 0.6 seconds later he must have landed.
    EXPECT_NEAR(alpha.Position().y, StandingY + 1.1f, 0.2f);
    room.Wait(0.6);
    EXPECT_EQ(State(alpha), "Idle");

    const Vector3 before = alpha.Position();
    alpha.LookAt(before + Vector3(10, 3, 0));
    alpha.Hold("D", 0.5);
    EXPECT_LT(alpha.Position().z, before.z - 1.5f) << "facing +x, his right is -z";
}

TEST_F(Moving, TheMenuTakesTheKeysAndTheMouse) {
    Client& alpha = Join("Alpha", "Team1");
    WaitForFight({&alpha});
    // A snapshot from before the menu opens; the later calls to Controller fetch fresh ones to
    // compare with it.
    const SceneObject before = Controller(alpha);
    alpha.Press("Escape");
    alpha.Do("mouse", {{"dx", 200}});
    alpha.Hold("W", 0.5);
    EXPECT_LT(engine::Distance(Controller(alpha).position, before.position), 0.01f);
    EXPECT_EQ(Controller(alpha).rotation, before.rotation);
}

TEST_F(Moving, AReboundKeyWorksAlsoAfterARestart) {
    Client& alpha = Join("Alpha", "Team1");
    WaitForFight({&alpha});
    alpha.Press("Escape");
    room.Wait(1);
    alpha.ClickObject("KeysTab");
    alpha.ClickObject("Jump/Primary");
    alpha.Screenshot("rebinding");
    alpha.Press("Escape");
    EXPECT_TRUE(alpha.Shows("Space")) << "Escape ends only the capture, not the menu";

    alpha.ClickObject("Jump/Primary");
    alpha.Press("Mouse1");
    EXPECT_TRUE(alpha.WaitToSee("is already used for Aim"));
    alpha.Screenshot("rebinding_conflict");
    // Refusing the conflict leaves Mouse1 with Aim, and the capture is started anew for J.
    alpha.Click("No");
    alpha.ClickObject("Jump/Primary");
    alpha.Press("J");
    alpha.Screenshot("rebinding_unsaved");
    // The new key has to be applied before the menu closes, since the second half of the test
    // expects it after a restart.
    alpha.Click("Apply");
    alpha.Press("Escape");

    const auto jumpsWith = [&](const std::string& key) {
        // Gives an earlier jump time to end, or its height would count for this key.
        room.Wait(1.5);
        alpha.Press(key);
        room.Wait(0.2);
        return alpha.Position().y > StandingY + 0.5f;
    };
    EXPECT_FALSE(jumpsWith("Space"));
    EXPECT_TRUE(jumpsWith("J"));

    // The restart ends the match too, so he joins again and waits for the fight once more.
    alpha.Restart();
    alpha.Join("Team1", ProvingGround());
    WaitForFight({&alpha});
    EXPECT_FALSE(jumpsWith("Space"));
    EXPECT_TRUE(jumpsWith("J"));
}

TEST_F(Moving, AGamepadMovesLooksAndJumps) {
    Client& alpha = room.Launch("Alpha", {"--empty"});
    // The pad is connected before he joins the match.
    alpha.Do("pad", {{"connect", true}});
    alpha.Join("Team1", ProvingGround());
    WaitForFight({&alpha});
    Stand(alpha, 0, 0);

    alpha.Do("pad", {{"axis", "LeftY"}, {"value", 1}});
    room.Wait(1);
    EXPECT_GT(alpha.Position().z, 3.0f);
    // The left stick is still pushed forward, so he turns while walking, and later jumps while
    // doing both.
    alpha.Do("pad", {{"axis", "RightX"}, {"value", 1}});
    room.Wait(0.5);
    EXPECT_NEAR(Controller(alpha).rotation.y, 90.0f, 15.0f);
    alpha.Press("JoystickButton0");
    room.Wait(0.2);
    EXPECT_GT(alpha.Position().y, StandingY + 0.5f);
}

TEST_F(Moving, TwoPlayersSeeEachOtherMoveSmoothlyCrouchAimAndReload) {
    Client& alpha = Join("Alpha", "Team1");
    Client& bravo = Join("Bravo", "Team2");
    WaitForFight({&alpha, &bravo});
    // Alpha walks along +x and passes in front of Bravo, who looks along +z from four metres to
    // the side.
    Stand(alpha, -5, 0, 90);
    Stand(bravo, 1, -4);
    const auto copy = [&] { return Seen(bravo, alpha, "kx_PlayerNetwork"); };

    alpha.SetKey("W", true);
    room.Wait(0.6);
    // The way he covers in one of 60 frames per second: at 4.4 metres per second about 0.073
    // metres.
    const float stride = Controller(alpha).Get<Vector3>("Velocity").x / 60;
    for (int frame = 0; frame < 45; ++frame) {
        const float before = copy().position.x;
        room.Step();
        // The copy must advance in each single frame, by 0.037 to 0.11 metres in that example. One
        // that jumped whenever news arrived would stand still in between and fail.
        EXPECT_NEAR(copy().position.x - before, stride, stride * 0.5f) << "frame " << frame;
    }
    // While he walks the copy may trail behind; once he has stopped it must settle within two
    // centimetres.
    EXPECT_LT(engine::Distance(copy().position, alpha.Position()), 1.2f);
    bravo.Screenshot("sees_walking");
    alpha.SetKey("W", false);
    alpha.Face(bravo);
    room.Wait(0.8);
    EXPECT_LT(engine::Distance(copy().position, alpha.Position()), 0.02f);
    EXPECT_NEAR(copy().rotation.y, Controller(alpha).rotation.y, 1.0f);

    const auto shows = [&](const char* field, const char* value) {
        // Field and value are captured by value because these parameters are gone when the
        // returned check runs.
        return [&, field, value] { return copy().Get<std::string>(field) == value; };
    };
    const auto headHeight = [&] {
        return bravo.One("kx_BodyPart", {{"under", "Alpha"}, {"object", "Head"}}).position.y;
    };
    const float standing = headHeight();
    alpha.SetKey("C", true);
    EXPECT_TRUE(room.WaitUntil([&] { return headHeight() < standing - 0.3f; }, 1));
    bravo.Screenshot("sees_crouching");
    alpha.SetKey("C", false);
    EXPECT_TRUE(alpha.HoldUntil("Mouse1", shows("FPState", "Aiming"), 1));
    // He was facing Bravo, so he turns to the sky before firing. The burst uses up rounds before R
    // asks for a reload.
    alpha.LookAt({0, 30, 30});
    alpha.Hold("Mouse0", 0.3);
    EXPECT_TRUE(alpha.HoldUntil("R", shows("FPState", "Reloading"), 1));
}

}  // namespace
}  // namespace journey
