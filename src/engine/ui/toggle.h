#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

/// Lets only one of the toggles below its object be on.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Whether a click may turn the last one off.
    bool allowNone = false;
};

/// A check box, radio button or tab.
class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
public:
    static void Describe(Type<Toggle>& type);

    /// Writing it notifies nobody.
    bool isOn = false;
    /// Fades in while it is on.
    Ref<CanvasGroup> mark;
    /// Takes `onColor` or `offColor`.
    Ref<Graphic> colored;
    Color onColor, offColor;
    Event<bool> onChange;
    Event<> onTurnedOn, onTurnedOff;

    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;
    void Refresh() override;

protected:
    /// 0 when it looks off, 1 when it looks on.
    float Shown() const { return shown_; }

private:
    void Change(bool on, bool notify);

    float shown_ = 0.0f;
};

/// A toggle whose knob slides from one end of its parent to the other.
class Switch final : public Toggle {
public:
    static void Describe(Type<Switch>& type);

    Ref<RectTransform> knob;

    void Refresh() override;
};

}  // namespace engine
