#pragma once

#include <map>

#include "engine/ui/pointer.h"

namespace engine::ui {

/// Feeds the keyboard to the focused field and the mouse and fingers to their pointers, once a frame.
class InputSystem : public System {
public:
    List<PointerModule*> modules;
    Ref<Object> selected;

    void Run(Phase phase) override;
    void ProcessMouseAndTouch();

private:
    void ProcessMouse();
    void ProcessTouches();
    void LeaveAll();

    Pointer mouse_;
    std::map<int, Pointer> fingers_;
    bool served_ = false;
};

}  // namespace engine::ui
