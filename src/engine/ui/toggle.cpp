/*
 * Turns toggles on and off and eases their looks towards that state. A click or submit ends in
 * OnSubmit, which goes through SetOn to Change, where isOn is written, the rest of the group is
 * cleared and the events fire. Refresh reads isOn on its own and moves shown_ after it, so a field
 * written directly still shows.
 */
#include "engine/ui/toggle.h"

namespace engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowNone", &ToggleGroup::allowNone);
}
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("mark", &Toggle::mark)
        .Field("colored", &Toggle::colored)
        .Field("onColor", &Toggle::onColor)
        .Field("offColor", &Toggle::offColor)
        .Field("onChange", &Toggle::onChange)
        .Field("onTurnedOn", &Toggle::onTurnedOn)
        .Field("onTurnedOff", &Toggle::onTurnedOff)
        .Action("SetOn", &Toggle::SetOn);
}
REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnWithoutNotify(bool on) {
    Change(on, false);
}

void Toggle::Change(bool on, bool notify) {
    // The value is stored before anything else runs, so listeners see the new state, and setting
    // what is already set fires nothing.
    if (std::exchange(isOn, on) == on) return;
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
            // A toggle whose nearest group is a nested one is left alone. Passing false skips this
            // loop in the other toggle, so the calls go no deeper.
            if (other.Get() != this && other->GetComponentInParent<ToggleGroup>() == group)
                other->Change(false, notify);
        }
    }
    if (!notify) return;
    onChange(on);
    (on ? onTurnedOn : onTurnedOff)();
}

void Toggle::OnSubmit() {
    const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>();
    if (!IsInteractable() || (isOn && group && !group->allowNone)) return;
    PlaySound();
    SetOn(!isOn);
}

void Toggle::Refresh() {
    constexpr float Pace = 0.5f;
    const float step = TransitionStep();
    // A step of 0.2 moves the look by 0.1, while a step of 1 or more jumps straight to the end.
    shown_ = MoveTowards(shown_, isOn ? 1.0f : 0.0f, step < 1.0f ? step * Pace : 1.0f);
    if (mark) mark->alpha = shown_;
    if (colored) colored->color = Lerp(offColor, onColor, shown_);
}

void Switch::Describe(Type<Switch>& type) {
    type.Base<Toggle>().Field("knob", &Switch::knob);
}
REGISTER_COMPONENT(Switch);

void Switch::Refresh() {
    Toggle::Refresh();
    const Vector2 point(SmoothStep(0.0f, 1.0f, Shown()), 0.5f);
    if (knob) knob->anchor = Anchors{point, point};
}

}  // namespace engine
