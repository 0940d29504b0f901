/*
 * Turns the drag of one finger over the back image into a movement vector and moves the knob to
 * match. OnPointerDown claims the stick by storing the finger's ID in lastId, the other pointer
 * methods ignore any different ID, and lifting that finger frees the stick. A spawn centres the
 * knob, and disabling also lets go of the finger.
 */
#include "game/player/touch/joystick.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ground/events/event_handler.h"

REGISTER_COMPONENT(kx_Joystick);

namespace {
constexpr float FirstTintSeconds = 0.1f;
}

void kx_Joystick::Describe(engine::Type<kx_Joystick>& type) {
    type.Field("EdgeWidth", &kx_Joystick::EdgeWidth)
        .Field("NormalColor", &kx_Joystick::NormalColor)
        .Field("PressColor", &kx_Joystick::PressColor)
        .Field("Duration", &kx_Joystick::Duration)
        .Field("StickRect", &kx_Joystick::StickRect)
        .Field("InputVector", &kx_Joystick::InputVector, engine::Transient);
}

Ref<kx_Joystick> kx_Joystick::Instance() {
    return engine::Singleton<kx_Joystick>(engine::Inactive::Include);
}

void kx_Joystick::OnStart() {
    if (!StickRect) {
        Log::Error("Please add the stick for joystick work!.");
        SetEnabled(false);
        return;
    }
    backImage_ = GetComponent<engine::Image>();
    // Without a back image neither image is tinted, but the stick still works, as OnDrag needs
    // only the rectangle.
    if (!backImage_) return;
    stickImage_ = StickRect->GetComponent<engine::Image>();
    Tint(NormalColor, FirstTintSeconds);
}

void kx_Joystick::OnEnable() {
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_Joystick::Center);
}

void kx_Joystick::OnDisable() {
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    // A hidden stick drops its finger, or the player would walk on by himself.
    lastId = NoFinger;
    Center();
}

void kx_Joystick::Tint(Color color, float seconds) {
    if (backImage_) backImage_->CrossFadeColor(color, seconds);
    if (stickImage_) stickImage_->CrossFadeColor(color, seconds);
}

void kx_Joystick::Center() {
    InputVector = Vector3(0.0f);
    if (StickRect) StickRect->position = Vector2(0.0f);
}

void kx_Joystick::OnPointerDown(const engine::PointerEvent& event) {
    if (!Enabled() || lastId != NoFinger) return;
    lastId = event.pointerId;
    // Handled as a drag at once, so a touch away from the middle already gives input. lastId must
    // be set before, or OnDrag would reject the event.
    OnDrag(event);
    Tint(PressColor, Duration);
}

void kx_Joystick::OnDrag(const engine::PointerEvent& event) {
    if (!Enabled() || event.pointerId != lastId) return;
    const auto& back = engine::RectTransform::Of(Self());
    const engine::Rect area = back.LocalRect();
    // The size is a divisor below.
    if (area.width <= 0.0f || area.height <= 0.0f) return;
    const Vector2 local = back.ScreenToLocal(event.position);
    const Vector2 share{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    // The share runs from 0 to 1 across the area and is stretched to -1 to 1. In a 200 by 200 area
    // centred on the origin, a finger at (50, 0) gives (0.5, 0), and an EdgeWidth of 0.5 puts the
    // knob at (50, 0), right under it. A corner gives (1, 1), cut to about (0.71, 0.71).
    const Vector2 input = engine::ClampLength(share * 2.0f - 1.0f, 1.0f);
    InputVector = Vector3(input.x, 0.0f, input.y);
    if (StickRect) StickRect->position = input * Vector2(area.width, area.height) * EdgeWidth;
}

void kx_Joystick::OnPointerUp(const engine::PointerEvent& event) {
    if (event.pointerId != lastId) return;
    lastId = NoFinger;
    Center();
    Tint(NormalColor, Duration);
}
