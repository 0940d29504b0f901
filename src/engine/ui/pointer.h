#pragma once

#include <vector>

#include "engine/ui/pointer_handlers.h"

namespace engine {

/// One mouse, finger or gamepad cursor: turns its moves and presses into events for the objects under it.
class Pointer {
public:
    /// Canvas units that a pressed pointer must move before it drags.
    static constexpr float DragThreshold = 8.0f;

    explicit Pointer(int id = PointerEvent::Mouse) { event_.pointerId = id; }

    /// Presses this close together count as one multiple click.
    float multiClickSeconds = 0.5f;

    /// Sends enter, exit and drag.
    void MoveTo(Vector2 pixels);
    void Press();
    /// Sends up, end of drag and click. With `submit`, an object that takes submit gets that in place of the click.
    void Release(bool submit = false);
    void Scroll(Vector2 notches);
    /// Ends any press without a click and leaves whatever the pointer is over.
    void Leave();

    const PointerEvent& State() const { return event_; }
    bool IsPressed() const { return down_; }
    bool IsDragging() const { return dragging_; }
    Ref<Object> Hovered() const { return hovered_.empty() ? Ref<Object>() : hovered_.front(); }

private:
    void Hover(Ref<Object> target);
    void Drag();
    void SendUp();

    PointerEvent event_;
    /// The object under the pointer and its ancestors.
    std::vector<Ref<Object>> hovered_;
    Ref<Object> pressed_, clicked_, dragged_;
    float lastPressTime_ = -Infinity;
    bool down_ = false, dragging_ = false;
};

/// While one is enabled, it drives the UI in place of the mouse and the touch screen; the last enabled one wins.
class PointerModule : public Component {
public:
    /// Called once a frame, before the components' frame hooks.
    virtual void Process() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Serves the mouse and the touch screen, for a module that only adds to them.
    static void ProcessMouseAndTouch();
};

}  // namespace engine
