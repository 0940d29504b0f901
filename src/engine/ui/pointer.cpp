/*
 * Turns a pointer's positions and presses into events for UI objects. MoveTo keeps the hovered
 * chain up to date, and Press picks its receivers from that chain, so a move must come before a
 * press. The receivers stay fixed until the release, wherever the pointer goes meanwhile, unless a
 * drag takes over. Modules enter and leave the input system's list as they are enabled and
 * disabled.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/tree/dispatch.h"
#include "engine/ui/tree/input_system.h"
#include "engine/ui/tree/placement.h"
#include "engine/ui/ui.h"

namespace engine {

void Pointer::MoveTo(Vector2 pixels) {
    event_.delta = pixels - event_.position;
    event_.position = pixels;
    if (dragged_ && event_.delta != Vector2(0.0f)) Drag();
    Hover(Ui::Raycast(pixels));
}

void Pointer::Hover(Ref<Object> target) {
    if (target ? target == Hovered() : hovered_.empty()) return;
    std::vector<Ref<Object>> before;
    before.swap(hovered_);
    for (Ref<Object> object = target; object; object = object->Parent()) hovered_.push_back(object);

    // Handlers run during the loops below and may move this pointer again, so the loops use
    // copies.
    const std::vector<Ref<Object>> now = hovered_;
    for (const Ref<Object>& object : before) {
        // Only the differences are sent: moving between two buttons of one panel tells the panel
        // nothing.
        if (std::ranges::find(now, object) == now.end()) ui::Send(object, &HoverHandler::OnPointerExit, event_);
    }
    for (const Ref<Object>& object : now) {
        if (std::ranges::find(before, object) == before.end()) ui::Send(object, &HoverHandler::OnPointerEnter, event_);
    }
}

void Pointer::Drag() {
    if (!dragging_) {
        const Vector2 travel = event_.position - event_.pressPosition;
        // What handles both the press and the drag, like a stick, follows from the first pixel.
        const bool takesOver = !(dragged_ == pressed_) || clicked_ == dragged_;
        // Scales with the screen: at a scale of 2 the pointer must travel 16 pixels.
        if (takesOver && Length(travel) < DragThreshold * ui::ScreenScale(Canvas::DefaultReference)) return;
        dragging_ = true;
        // The first drag event covers the whole way since the press, including what the threshold
        // held back.
        event_.delta = travel;
        if (clicked_ && clicked_->IsChildOf(*dragged_)) clicked_ = nullptr;
        // The pressed object gets its release before the drag begins. One that handles both keeps
        // its press.
        if (pressed_ && !(pressed_ == dragged_) && pressed_->IsChildOf(*dragged_)) SendUp();
        ui::Send(dragged_, &DragHandler::OnBeginDrag, event_);
    }
    ui::Send(dragged_, &DragHandler::OnDrag, event_);
}

void Pointer::Press() {
    if (down_) return;
    down_ = true;
    const float now = Time::Unscaled();
    // With the default of 0.5 seconds, presses at 0, 0.4 and 1.0 count 1, 2 and 1.
    event_.clickCount = now - lastPressTime_ > multiClickSeconds ? 1 : event_.clickCount + 1;
    event_.pressPosition = event_.position;
    lastPressTime_ = now;

    const Ref<Object> target = Hovered();
    const Ref<Object> widget = ui::ReceiverOf<PressHandler, ClickHandler>(target);
    pressed_ = ui::ReceiverOf<PressHandler>(target);
    dragged_ = ui::ReceiverOf<DragHandler>(target);
    // A slider in a clickable row keeps the press to itself.
    clicked_ = widget && ui::Handles<ClickHandler>(*widget) ? widget : nullptr;
    Ui::Select(widget);
    ui::Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void Pointer::SendUp() {
    // Cleared before the send, so a press gets no second release.
    ui::Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
}

void Pointer::Release(bool submit) {
    if (!std::exchange(down_, false)) return;
    // The state is cleared before any handler runs. Up goes first, then the end of the drag, then
    // the click.
    const Ref<Object> clicked = std::exchange(clicked_, nullptr);
    const Ref<Object> dragged = std::exchange(dragged_, nullptr);
    SendUp();
    if (std::exchange(dragging_, false)) ui::Send(dragged, &DragHandler::OnEndDrag, event_);

    // Checked after those events, since their handlers may have hidden the object.
    if (!clicked || !clicked->ActiveInHierarchy() || !Hovered() || !Hovered()->IsChildOf(*clicked)) return;
    if (submit && ui::Handles<SubmitHandler>(*clicked)) {
        ui::Send(clicked, &SubmitHandler::OnSubmit);
    } else {
        ui::Send(clicked, &ClickHandler::OnPointerClick, event_);
    }
}

void Pointer::Scroll(Vector2 notches) {
    event_.scroll = notches;
    ui::Send(ui::ReceiverOf<ScrollHandler>(Hovered()), &ScrollHandler::OnScroll, event_);
    // Keeps later events from repeating the scroll.
    event_.scroll = Vector2(0.0f);
}

void Pointer::Leave() {
    // Must come before Release, which would otherwise send the click.
    clicked_ = nullptr;
    Release();
    Hover(nullptr);
}

void PointerModule::OnEnable() {
    SystemOf<ui::InputSystem>().modules.Add(this);
}

void PointerModule::OnDisable() {
    SystemOf<ui::InputSystem>().modules.Remove(this);
}

void PointerModule::ProcessMouseAndTouch() {
    SystemOf<ui::InputSystem>().ProcessMouseAndTouch();
}

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("onDown", &PointerTrigger::onDown)
        .Field("onUp", &PointerTrigger::onUp)
        .Field("onEnter", &PointerTrigger::onEnter)
        .Field("onExit", &PointerTrigger::onExit);
}
REGISTER_COMPONENT(PointerTrigger);

}  // namespace engine
