#pragma once

#include "engine/ui/pointer_handlers.h"
#include "game/prelude.h"

namespace engine {
class RectTransform;
}

namespace KRTA::Mobile {

/// A button that follows the finger holding it, so that a thumb sliding off it keeps it in sight, and that goes back
/// to its place when the finger lifts.
class kx_PersitentButton : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<kx_PersitentButton>& type);

    static constexpr int NoFinger = -2;

    /// Follows the finger only while it is within ClampArea of the start position.
    bool Clamped = true;
    /// Pixels.
    float ClampArea = 100.0f;
    /// The anchored position that it goes back to.
    Vector2 defaultPosition{0.0f};
    /// Where its middle was on the screen when no finger held it.
    Vector2 defaultRawPosition{0.0f};
    int touchID = NoFinger;
    bool init = false;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

private:
    void OnStart() override;
    void OnDisable() override;
    void PutBack();

    Ref<engine::RectTransform> m_Transform;
};

}  // namespace KRTA::Mobile
