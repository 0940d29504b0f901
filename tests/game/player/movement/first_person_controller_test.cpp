/*
 * Steers the local player over the obstacle course with queued keys and checks speed, stance, fall
 * damage, climbing, footsteps and the on-screen stick. Rules and preferences go in before Play,
 * which opens the level and returns once he can move. Place then picks a spot, its x choosing the
 * lane, and he faces +z, so progress is read from z. A held key stays down until the test releases
 * it, and several tests rely on that across many steps.
 */
#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/player/touch/joystick.h"
#include "tests/game/player/local_player_test.h"

namespace {

class Movement : public LocalPlayerTest {
protected:
    /// Metres along the lane during one second.
    float Pace() {
        // Over one second the distance equals the speed in metres per second. The caller must
        // already be giving a movement input.
        const float start = Position().z;
        Wait(1.0);
        return Position().z - start;
    }
    // Measured relative to the parent, so stance changes it but the height of the ground does not.
    static float EyeHeight() { return Controller().CameraRoot->LocalPosition().y; }
};

TEST_F(Movement, AWeaponsWeightNeverTakesTheSpeedOutOfItsRange) {
    Play();
    Hold(KeyCode::W);
    // A weight of 1 takes 1 off the walking speed, while 50 and -50 would overshoot the range and
    // stop at its ends, 2 and 12.
    for (const auto& [weight, expected] :
         {std::pair{1.0f, Controller().WalkSpeed - 1.0f}, {50.0f, 2.0f}, {-50.0f, 12.0f}}) {
        Controller().WeaponWeight = weight;
        Step(3);
        EXPECT_NEAR(Pace(), expected, 0.3f);
    }
}

TEST_F(Movement, LevelRulesScaleRunningAndGravityOnceHoweverOftenHeIsEnabled) {
    DefineRule(Rule::RunSpeed, 1.25f);
    DefineRule(Rule::Gravity, 0.5f);
    Play();
    const float runSpeed = Controller().runSpeed;
    // Enabling again repeats the setup. Scaling the already scaled value would give 1.25 * 1.25 =
    // 1.5625 times the template's speed.
    Controller().SetEnabled(false);
    Controller().SetEnabled(true);
    EXPECT_EQ(Controller().runSpeed, runSpeed);
    const auto original = engine::FindTemplate("Player1")->GetComponent<kx_FirstPersonController>();
    EXPECT_FLOAT_EQ(runSpeed, original->runSpeed * 1.25f);
    EXPECT_FLOAT_EQ(engine::Physics::Gravity().y, -9.81f * 0.5f);
}

TEST_F(Movement, ASlideIsRefusedIntoAWallAndRightAfterAnother) {
    Play();
    // The state is read two steps after the press, before the waits let a slide run out. The
    // release at the end lets him get up for the next call.
    const auto crouchFromARun = [&] {
        Hold(KeyCode::C);
        Step(2);
        const PlayerState state = Controller().State;
        Wait(0.8);
        Hold(KeyCode::C, false);
        Wait(0.2);
        return state;
    };
    Hold(KeyCode::W);
    Hold(KeyCode::LeftShift);
    Wait(0.3);
    EXPECT_EQ(crouchFromARun(), PlayerState::Sliding);
    // This press comes about one second after the first, too soon for another slide, so he just
    // crouches.
    EXPECT_EQ(crouchFromARun(), PlayerState::Crouching);

    Place({10, 0, 0});
    // The run-up brings him close to the wall and puts more time between this press and the slide,
    // leaving the wall as the reason for the refusal.
    ASSERT_TRUE(WaitUntil([] { return Position().z > 4.3f; }));
    EXPECT_EQ(crouchFromARun(), PlayerState::Crouching);
}

TEST_F(Movement, HeStaysDownUnderALowRoofAndHisEyesRiseEvenIfHeRunsOff) {
    Play();
    const float standing = EyeHeight();
    Place({20, 0, 0});
    Hold(KeyCode::C);
    Step(3);
    Hold(KeyCode::W);
    ASSERT_TRUE(WaitUntil([] { return Position().z > 3.0f; }));
    // Letting go of crouch under the roof must not stand him up: 0.4 seconds later he is still
    // crouching, even with run held.
    Hold(KeyCode::C, false);
    Hold(KeyCode::LeftShift);
    Wait(0.4);
    EXPECT_EQ(Controller().State, PlayerState::Crouching);
    Wait(3.0);
    EXPECT_EQ(Controller().State, PlayerState::Running);
    // He went from crouching straight to running, and the eyes must still return to the height
    // measured before the crouch.
    EXPECT_NEAR(EyeHeight(), standing, 0.01f);
}

TEST_F(Movement, FallsHurtByTheirHeightButNotAfterAJumpPad) {
    Play();
    const auto damageOf = [&](const std::function<void()>& launch) {
        Health().health = 100.0f;
        launch();
        // These steps get him off the ground first; otherwise the wait could end at once on the
        // ground he started from.
        Step(4);
        EXPECT_TRUE(WaitForLanding());
        return 100.0f - Health().health;
    };
    EXPECT_EQ(damageOf([&] { Tap(KeyCode::Space); }), 0.0f);
    // A drop of exactly the safe distance still costs nothing.
    EXPECT_EQ(damageOf([&] { Place({0, Controller().SafeFallDistance, 0}); }), 0.0f);
    EXPECT_NEAR(damageOf([&] { Place({0, 9, 0}); }), 60.0f, 2.0f);
    EXPECT_EQ(damageOf([&] { Controller().PlatformJump(20.0f, engine::Axis::Up); }), 0.0f);
    EXPECT_GT(damageOf([&] { Place({0, 6, 0}); }), 0.0f) << "the pad protects only once";
    // This flag is separate from the network's offline mode that Play turns on. With it, the 9
    // metre drop that cost about 60 is free.
    kx_GameData::Instance()->offlineMode = true;
    EXPECT_EQ(damageOf([&] { Place({0, 9, 0}); }), 0.0f);
}

TEST_F(Movement, ALadderLeadsUpAndDownAndTheWayDownIsNoFall) {
    Play();
    Place({-10, 0, 0});
    Hold(KeyCode::W);
    ASSERT_TRUE(WaitUntil([] { return Controller().State == PlayerState::Climbing; }));
    // Being grounded is not enough, since he also stands on the ground below; z beyond 5 places
    // him past the top of the ladder.
    ASSERT_TRUE(WaitUntil([] { return Controller().isGrounded() && Position().z > 5.0f; }));
    EXPECT_NEAR(Position().y, 9.0f, 0.1f);

    Hold(KeyCode::W, false);
    Wait(1.5);
    Hold(KeyCode::S);
    ASSERT_TRUE(WaitUntil([] { return Controller().State == PlayerState::Climbing; }));
    ASSERT_TRUE(WaitUntil([] { return Controller().isGrounded() && Position().z < 2.0f; }));
    // A plain 9 metre fall takes about 60 health, so full health shows that the climb down was not
    // counted as one.
    EXPECT_EQ(Health().health, 100.0f);
}

TEST_F(Movement, ASteepSlopeBelowZeroPushesHimDownNeverUp) {
    Play();
    Place({70, -28, 0});
    const float start = Position().y;
    Hold(KeyCode::W);
    // The wait is expected to time out: for a whole second he must not rise 0.1 above the start,
    // and by then he must be over 3 metres lower.
    EXPECT_FALSE(WaitUntil([&] { return Position().y > start + 0.1f; }, 1.0));
    EXPECT_LT(Position().y, start - 3.0f);
}

TEST_F(Movement, AKnockedPlayerStaysKnockedOnLandingAndCannotJump) {
    Play();
    Place({0, 2, 0});
    // Knocked while still in the air, so the landing that follows has a chance to overwrite the
    // state.
    Controller().OnKnocked(true);
    ASSERT_TRUE(WaitForLanding());
    Hold(KeyCode::W);
    Hold(KeyCode::LeftShift);
    Tap(KeyCode::Space);
    EXPECT_TRUE(Controller().isGrounded());
    EXPECT_EQ(Controller().State, PlayerState::Knocked);
}

TEST_F(Movement, StepsSoundLikeTheGroundAndNeverRepeatAClip) {
    Play();
    Place({30, 0.1f, 1});
    Hold(KeyCode::W);
    Wait(3.0);
    std::vector<std::string> steps;
    for (const auto& sound : engine::AudioListener::RecentSounds()) {
        if (sound.clip.starts_with("steps/")) steps.push_back(sound.clip);
    }
    // The two checks below would also pass on an empty list, so enough steps must have been heard
    // first.
    EXPECT_GE(steps.size(), 5u);
    EXPECT_THAT(steps, testing::Each(testing::HasSubstr("metal")));
    EXPECT_EQ(std::ranges::adjacent_find(steps), steps.end());
}

TEST_F(Movement, OnTheOnScreenControlsTheStickFirstFoundStartsFromTheMiddle) {
    // Turning mouse capture off selects the on-screen controls for this test, and it is stored
    // before Play starts the player.
    PropertiesKeys::SetBoolPrefs(PropertiesKeys::GetKey(PropertiesKeys::UserSettings::MouseCapture), false);
    Play();
    // A stick that comes with a push already on it, as one held while the controls were hidden.
    engine::Destroy(kx_Joystick::Instance()->Self());
    const auto stick = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Stick
    components: {RectTransform: {size: 200}, Image: {}, kx_Joystick: {StickRect: Knob}}
    children: [{name: Knob, components: {RectTransform: {size: 80}, Image: {}}}]
)")
                           ->GetComponentInChildren<kx_Joystick>();
    // The push and the knob offset are written directly, with no finger behind them, so only the
    // controller's first use of the stick can clear them.
    stick->InputVector = {0.0f, 0.0f, 1.0f};
    stick->StickRect->position = {0.0f, 50.0f};
    const float start = Position().z;
    Step(3);
    EXPECT_EQ(stick->InputVector, Vector3(0.0f));
    EXPECT_EQ(stick->StickRect->position, Vector2(0.0f));
    EXPECT_NEAR(Position().z, start, 0.01f);

    // Only the first finding: a push after it walks him.
    stick->InputVector = {0.0f, 0.0f, 0.6f};
    EXPECT_GT(Pace(), 1.0f);
    EXPECT_EQ(stick->InputVector, Vector3(0.0f, 0.0f, 0.6f));
}

}  // namespace
