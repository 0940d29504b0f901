#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/ground/update/mono_behaviour.h"

/// The free part of the screen, where a finger turns the camera: this frame's movement of the look finger.
class kx_TouchPad : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_TouchPad>& type);
    static Ref<kx_TouchPad> Instance();

    /// Pixels that the finger moved in this frame, right and up positive.
    float Horizontal = 0.0f, Vertical = 0.0f;
    int m_TouchID = -1;

    /// The movement times `sensitivity` and the frame time.
    Vector2 GetInput(float sensitivity) const;

    void OnUpdate() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Clear() { Horizontal = Vertical = 0.0f; }
};

/// Placed on a button: a finger that comes down on it never turns the camera.
class kx_TouchBloquer : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};
