/*
 * Drags, wheel steps and calls all end in one clamped offset in canvas units, which grows towards
 * the bottom or right. ScrollTo stores that offset and whether it lies at the end; the content
 * itself moves only when Constrain runs during layout. Dragging also builds up a speed, which
 * OnFrame lets die away after the release.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/graphic.h"
#include "engine/ui/tree/element.h"

namespace engine {
namespace {

// Lengths are canvas units.
constexpr float WheelStep = 60.0f;
constexpr float ShortestBar = 28.0f;
/// A thin bar can be taken this far beside it.
constexpr float BarReach = 6.0f;
// Units per second; below this OnFrame leaves the list where it is.
constexpr float RestingSpeed = 8.0f;
constexpr float Slack = 0.5f;
/// How quickly a flung list slows, and how quickly a held one forgets its speed.
constexpr float GlideDamping = 4.0f, HoldDamping = 14.0f;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content, Required)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("followEnd", &ScrollView::followEnd)
        .Field("bar", &ScrollView::bar)
        .Action("SetPosition", &ScrollView::SetPosition);
}
REGISTER_COMPONENT(ScrollView);

// Y points up but the offset grows downwards, so a vector of 10 down gives 10.
float ScrollView::Along(Vector2 vector) const {
    return horizontal ? vector.x : -vector.y;
}

float ScrollView::Range() const {
    const Vector2 excess = content->LocalRect().Size() - RectTransform::Of(Self()).LocalRect().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.0f);
}

float ScrollView::Position() const {
    const float range = Range();
    return range > 0.0f ? offset_ / range : 0.0f;
}

void ScrollView::SetPosition(float fraction) {
    velocity_ = 0.0f;
    ScrollTo(fraction * Range());
}

void ScrollView::ScrollTo(float offset) {
    const float range = Range();
    offset_ = Clamp(offset, 0.0f, range);
    // Remembered here because Constrain, once the content has grown, could no longer tell that the
    // list was at its end.
    atEnd_ = offset_ >= range - Slack;
    if (offset_ != offset) velocity_ = 0.0f;
}

// What sticks out at the top or right counts as positive, at the bottom or left as negative, and
// an item inside gives zero. An item 30 below the window gives y = -30, which Along turns into 30
// more offset.
void ScrollView::Reveal(const RectTransform& item) {
    const RectTransform& view = RectTransform::Of(Self());
    const Rect pixels = item.ScreenRect(), window = view.LocalRect();
    const Vector2 beyondMax = glm::max(view.ScreenToLocal(pixels.Max()) - window.Max(), 0.0f);
    const Vector2 beyondMin = glm::min(view.ScreenToLocal(pixels.Min()) - window.Min(), 0.0f);
    velocity_ = 0.0f;
    ScrollTo(offset_ + Along(beyondMax + beyondMin));
}

void ScrollView::Constrain(Vector2 viewSize, Vector2 contentSize) {
    const int axis = horizontal ? 0 : 1;
    const float range = std::max(contentSize[axis] - viewSize[axis], 0.0f);
    offset_ = followEnd && atEnd_ ? range : Clamp(offset_, 0.0f, range);
    content->position[axis] = horizontal ? -offset_ : offset_;
    if (!bar) return;

    const bool needed = range > Slack;
    // A view of 300 on content of 1200 gives a share of 0.25. At offset 450 of 900 a vertical bar
    // then gets anchors from 0.375 to 0.625.
    barShare_ = needed ? Clamp01(std::max(viewSize[axis] / contentSize[axis], ShortestBar / viewSize[axis])) : 1.0f;
    const float start = needed ? offset_ / range * (1.0f - barShare_) : 0.0f;
    Anchors anchors = bar->Anchoring();
    anchors.min[axis] = horizontal ? start : 1.0f - start - barShare_;
    anchors.max[axis] = anchors.min[axis] + barShare_;
    bar->anchor = anchors;
    for (Graphic* graphic : ui::PartsOf(*bar).graphics) graphic->CrossFadeAlpha(needed ? 1.0f : 0.0f, 0.0f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = 0.0f;
    const Insets reach{-BarReach, -BarReach, -BarReach, -BarReach};
    // Tests where the press began, since the pointer may have left the thin bar by now.
    draggingBar_ = bar && reach.Shrink(bar->LocalRect()).Contains(bar->ScreenToLocal(event.pressPosition));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const RectTransform& view = RectTransform::Of(Self());
    const float travel = Along(view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta));
    if (draggingBar_) {
        // The bar has less room than the content: with 225 units for a range of 900, one unit of
        // travel scrolls four.
        const float barRange = std::abs(Along(view.LocalRect().Size())) * (1.0f - barShare_);
        ScrollTo(offset_ + travel * Range() / std::max(barRange, 1.0f));
    } else {
        // With the damping in OnFrame, this settles at the pointer's speed.
        velocity_ -= travel * HoldDamping;
        // Comes after the change of speed, so that hitting an end also clears it.
        ScrollTo(offset_ - travel);
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    velocity_ = 0.0f;
    ScrollTo(offset_ + (event.scroll.x - event.scroll.y) * WheelStep);
}

void ScrollView::OnFrame() {
    if (std::abs(velocity_) < RestingSpeed) return;
    const float seconds = Time::UnscaledDelta();
    // The exponential makes the slowing independent of the frame rate. During a drag only the
    // speed changes here, as OnDrag does the moving.
    velocity_ *= std::exp(-seconds * (dragging_ ? HoldDamping : GlideDamping));
    if (!dragging_) ScrollTo(offset_ + velocity_ * seconds);
}

}  // namespace engine
