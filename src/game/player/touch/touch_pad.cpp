/*
 * Measures how far the look finger moved in this frame and keeps fingers that pressed a button
 * from becoming that finger. kx_TouchBloquer lists a finger in the hub's ActiveIgnoreTouches from
 * press to release; kx_TouchPad asks GetUsableTouch, which skips the listed ones, and stores the
 * movement that GetInput scales.
 */
#include "game/player/touch/touch_pad.h"

#include "engine/input/input.h"
#include "game/ground/events/event_handler.h"
#include "game/player/hud/menu_state.h"
#include "game/player/touch/touch_helper.h"

REGISTER_COMPONENT(kx_TouchPad);
REGISTER_COMPONENT(kx_TouchBloquer);

namespace {
// A fixed step, so the same drag turns the camera equally at any frame rate: 12 pixels at
// sensitivity 5 give 12 * 5 / 60 = 1.
constexpr float NominalFrameSeconds = 1.0f / 60.0f;
}

void kx_TouchPad::Describe(engine::Type<kx_TouchPad>& type) {
    type.Field("Horizontal", &kx_TouchPad::Horizontal, engine::Transient)
        .Field("Vertical", &kx_TouchPad::Vertical, engine::Transient);
}

Ref<kx_TouchPad> kx_TouchPad::Instance() {
    return engine::Singleton<kx_TouchPad>();
}

void kx_TouchPad::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_TouchPad::Clear);
}

void kx_TouchPad::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    // No update follows to replace the last movement, and GetInput would go on returning it.
    Clear();
}

Vector2 kx_TouchPad::GetInput(float sensitivity) const {
    // The movement is already this frame's, so a longer frame must not weigh it again.
    return Vector2(Horizontal, Vertical) * sensitivity * NominalFrameSeconds;
}

void kx_TouchPad::OnUpdate() {
    const auto menu = kx_MenuState::Instance();
    if (menu && menu->isPaused()) return Clear();
    m_TouchID = kx_TouchHelper::GetUsableTouch();
    if (m_TouchID < 0) return Clear();
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.fingerId != m_TouchID) continue;
        const bool moved = touch.phase == engine::TouchPhase::Moved;
        // A finger that rests gives zero, not the movement of an earlier frame.
        Horizontal = moved ? touch.delta.x : 0.0f;
        Vertical = moved ? touch.delta.y : 0.0f;
    }
}

void kx_TouchBloquer::OnPointerDown(const engine::PointerEvent& event) {
    const auto hub = kx_TouchHelper::Instance();
    if (!hub) return;
    if (hub->ActiveIgnoreTouches.Contains(event.pointerId)) {
        Log::Warning("Touch {} is already in the list of active touches to ignore!", event.pointerId);
        // One entry for each finger, so that one release is enough to free it.
        return;
    }
    hub->ActiveIgnoreTouches.Add(event.pointerId);
}

void kx_TouchBloquer::OnPointerUp(const engine::PointerEvent& event) {
    const auto hub = kx_TouchHelper::Instance();
    if (hub && !hub->ActiveIgnoreTouches.Remove(event.pointerId)) {
        Log::Warning("Touch {} is not in the list of active touches to ignore!", event.pointerId);
    }
}
