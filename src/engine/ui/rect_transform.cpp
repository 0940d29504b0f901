/*
 * Holds a UI rectangle's settings, reads and writes its anchors and insets, and converts between
 * its own space and the screen. The settings are only input: rectangles and screen positions come
 * from ui::PlaceOf. Anchors that are not set follow from the size.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/tree/element.h"
#include "engine/ui/tree/placement.h"

namespace engine {
namespace {

// The values index PresetAnchors, so both lists must keep the same order. Fill, for example, is 9
// and selects the corners (0, 0) and (1, 1).
NAMED_ENUM(AnchorPreset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillTop,
           FillBottom, FillLeft, FillRight, FillX, FillY);

// clang-format off
constexpr Anchors PresetAnchors[] = {
    {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},       {{1, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
    {{0, 1}, {1, 1}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}}, {{0.5f, 0}, {0.5f, 1}},
};
// clang-format on

}  // namespace

// Two numbers are horizontal and vertical: 10 and 4 give 10 left and right, 4 top and bottom. Four
// are left, top, right and bottom, the form that ToNode writes.
Insets Insets::FromNode(const Node& node) {
    if (node.IsSequence() && node.Items().size() == 2) {
        const auto both = Read<Vector2>(node);
        return {both.x, both.y, both.x, both.y};
    }
    const auto sides = Read<Vector4>(node);
    return {sides.x, sides.y, sides.z, sides.w};
}

Node Insets::ToNode() const {
    return Write(Vector4(left, top, right, bottom));
}

Rect Insets::Shrink(const Rect& rect) const {
    // With y pointing up, the bottom inset raises the minimum and the top inset lowers the
    // maximum.
    return ui::RectBetween(rect.Min() + Vector2(left, bottom), rect.Max() - Vector2(right, top));
}

Anchors Anchors::FromNode(const Node& node) {
    // A single word names a preset. ToNode writes the four numbers instead, so the name is not
    // kept.
    if (node.IsScalar()) return PresetAnchors[static_cast<int>(Read<AnchorPreset>(node))];
    const auto corners = Read<Vector4>(node);
    return {{corners.x, corners.y}, {corners.z, corners.w}};
}

Node Anchors::ToNode() const {
    return Write(Vector4(min, max));
}

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchor", &RectTransform::anchor)
        .Field("pivot", &RectTransform::pivot)
        .Field("position", &RectTransform::position)
        .Field("size", &RectTransform::size)
        .Field("maxSize", &RectTransform::maxSize)
        .Field("margin", &RectTransform::margin)
        .Field("grow", &RectTransform::grow)
        .Field("ignoreLayout", &RectTransform::ignoreLayout);
}
REGISTER_COMPONENT(RectTransform);

RectTransform::RectTransform() : element_(std::make_unique<ui::Element>()) {}
// Defined here because destroying the unique_ptr needs the complete ui::Element.
RectTransform::~RectTransform() = default;

RectTransform& RectTransform::Of(Object& object) {
    const TypeInfo* own = &TypeOf<RectTransform>();
    for (const auto& component : object.Components()) {
        // An exact match of the type, which makes the cast valid.
        if (component->Description() == own) return static_cast<RectTransform&>(*component);
    }
    return object.AddComponent<RectTransform>();
}

void RectTransform::OnCreate() {
    // Something that is later shrunk to nothing must not jump to filling its parent.
    if (size != Vector2(0.0f)) anchor = Anchoring();
}

Anchors RectTransform::Anchoring() const {
    if (anchor) return *anchor;
    // An axis with a size is anchored at its middle, one without fills the parent: a size of (200,
    // 0) gives (0.5, 0) to (0.5, 1).
    const Vector2 reach(size.x > 0.0f ? 0.0f : 0.5f, size.y > 0.0f ? 0.0f : 0.5f);
    return {0.5f - reach, 0.5f + reach};
}

Rect RectTransform::LocalRect() const {
    return ui::PlaceOf(*this).rect;
}

Rect RectTransform::ScreenRect() const {
    return ui::PlaceOf(*this).Bounds();
}

Vector2 RectTransform::ScreenPosition() const {
    return ui::PlaceOf(*this).toPixels.origin;
}

void RectTransform::SetScreenPosition(Vector2 pixels) {
    const Ref<Object> parent = Self().Parent();
    if (!parent) return;
    const ui::Affine outer = ui::PlaceOf(Of(*parent)).toPixels;
    // Both points are taken into the parent's space, so its origin cancels out. Under a parent
    // scaled by 2, a target 40 pixels to the right adds 20 to the position.
    position += outer.Undo(pixels) - outer.Undo(ScreenPosition());
}

Vector2 RectTransform::ScreenToLocal(Vector2 pixels) const {
    return ui::PlaceOf(*this).toPixels.Undo(pixels);
}

}  // namespace engine
