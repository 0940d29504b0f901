/*
 * Swaps a rectangle's anchor and margin between the desktop values, read at creation, and the
 * touch values from the fields, whenever the input mode changes.
 */
#include "game/player/touch/touch_placement.h"

#include "game/player/input/input.h"

REGISTER_COMPONENT(kx_TouchPlacement);

void kx_TouchPlacement::Describe(engine::Type<kx_TouchPlacement>& type) {
    type.Field("anchor", &kx_TouchPlacement::anchor).Field("margin", &kx_TouchPlacement::margin);
}

void kx_TouchPlacement::OnCreate() {
    const auto& rect = engine::RectTransform::Of(Self());
    desktopAnchor_ = rect.anchor;
    desktopMargin_ = rect.margin;
}

void kx_TouchPlacement::OnFrame() {
    // The player may change between the mouse and the on-screen controls at any time.
    const bool touch = !kx_Input::UsesBindings();
    // Starts as false, which matches the desktop layout, so the rectangle is not written until the
    // first switch to touch.
    if (touch == placedForTouch_) return;
    placedForTouch_ = touch;
    auto& rect = engine::RectTransform::Of(Self());
    rect.anchor = touch ? std::optional(anchor) : desktopAnchor_;
    rect.margin = touch ? margin : desktopMargin_;
}
