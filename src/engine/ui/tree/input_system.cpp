#include "engine/ui/tree/input_system.h"

#include "engine/input/input.h"
#include "engine/input/mouse_capture.h"
#include "engine/platform/cursor.h"
#include "engine/ui/dialog.h"
#include "engine/ui/input_field.h"

namespace engine::ui {

REGISTER_SYSTEM(InputSystem);

void InputSystem::Run(Phase phase) {
    if (phase != Phase::UiInput) return;
    // Before the focused field and the game hear it, so that one press closes one dialog and does nothing else.
    if (Input::GetKeyDown(KeyCode::Escape) && Dialog::CancelTopmost()) Input::Use(KeyCode::Escape);
    if (const Ref<InputField> field = selected ? selected->GetComponent<InputField>() : nullptr) {
        Guarded("typing", [&] { field->ProcessKeys(); });
    }
    served_ = false;
    if (modules.empty()) {
        ProcessMouseAndTouch();
    } else {
        Guarded("a pointer module", [&] { modules.back()->Process(); });
    }
    if (!served_) LeaveAll();
}

void InputSystem::ProcessMouseAndTouch() {
    served_ = true;
    ProcessMouse();
    ProcessTouches();
}

void InputSystem::ProcessMouse() {
    if (Cursor::IsGrabbed()) return mouse_.Leave();
    const bool down = Input::GetKeyDown(KeyCode::Mouse0);
    const bool up = mouse_.IsPressed() && (down || !Input::GetKey(KeyCode::Mouse0));
    const bool scrolled = Input::ScrollDelta() != Vector2(0.0f);
    // While the mouse stands in for a finger only its wheel is served here.
    const bool hovers = MouseCapture::IsEnabled();
    // What lies under a resting mouse may change, but only a window shows that.
    const bool moved = Input::MousePosition() != mouse_.State().position || Options().window;

    if (down || up || scrolled || (hovers && moved)) mouse_.MoveTo(Input::MousePosition());
    if (up) mouse_.Release();
    if (down) mouse_.Press();
    if (scrolled) mouse_.Scroll(Input::ScrollDelta());
    if (!hovers) mouse_.Leave();
}

void InputSystem::ProcessTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Stationary) continue;
        Pointer& finger = fingers_.try_emplace(touch.fingerId, touch.fingerId).first->second;
        if (touch.phase == TouchPhase::Began) finger.Leave();
        finger.MoveTo(touch.position);
        if (touch.phase == TouchPhase::Began) finger.Press();
        if (touch.phase == TouchPhase::Ended) {
            finger.Release();
            finger.Leave();
        }
    }
}

void InputSystem::LeaveAll() {
    mouse_.Leave();
    for (auto& [id, finger] : fingers_) finger.Leave();
}

}  // namespace engine::ui
