/*
 * Turns anchors, margins, layouts and content sizes into rectangles and their transforms to
 * pixels. Work runs from the root down: PlaceOfRoot gives the first Place, ArrangeChildren lets a
 * layout fill the slots of its children, and PlaceChild reads a slot or works out an anchored
 * rectangle. Measured sizes are cached in each Element under the number of the current pass, so
 * BeginLayoutPass must run after fields change. PlaceOf does all this for a single object by way
 * of its ancestors.
 */
#include "engine/ui/tree/placement.h"

#include "engine/platform/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tree/element.h"

namespace engine::ui {
namespace {

// Starts at 1 so that a new Element, whose pass numbers are 0, counts as unmeasured.
unsigned currentPass = 1;

float ContentWidth(const RectTransform& transform) {
    Element& element = transform.State();
    if (element.widthPass == currentPass) return element.contentWidth;
    const Parts& parts = PartsOf(transform);
    float width = IfEnabled(parts.layout) ? parts.layout->PreferredWidth() : 0.0f;
    for (Graphic* graphic : parts.graphics) {
        if (graphic->Enabled()) width = std::max(width, graphic->PreferredWidth());
    }
    element.widthPass = currentPass;
    return element.contentWidth = width;
}

float ContentHeight(const RectTransform& transform, float width) {
    Element& element = transform.State();
    // The height depends on the width it was measured at, so one taken at another width is not
    // reused.
    if (element.heightPass == currentPass && element.heightMeasuredAt == width) return element.contentHeight;
    const Parts& parts = PartsOf(transform);
    float height = IfEnabled(parts.layout) ? parts.layout->PreferredHeight(width) : 0.0f;
    for (Graphic* graphic : parts.graphics) {
        if (graphic->Enabled()) height = std::max(height, graphic->PreferredHeight(width));
    }
    element.heightPass = currentPass;
    element.heightMeasuredAt = width;
    return element.contentHeight = height;
}

// Without a pivot of its own, a rectangle takes the anchor on an axis where both anchors meet, and
// the middle on one where they differ. Anchors fixed at the right and stretched vertically give
// (1, 0.5).
Vector2 PivotOf(const RectTransform& transform) {
    if (transform.pivot) return *transform.pivot;
    const Anchors anchors = transform.Anchoring();
    return glm::mix(anchors.min, Vector2(0.5f), glm::notEqual(anchors.min, anchors.max));
}

// Stretched across a parent from 0 to 200 with margins 10 and 30, the span is 10 to 170. A maxSize
// of 100 leaves 60 over, which a pivot of 0.5 splits, so the corner is at 40. Anchored at the
// right with margin 10, size 50 and pivot 1, the corner is 200 + (190 - 200 - 50) = 140.
Rect AnchoredRect(const RectTransform& transform, const Rect& parent, Vector2 pivot) {
    const Anchors anchors = transform.Anchoring();
    const Insets& margin = transform.margin;
    const Vector2 min = parent.Min() + parent.Size() * anchors.min + Vector2(margin.left, margin.bottom);
    const Vector2 max = parent.Min() + parent.Size() * anchors.max - Vector2(margin.right, margin.top);
    const Vector2 span = glm::max(max - min, 0.0f);
    Vector2 size;
    size.x = anchors.min.x != anchors.max.x ? Limited(transform, 0, span.x) : WidthOf(transform);
    // Needs size.x, so the width must be settled first.
    size.y = anchors.min.y != anchors.max.y ? Limited(transform, 1, span.y) : HeightOf(transform, size.x);
    const Vector2 corner = min + (max - min - size) * pivot;
    return {corner.x, corner.y, size.x, size.y};
}

Place CenteredPlace(Vector2 size, Vector2 centerPixel, float scale) {
    return {RectBetween(-size / 2.0f, size / 2.0f), {centerPixel, {scale, 0.0f}, {0.0f, scale}}};
}

Place PlaceOfScreen(float scale) {
    return CenteredPlace(Screen::Size() / scale, Screen::Size() / 2.0f, scale);
}

// Climbs to the root first, then arranges and places one level at a time on the way back. Each
// parent must be arranged before the step below it reads a slot.
Place PlaceBelow(const Canvas* root, const RectTransform& transform) {
    if (root && &root->Self() == &transform.Self()) return PlaceOfRoot(*root);
    const Ref<Object> above = transform.Self().Parent();
    if (!above) return PlaceOfScreen(ScreenScale(Canvas::DefaultReference));
    const RectTransform& parent = RectTransform::Of(*above);
    const Place parentPlace = PlaceBelow(root, parent);
    ArrangeChildren(parent, parentPlace);
    return PlaceChild(parent, parentPlace, transform);
}

}  // namespace

void BeginLayoutPass() {
    ++currentPass;
}

// A maxSize of zero or less means no limit.
float Limited(const RectTransform& transform, int axis, float length) {
    return transform.maxSize[axis] > 0.0f ? std::min(length, transform.maxSize[axis]) : length;
}

float WidthOf(const RectTransform& transform) {
    return transform.size.x > 0.0f ? transform.size.x : Limited(transform, 0, ContentWidth(transform));
}

float HeightOf(const RectTransform& transform, float width) {
    return transform.size.y > 0.0f ? transform.size.y : Limited(transform, 1, ContentHeight(transform, width));
}

float ScreenScale(Vector2 reference) {
    // Both sizes are raised to at least 1, so a zero reference cannot divide by zero. The smaller
    // ratio wins, so the whole reference fits: 1920 by 1080 against 1000 by 1000 gives 1.08.
    const Vector2 ratio = glm::max(Screen::Size(), 1.0f) / glm::max(reference, 1.0f);
    return std::min(ratio.x, ratio.y);
}

Canvas* RootCanvasOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        // Keeps overwriting on the way up, so the last one found is the outermost. Disabled
        // canvases count too.
        if (Canvas* canvas = at->GetComponent<Canvas>().Get()) root = canvas;
    }
    return root;
}

Place PlaceOfRoot(const Canvas& canvas) {
    if (!canvas.world) return PlaceOfScreen(ScreenScale(canvas.reference));
    const RectTransform& transform = RectTransform::Of(canvas.Self());
    const float width = WidthOf(transform);
    return CenteredPlace({width, HeightOf(transform, width)}, Vector2(0.0f), canvas.ScaleFactor());
}

void ArrangeChildren(const RectTransform& parent, const Place& parentPlace) {
    if (const LayoutGroup* layout = IfEnabled(PartsOf(parent).layout)) layout->Arrange(parentPlace.rect);
}

Place PlaceChild(const RectTransform& parent, const Place& parentPlace, const RectTransform& child) {
    const Parts& around = PartsOf(parent);
    const Object& object = child.Self();
    // An inactive child is placed by its anchors even below a layout.
    const bool arranged = IfEnabled(around.layout) && !child.ignoreLayout && object.ActiveSelf();
    const Vector2 pivot = PivotOf(child);
    const Rect rect = arranged ? child.State().slot : AnchoredRect(child, parentPlace.rect, pivot);
    if (around.scrollView && around.scrollView->content == &child) {
        // Comes before child.position is read below, so that a change made to it here counts in
        // this same pass.
        around.scrollView->Constrain(parentPlace.rect.Size(), rect.Size());
    }

    const Affine& outer = parentPlace.toPixels;
    const Vector2 below = rect.Size() * pivot;
    // The origin is put at the pivot, and the returned rectangle starts at minus `below`, so that
    // rotation and scale act about the pivot.
    Affine toPixels{outer.Apply(rect.Min() + below + child.position), outer.right, outer.up};
    if (const Quaternion& rotation = object.LocalRotation(); rotation.w != 1.0f) {
        // Only x and y are kept, so a turn out of the plane shortens the axis: 60 degrees about
        // the vertical halves the width.
        const Vector3 right = rotation * Axis::Right, up = rotation * Axis::Up;
        toPixels.right = outer.right * right.x + outer.up * right.y;
        toPixels.up = outer.right * up.x + outer.up * up.y;
    }
    toPixels.right *= object.LocalScale().x;
    toPixels.up *= object.LocalScale().y;
    return {{-below.x, -below.y, rect.width, rect.height}, toPixels};
}

Place PlaceOf(const RectTransform& transform) {
    BeginLayoutPass();
    return PlaceBelow(RootCanvasOf(transform.Self()), transform);
}

}  // namespace engine::ui
