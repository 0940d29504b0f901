/*
 * Describes the canvas components to the type system and works out a canvas's scale. An enabled
 * Canvas is listed in the interface's stack, and its enable and disable hooks keep that list in
 * step.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/tree/placement.h"
#include "engine/ui/tree/stack.h"

namespace engine {
namespace {

/// How finely a canvas in the world is painted, since its size on the screen keeps changing.
constexpr float WorldPixelsPerUnit = 2.0f;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order).Field("reference", &Canvas::reference).Field("world", &Canvas::world);
}
REGISTER_COMPONENT(Canvas);

// The outermost canvas decides for all those inside it, whose own `reference` and `world` have no
// effect here. A root must exist, since the result is dereferenced unchecked.
float Canvas::ScaleFactor() const {
    const Canvas& root = *ui::RootCanvasOf(Self());
    return root.world ? WorldPixelsPerUnit : ui::ScreenScale(root.reference);
}

void Canvas::OnEnable() {
    SystemOf<ui::Stack>().Add(*this);
}

void Canvas::OnDisable() {
    SystemOf<ui::Stack>().Remove(*this);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocks", &CanvasGroup::blocks)
        .Action("SetAlpha", &CanvasGroup::SetAlpha)
        .Action("SetInteractable", &CanvasGroup::SetInteractable);
}
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

}  // namespace engine
