/*
 * Checks the cursor that a gamepad moves over the user interface: its motion by the stick, its
 * presses with button A, and when it appears or goes away. The fixture connects a pad and waits
 * for the cursor to come up; the tests then queue stick and button input, step frames and look at
 * the cursor, the toggle and the current selection. The navigation tests use a plain world instead
 * and bring up the cursor themselves.
 */
#include "game/player/input/game_pad_pointer.h"
#include "engine/input/input_queue.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"
#include "game/player/input/input.h"
#include "game/player/input/input_data.h"
#include "tests/support/world_test.h"

namespace {

using engine::InputQueue;
using engine::PadAxis;
using KRTA::InputManager::kx_GamePadPointer;
using KRTA::InputManager::kx_GamePadPointerModule;
using KRTA::InputManager::kx_InputData;

/// A screen with one toggle, and a gamepad whose layout asks for the cursor.
class GamePadCursor : public support::WorldTest {
protected:
    void SetUp() override {
        Spawn(R"(
components: {Canvas: {}}
children:
  - {name: Option, use: widgets/toggle, with: {text: Option, anchor: Center, size: [200, 40], position: [0, 200]}})");
        InputQueue::PadConnected("Pad");
        // The order matters: the pad must be connected before the layout is chosen, and the check
        // for the cursor follows that choice. The cursor can be looked up after one more frame.
        kx_Input::Initialize();
        kx_Input::CheckGamePadRequired();
        Step();
        cursor = kx_GamePadPointer::Instance();
        ASSERT_TRUE(cursor);
    }
    engine::RectTransform& Rect() { return engine::RectTransform::Of(cursor->Self()); }
    void Push(float x, float y) {
        InputQueue::Pad(PadAxis::LeftX, x);
        InputQueue::Pad(PadAxis::LeftY, y);
    }
    // Down and up each get a frame of their own, so a press lasts two frames.
    void PressA() {
        for (const bool down : {true, false}) {
            InputQueue::Key(engine::KeyCode::JoystickButton0, down);
            Step();
        }
    }

    Ref<kx_GamePadPointer> cursor;
};

TEST_F(GamePadCursor, MovesByTheStickAveragedOverItsFramesAndStaysOnTheScreen) {
    const float step = cursor->Resposiveness;
    ASSERT_EQ(cursor->smoothing, 2);
    Push(1, 0);
    const float start = Rect().position.x;
    Step();
    // With a smoothing of 2 the first frame averages 0 and 1, which gives half a step; the second
    // averages 1 and 1 and adds a whole one, 1.5 in all.
    EXPECT_FLOAT_EQ(Rect().position.x - start, step / 2) << "half the first frame";
    Step();
    EXPECT_FLOAT_EQ(Rect().position.x - start, step * 1.5f);

    // Beyond the right edge: put back at the edge, and no farther in that frame.
    Rect().position.x += 5000;
    Step();
    const float width = engine::Screen::Size().x;
    EXPECT_NEAR(cursor->Position().x, 0.99f * width, 0.5f);
    Step();
    EXPECT_GT(cursor->Position().x, 0.99f * width) << "moving on in the next frame";

    cursor->SetActive(false);
    const float still = Rect().position.x;
    // The stick is still pushed, so only the switched-off cursor can explain that nothing moves.
    Step(3);
    EXPECT_EQ(Rect().position.x, still);
    EXPECT_FALSE(cursor->UIObject->ActiveSelf());
}

TEST_F(GamePadCursor, ButtonAPressesWhatIsUnderItAndOnEmptySpaceClearsTheSelection) {
    const auto option = engine::FindObject("Option")->GetComponent<engine::Toggle>();
    Push(0, 1);
    ASSERT_TRUE(WaitUntil(
        [&] {
            const Ref<Object> under = engine::Ui::Raycast(cursor->Position());
            // The ray may hit a child of the toggle, such as its label, so descent is tested and
            // not identity.
            return under && under->IsChildOf(option->Self());
        },
        2));
    Push(0, 0);
    // Two frames empty the average of the last push, so the cursor rests before the press.
    Step(2);
    PressA();
    EXPECT_TRUE(option->isOn);
    EXPECT_TRUE(engine::Ui::Selected());

    Push(0, -1);
    ASSERT_TRUE(WaitUntil([&] { return !engine::Ui::Raycast(cursor->Position()); }, 2));
    PressA();
    EXPECT_FALSE(engine::Ui::Selected());
    EXPECT_TRUE(option->isOn);
}

TEST_F(GamePadCursor, PressesCloseTogetherCountAsOneMultipleClick) {
    const auto module = kx_GamePadPointerModule::Instance();
    ASSERT_TRUE(module);
    const auto clicks = [&] { return module->PointerState().State().clickCount; };
    PressA();
    EXPECT_EQ(clicks(), 1);
    // The press before took two frames of 1/60 second, so the two downs lie 0.4 seconds apart and
    // count together; the later pause of 0.6 starts a new count.
    Wait(0.4 - 2.0 / 60);
    PressA();
    EXPECT_EQ(clicks(), 2);
    Wait(0.6);
    PressA();
    EXPECT_EQ(clicks(), 1);
}

using GamePadNavigation = support::WorldTest;

TEST_F(GamePadNavigation, WhenItIsOffNeitherTheCursorNorItsModuleStays) {
    const auto data = kx_InputData::Instance();
    data->useGamePadNavigation = false;
    const Ref<Object> module = engine::Instantiate(data->GamePadInputModule);
    const Ref<Object> cursor = engine::Instantiate(data->GamePadPointerPrefab);
    Step(2);
    // The flag sits on the shared instance, so it is put back before the checks.
    data->useGamePadNavigation = true;
    EXPECT_FALSE(module->ActiveSelf());
    // The search must include inactive objects, or it would miss the very cursor that has been
    // switched off.
    EXPECT_FALSE(
        cursor->GetComponentInChildren<kx_GamePadPointer>(engine::Inactive::Include)->Self().ActiveInHierarchy());
}

TEST_F(GamePadNavigation, TheForcedControllerLayoutHasACursorAndTurningItOffGivesTheMouseBack) {
    const auto option = Spawn(R"(
components: {Canvas: {}}
children: [{name: Option, use: widgets/toggle, with: {text: Option, anchor: Center, size: [200, 40]}}])")
                            ->GetComponentInChildren<engine::Toggle>();
    kx_Input::ForceController();
    Step();
    EXPECT_TRUE(kx_Input::isGamePad());
    const auto cursor = kx_GamePadPointer::Instance();
    ASSERT_TRUE(cursor);

    // No pad is connected here, so initializing again ends the forced layout, and the mouse can
    // click the toggle in the middle of the screen.
    kx_Input::Initialize();
    InputQueue::MousePosition(engine::Screen::Size() / 2.0f);
    Step();
    for (const bool down : {true, false}) {
        InputQueue::Key(engine::KeyCode::Mouse0, down);
        Step();
    }
    EXPECT_TRUE(option->isOn);
    EXPECT_FALSE(cursor->UIObject->ActiveSelf());
}

}  // namespace
