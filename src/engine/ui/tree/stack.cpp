/*
 * Keeps the canvases sorted by instance id and flattens what they show into a list from back to
 * front. Build starts a layout pass and calls Visit on each outermost canvas, which walks down the
 * tree, passing clip, opacity and pointer flags from parent to child and refreshing widgets on the
 * way. The items are then sorted by order and, within one order, by the sequence in which they
 * were visited. Hit reads that list from the end, so the topmost item is tried first.
 */
#include "engine/ui/tree/stack.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tree/placement.h"

namespace engine::ui {
namespace {

// Less than one step of an 8-bit colour channel.
constexpr float Invisible = 1.0f / 255.0f;
constexpr Rect Everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

Rect WholePixels(const Rect& rect) {
    return RectBetween(glm::round(rect.Min()), glm::round(rect.Max()));
}

Rect AreaOf(const Canvas& root) {
    return root.world ? Everywhere : WholePixels(PlaceOfRoot(root).Bounds());
}

bool StopsPointer(const Parts& parts) {
    return std::ranges::any_of(parts.pointerHandlers, &Component::Enabled) ||
           std::ranges::any_of(parts.graphics,
                               [](const Graphic* graphic) { return graphic->Enabled() && graphic->BlocksPointer(); });
}

}  // namespace

void Stack::Add(Canvas& canvas) {
    // Of two with the same order the one made later lies on top, however often they are switched.
    canvases_.insert(std::ranges::upper_bound(canvases_, canvas.InstanceId(), {}, &Canvas::InstanceId), &canvas);
}

void Stack::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::span<const Item> Stack::Build() {
    BeginLayoutPass();
    items_.clear();
    for (Canvas* canvas : canvases_) {
        // A nested canvas is reached through the walk of its root, so starting from it as well
        // would list its items twice.
        if (RootCanvasOf(canvas->Self()) != canvas) continue;
        Visit({.transform = &RectTransform::Of(canvas->Self()),
               .root = canvas,
               .canvasScale = canvas->ScaleFactor(),
               .place = PlaceOfRoot(*canvas),
               .clip = AreaOf(*canvas),
               .takesPointer = !canvas->world});
    }
    const auto depth = [](const Item& item) { return std::pair(item.order, item.sequence); };
    if (!std::ranges::is_sorted(items_, {}, depth)) std::ranges::sort(items_, {}, depth);
    return items_;
}

// The item is taken by value, so what a branch changes in it does not leak back to its parent or
// siblings.
void Stack::Visit(Item item) {
    const RectTransform& transform = *item.transform;
    const Parts& parts = PartsOf(transform);
    if (parts.canvas && !parts.canvas->Enabled()) return;
    if (parts.canvas && parts.canvas->order) {
        item.order = *parts.canvas->order;
        // A canvas with its own order drops the clips of those above it and starts again from the
        // root's area.
        item.clip = AreaOf(*item.root);
    }
    if (const CanvasGroup* group = IfEnabled(parts.group)) {
        item.opacity *= Clamp01(group->alpha);
        item.interactable &= group->interactable;
        item.takesPointer &= group->blocks;
    }
    // Skips the whole branch, so its widgets are not refreshed and it cannot be hit.
    if (item.opacity < Invisible) return;
    if (Selectable* widget = IfEnabled(parts.selectable)) {
        const bool usable = item.interactable && widget->interactable;
        widget->ShowState(parts.graphics.empty() ? nullptr : parts.graphics.front(), usable);
        // Runs before the children are placed, so that a knob moved by Switch lands in its new
        // spot in this same build.
        Guarded("refreshing a widget", [&] { widget->Refresh(); });
        if (!usable) item.opacity *= widget->disabledAlpha;
    }

    // Taken before the children are visited, so a parent lies behind them. An object that adds no
    // item leaves its number to the next.
    item.sequence = static_cast<int>(items_.size());
    if (!parts.graphics.empty() || !parts.pointerHandlers.empty()) items_.push_back(item);

    // Narrowed only after the item is stored, so a Clip cuts its children but not its own
    // graphics.
    if (IfEnabled(parts.clip)) item.clip = Intersection(item.clip, WholePixels(item.place.Bounds()));
    ArrangeChildren(transform, item.place);
    const Place place = item.place;
    for (Object* child : transform.Self().Children()) {
        if (!child->ActiveSelf()) continue;
        item.transform = &RectTransform::Of(*child);
        item.place = PlaceChild(transform, place, *item.transform);
        Visit(item);
    }
}

const Item* Stack::Hit(std::span<const Item> items, Vector2 pixels) {
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!item->takesPointer || !item->clip.Contains(pixels) || !item->place.Bounds().Contains(pixels)) continue;
        // The bounds of a turned rectangle include corners outside it, so the point is tested
        // again in the rectangle's own units. An item that does not stop the pointer lets the
        // search go on to those behind it.
        const bool inside = item->place.rect.Contains(item->place.toPixels.Undo(pixels));
        if (inside && StopsPointer(PartsOf(*item->transform))) return &*item;
    }
    return nullptr;
}

}  // namespace engine::ui
