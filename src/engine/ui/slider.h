#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// Picks a number in a range by dragging along a track.
class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(Type<Slider>& type);

    /// Writing it notifies nobody.
    float value = 0.0f;
    float min = 0.0f, max = 1.0f;
    /// Values are multiples of this from `min`; 0 allows any.
    float step = 0.0f;
    /// The fill and the handle are children of the track. None: the track is this object.
    Ref<RectTransform> track, fill, handle;
    /// Shows the value through `format`.
    Ref<Text> valueLabel;
    std::string format = "{0:0.##}";
    Event<float> onChange;

    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    /// 0 at `min`, 1 at `max`.
    float Normalized() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Refresh() override;

private:
    /// Less than 0 or more than 1 beyond the track's ends.
    float FractionAt(Vector2 pixels) const;
    /// A drag that did not take the handle scrolls the list around the slider.
    void PassOn(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const;

    std::optional<float> labelled_;
    bool grabbed_ = false;
};

}  // namespace engine
