/*
 * A press near the track grabs the slider and sets the value at once, and further drag events keep
 * setting it. A press that does not grab leaves the drag to a handler further up the tree. Refresh
 * then derives the fill, the handle and the label from the value, so code may write the field
 * directly.
 */
#include "engine/ui/slider.h"

#include "engine/ui/tree/dispatch.h"

namespace engine {
namespace {

/// Canvas units beyond the ends of the track at which a press still takes the handle.
constexpr float Reach = 16.0f;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("step", &Slider::step)
        .Field("track", &Slider::track)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("valueLabel", &Slider::valueLabel)
        .Field("format", &Slider::format)
        .Field("onChange", &Slider::onChange)
        .Action("SetValue", &Slider::SetValue);
}
REGISTER_COMPONENT(Slider);

// Compares after snapping and clamping, so a drag within one step raises no event.
void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) onChange(value);
}

void Slider::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted)) return;
    // With min 0 and step 0.25, 0.6 is 2.4 steps and becomes 0.5. Clamping comes last because
    // rounding can pass max: with step 0.4 and max 1, 1 rounds to 1.2 and is cut back to 1.
    if (step > 0.0f) wanted = min + std::round((wanted - min) / step) * step;
    value = Clamp(wanted, min, max);
}

float Slider::FractionAt(Vector2 pixels) const {
    const RectTransform& line = track ? *track : RectTransform::Of(Self());
    const Rect rect = line.LocalRect();
    return (line.ScreenToLocal(pixels).x - rect.x) / std::max(rect.width, 1.0f);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // On a track 200 wide the reach is 0.08, so fractions from -0.08 to 1.08 grab.
    const float reach = track ? Reach / std::max(track->LocalRect().width, 1.0f) : 0.0f;
    grabbed_ = IsInteractable() && std::abs(FractionAt(event.position) - 0.5f) <= 0.5f + reach;
    if (!grabbed_) return;
    PlaySound();
    OnDrag(event);
}

void Slider::PassOn(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    // The search starts at the parent, as this slider is itself a DragHandler and would otherwise
    // find itself.
    if (!grabbed_) ui::Send(ui::ReceiverOf<DragHandler>(Self().Parent()), method, event);
}

void Slider::OnBeginDrag(const PointerEvent& event) {
    PassOn(&DragHandler::OnBeginDrag, event);
}

void Slider::OnEndDrag(const PointerEvent& event) {
    PassOn(&DragHandler::OnEndDrag, event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Checked again because the slider may be disabled while it is held.
    if (grabbed_ && IsInteractable()) SetValue(Lerp(min, max, FractionAt(event.position)));
    PassOn(&DragHandler::OnDrag, event);
}

void Slider::Refresh() {
    const float fraction = Normalized();
    if (fill) fill->anchor = Anchors{{0.0f, 0.0f}, {fraction, 1.0f}};
    if (handle) handle->anchor = Anchors{{fraction, 0.5f}, {fraction, 0.5f}};
    // The remembered value starts empty, so the first pass fills the label; later ones format
    // again only after a change.
    if (valueLabel && std::exchange(labelled_, value) != value) valueLabel->text = Format(format, value);
}

}  // namespace engine
