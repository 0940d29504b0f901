#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// A window onto a larger child, moved by dragging, the wheel or its bar.
class ScrollView final : public Clip, public DragHandler, public ScrollHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// A child anchored to the top, or to the left if `horizontal`.
    Ref<RectTransform> content;
    bool horizontal = false;
    /// While it is at its end it stays there as the content grows, as a chat does.
    bool followEnd = false;
    /// A child that shows the position; hidden while everything fits.
    Ref<RectTransform> bar;

    /// 0 at the top or left, 1 at the bottom or right.
    float Position() const;
    void SetPosition(float fraction);
    /// Scrolls just far enough to show a descendant of the content.
    void Reveal(const RectTransform& item);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    /// Keeps the content and the bar in place; called while they are laid out.
    void Constrain(Vector2 viewSize, Vector2 contentSize);

private:
    void OnFrame() override;
    float Along(Vector2 vector) const;
    /// How far it can scroll.
    float Range() const;
    void ScrollTo(float offset);

    float offset_ = 0.0f;
    float velocity_ = 0.0f;
    float barShare_ = 1.0f;
    bool atEnd_ = true, dragging_ = false, draggingBar_ = false;
};

}  // namespace engine
