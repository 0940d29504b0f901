#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

/// What all widgets share: they light up under the pointer, darken when pressed and fade when disabled.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    /// Shows the state. None: the first graphic of this object.
    Ref<Graphic> target;
    /// Laid over the target's colour. None: the theme's.
    std::optional<Color> hover, pressed;
    Color disabled = Colors::Clear;
    /// Of the whole widget while it is disabled.
    float disabledAlpha = 0.4f;
    /// The sound of using it. None: the theme's; empty: it makes no sound at all.
    std::optional<std::string> sound;

    void SetInteractable(bool value) { interactable = value; }
    /// Also false when it is hidden, or inside a group that is not interactable.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Brings the widget's parts in line with its fields, before they are laid out. It must not change the tree.
    virtual void Refresh() {}
    void ShowState(Graphic* ownGraphic, bool usable);
    /// It got or lost the keyboard's focus.
    virtual void OnFocus(bool /*focused*/) {}

protected:
    void PlaySound() const;
    /// How far a quick transition gets in this frame; 1 if the widget has only just appeared.
    float TransitionStep() const { return transitionStep_; }

private:
    int hovers_ = 0, presses_ = 0;
    int shownFrame_ = -2;
    float transitionStep_ = 1.0f;
    Color highlight_ = Colors::Clear;
};

}  // namespace engine
