#pragma once

#include "engine/assets/type.h"

// A component that implements one of these makes its object's rectangle take the pointer. An event goes to the
// object under the pointer, or else to the nearest one above it that handles that kind.
namespace engine {

struct PointerEvent {
    static constexpr int Mouse = -1;

    /// The finger's id, or Mouse.
    int pointerId = Mouse;
    /// Pixels from the screen's bottom left.
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    /// Wheel notches.
    Vector2 scroll{0.0f};
    /// 2 for the second press of a double click.
    int clickCount = 0;
};

/// Every press is followed by its release, even if the object has been hidden meanwhile.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and release on the same object.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag that begins above the pressed object, as in a list of buttons, releases that object without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Sent to the object under the pointer and to all above it.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Acts as a click does, without a pointer.
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual void OnSubmit() = 0;
};

/// Lets content bind actions to the pointer, as for a button that acts while it is held.
class PointerTrigger final : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    Event<> onDown, onUp, onEnter, onExit;

    void OnPointerDown(const PointerEvent&) override { onDown(); }
    void OnPointerUp(const PointerEvent&) override { onUp(); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(); }
    void OnPointerExit(const PointerEvent&) override { onExit(); }
};

}  // namespace engine
