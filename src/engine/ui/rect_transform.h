#pragma once

#include <memory>
#include <optional>

#include "engine/assets/type.h"

namespace engine {

namespace ui {
struct Element;
}

/// Room around or inside a rectangle. In content: one number, [x, y] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets FromNode(const Node& node);
    Node ToNode() const;
    Vector2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Insets&) const = default;
};

/// The part of its parent that a rectangle is tied to, as fractions from the parent's bottom left. Along an axis on
/// which the two differ, the rectangle stretches. In content: a preset's name or [minX, minY, maxX, maxY].
struct Anchors {
    Vector2 min{0.5f}, max{0.5f};

    static Anchors FromNode(const Node& node);
    Node ToNode() const;
};

/// Where an object lies in its canvas, in canvas units with y up. The object's own scale and its turn about z apply
/// around the pivot; its own position does not count. The fields may be written at any time: every question about
/// the result is answered from the current values.
class RectTransform final : public Component {
public:
    static void Describe(Type<RectTransform>& type);
    /// The object's rectangle. An object without one gets one that fills its parent.
    static RectTransform& Of(Object& object);

    RectTransform();
    ~RectTransform() override;

    /// None: centred along an axis that has a `size`, stretched along one that has not.
    std::optional<Anchors> anchor;
    /// None: on the side that the rectangle is anchored to.
    std::optional<Vector2> pivot;
    /// An offset from the place that the anchors or the parent's layout give.
    Vector2 position{0.0f};
    /// Ignored along a stretched axis. 0 means as large as the content: the text, or the children of a layout.
    Vector2 size{0.0f};
    /// Limits a stretched or content-sized axis; 0 is no limit.
    Vector2 maxSize{0.0f};
    /// Keeps this far from the anchors.
    Insets margin;
    /// In a row or column: its share of the spare room.
    float grow = 0.0f;
    /// Placed by its anchors although the parent has a layout.
    bool ignoreLayout = false;

    /// `anchor`, or what stands in for none.
    Anchors Anchoring() const;
    /// The laid-out rectangle, with the pivot at the origin.
    Rect LocalRect() const;
    /// The pixels that it covers, from the screen's bottom left.
    Rect ScreenRect() const;
    /// Where the pivot is on the screen.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 pixels);
    /// A screen point in the space of LocalRect.
    Vector2 ScreenToLocal(Vector2 pixels) const;

    /// What the toolkit remembers about this object.
    ui::Element& State() const { return *element_; }

private:
    void OnCreate() override;

    std::unique_ptr<ui::Element> element_;
};

}  // namespace engine
