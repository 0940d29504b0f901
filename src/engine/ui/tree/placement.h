#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/tree/place.h"

namespace engine {
class Canvas;
}

// Works out sizes and places from the fields of the tree.
namespace engine::ui {

/// Forgets the measured sizes, since fields may have changed.
void BeginLayoutPass();

/// A rectangle's own size, or else that of its content.
float WidthOf(const RectTransform& transform);
float HeightOf(const RectTransform& transform, float width);
/// Applies `maxSize` along an axis.
float Limited(const RectTransform& transform, int axis, float length);

/// The outermost canvas at or above the object; null if there is none.
Canvas* RootCanvasOf(const Object& object);
Place PlaceOfRoot(const Canvas& canvas);
/// Must come before PlaceChild for the children of `parent`.
void ArrangeChildren(const RectTransform& parent, const Place& parentPlace);
Place PlaceChild(const RectTransform& parent, const Place& parentPlace, const RectTransform& child);
/// Lays out only what lies between the object and its canvas.
Place PlaceOf(const RectTransform& transform);

/// Pixels for each unit of a screen canvas with this reference size.
float ScreenScale(Vector2 reference);

}  // namespace engine::ui
