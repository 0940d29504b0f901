#include "engine/base/options.h"
#include "engine/input/input_state.h"
#include "engine/platform/cursor.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Starts each frame's input.
class InputSystem : public System {
public:
    InputSystem() {
        Cursor::SetLocked(false);
        Cursor::SetVisible(true);
        InputQueue::Reset();
        if (!Options().window) return;
        // The first scene chooses its controls before the first frame, so the gamepads must be known by then.
        Window::Open();
        input::PumpWindowEvents();
    }

    void Run(Phase phase) override {
        if (phase == Phase::Input) InputQueue::BeginFrame();
    }
};

REGISTER_SYSTEM(InputSystem);

}  // namespace

}  // namespace engine
