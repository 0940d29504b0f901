/*
 * Feeds raw device events into the queue and reads back the state a game sees. Queued events take
 * effect when the world steps, so the tests queue first, then step, then read. Key edges, mouse
 * motion and typed text last for one frame, while held keys, resting fingers and the screen size
 * carry over to the next.
 */
#include "engine/input/input.h"

#include "engine/input/input_queue.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/cursor.h"
#include "engine/platform/screen.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class InputTest : public support::WorldTest {
protected:
    /// Starts a frame and describes the key: D went down, H held, U came up.
    std::string NextFrame(KeyCode key) {
        // The step has to come first, as it brings in whatever was queued since the last frame.
        Step();
        return std::string(Input::GetKeyDown(key) ? "D" : "") + (Input::GetKey(key) ? "H" : "") +
               (Input::GetKeyUp(key) ? "U" : "");
    }
};

TEST_F(InputTest, AKeyGoesDownIsHeldRepeatsAndComesUp) {
    InputQueue::Key(KeyCode::W, true);
    // Nothing has stepped yet, so the queued press must not show.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(NextFrame(KeyCode::W), "DH");
    EXPECT_EQ(NextFrame(KeyCode::W), "H");
    EXPECT_FALSE(Input::GetKeyRepeat(KeyCode::W));
    // A second press without a release between them is a repeat: the key stays held and does not
    // go down again.
    InputQueue::Key(KeyCode::W, true);
    EXPECT_EQ(NextFrame(KeyCode::W), "H");
    EXPECT_TRUE(Input::GetKeyRepeat(KeyCode::W));
    InputQueue::ReleaseAll();
    EXPECT_EQ(NextFrame(KeyCode::W), "U");
    EXPECT_EQ(NextFrame(KeyCode::W), "");
    // A key code outside the enum must read as not pressed rather than index out of range.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-7)));
}

TEST_F(InputTest, AClickShorterThanAFrameIsNotLost) {
    InputQueue::Key(KeyCode::Mouse0, true);
    InputQueue::Key(KeyCode::Mouse0, false);
    // Both events arrive in one frame, but the release is kept for the next, so a game that polls
    // once a frame still sees the press.
    EXPECT_EQ(NextFrame(KeyCode::Mouse0), "DH");
    EXPECT_EQ(NextFrame(KeyCode::Mouse0), "U");
}

TEST_F(InputTest, TriggersRestAtZeroAndReachExactlyOne) {
    // Raw values near either end snap to it, so 0.05 reads as exactly 0 and 0.95 as exactly 1.
    for (const auto& [raw, expected] : {std::pair{0.05f, 0.0f}, {0.95f, 1.0f}, {0.0f, 0.0f}}) {
        const float before = Input::GetAxis("RT");
        InputQueue::Pad(PadAxis::RightTrigger, raw);
        Step();
        EXPECT_EQ(Input::GetAxis("RT"), expected);
        EXPECT_EQ(Input::GetPreviousAxis("RT"), before);
    }
    EXPECT_THROW(Input::GetAxis("Throttle"), std::invalid_argument);
}

TEST_F(InputTest, AGrabbedMouseReportsMotionForOneFrameAndKeepsItsPlace) {
    InputQueue::MousePosition({100, 50});
    Cursor::SetLocked(true);
    InputQueue::MouseMove({15, 0});
    InputQueue::MouseMove({5, 0});
    Step();
    // The two moves of one frame add up, 15 + 5 = 20, while the position stays where it was before
    // the lock.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 20 * Input::MouseAxisPerPixel);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(100, 50));
    Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, FingersKeepTheirIdsAndHaveAnEndedFrame) {
    InputQueue::Finger(900, {10, 10}, true);
    InputQueue::Finger(901, {50, 50}, true);
    // Finger 900 comes and goes within one frame. It still gets a Began frame and then an Ended
    // one before it leaves the list.
    InputQueue::Finger(900, {10, 10}, false);
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);

    InputQueue::Finger(901, {60, 50}, true);
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[1].delta, glm::vec2(10, 0));

    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The second finger keeps id 1 although it now sits at index 0, so ids and not indices
    // identify a finger.
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WithoutCaptureTheMouseIsOneFingerAndIsNeverGrabbed) {
    MouseCapture::SetEnabled(false);
    Cursor::SetLocked(true);
    InputQueue::MousePosition({30, 40});
    InputQueue::Key(KeyCode::Mouse0, true);
    // The press becomes a touch here, so the button itself reports nothing.
    EXPECT_EQ(NextFrame(KeyCode::Mouse0), "");
    EXPECT_FALSE(Cursor::IsGrabbed());

    InputQueue::MouseMove({5, 0});
    InputQueue::Key(KeyCode::Mouse0, false);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Relative motion moves the finger from x = 30 to 35, and its last position is still reported
    // in the frame it ends.
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(35, 40));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, TextAndResizesArriveWithTheNextFrame) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    InputQueue::Text("añ\n");
    InputQueue::Resize(800, 600);
    EXPECT_EQ(Screen::Width(), width);
    Step();
    // The line break is dropped: the text holds printable characters only.
    EXPECT_EQ(Input::Text(), "añ");
    EXPECT_EQ(Screen::Size(), glm::vec2(800, 600));

    // The screen is reached through static calls, so its old size is put back for whatever runs
    // next.
    InputQueue::Resize(width, height);
    Step();
    EXPECT_EQ(Input::Text(), "");
}

}  // namespace
}  // namespace engine
