#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// The movement stick: the finger that comes down on its back image drags the knob, and the knob's offset is the
/// input. The back image's rectangle is this object's.
class kx_Joystick : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<kx_Joystick>& type);
    static Ref<kx_Joystick> Instance();

    static constexpr int NoFinger = -2;

    /// How far the knob may travel, as a share of the back image's size.
    float EdgeWidth = 0.5f;
    Color NormalColor = engine::Colors::White, PressColor = engine::Colors::White;
    /// Seconds of the tint's fade on press and release.
    float Duration = 1.0f;
    /// The knob.
    Ref<engine::RectTransform> StickRect;
    int lastId = NoFinger;
    /// x to the right, z forward, each -1 to 1, no longer than 1.
    Vector3 InputVector{0.0f};

    float Horizontal() const { return InputVector.x; }
    float Vertical() const { return InputVector.z; }

    /// The knob back in the middle and no input, while a finger may stay on it.
    void Center();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tint(Color color, float seconds);

    Ref<engine::Image> stickImage_, backImage_;
};
