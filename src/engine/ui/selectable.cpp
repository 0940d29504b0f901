/*
 * Pointer events only adjust two counters, and ShowState turns these into a highlight colour once
 * the widget is shown. Disabled wins over pressed, and pressed over hovered. The same call works
 * out the transition step that derived widgets can read for their own fades.
 */
#include "engine/ui/selectable.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tree/theme.h"

namespace engine {
namespace {

// At 60 frames a second, each frame covers 0.3 of the remaining way.
constexpr float TransitionsPerSecond = 18.0f;
/// Closer than this, a fade is over and its graphic can rest.
constexpr float Settled = 1.0f / 255.0f;

void Play(const std::string& sound) {
    if (!sound.empty()) AudioSource::PlayClip(LoadAsset<AudioClip>(sound));
}

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("target", &Selectable::target)
        .Field("hover", &Selectable::hover)
        .Field("pressed", &Selectable::pressed)
        .Field("disabled", &Selectable::disabled)
        .Field("disabledAlpha", &Selectable::disabledAlpha)
        .Field("sound", &Selectable::sound)
        .Action("SetInteractable", &Selectable::SetInteractable);
}

// Checks the object itself and each ancestor, so one enabled group that is not interactable blocks
// everything below it.
bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    for (const Object* object = &Self(); object; object = object->Parent().Get()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

// A count, not a flag, so that with two pointers down the first release does not end the pressed
// look.
void Selectable::OnPointerDown(const PointerEvent&) {
    ++presses_;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    presses_ = std::max(presses_ - 1, 0);
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    ++hovers_;
    // An empty sound mutes hovering too, while a named one replaces only the sound of use.
    const bool silent = sound && sound->empty();
    if (event.pointerId == PointerEvent::Mouse && !silent && IsInteractable()) Play(SystemOf<ui::Theme>().hoverSound);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovers_ = std::max(hovers_ - 1, 0);
}

void Selectable::PlaySound() const {
    Play(sound ? *sound : SystemOf<ui::Theme>().clickSound);
}

void Selectable::ShowState(Graphic* ownGraphic, bool usable) {
    // Starting from -2, the first showing is more than one frame away and jumps straight to its
    // state, as does a widget that was hidden for a while.
    const int framesAway = Time::FrameCount() - std::exchange(shownFrame_, Time::FrameCount());
    transitionStep_ = framesAway > 1 ? 1.0f : Clamp01(framesAway * Time::UnscaledDelta() * TransitionsPerSecond);

    const ui::Theme& theme = SystemOf<ui::Theme>();
    // Fading out keeps the old tint and lowers only its alpha, so the colour does not shift on the
    // way.
    Color wanted = highlight_.WithAlpha(0.0f);
    if (!usable) {
        wanted = disabled;
    } else if (presses_ > 0) {
        wanted = pressed.value_or(theme.pressed);
    } else if (hovers_ > 0) {
        wanted = hover.value_or(theme.hover);
    }
    const float alpha = Lerp(highlight_.a, wanted.a, transitionStep_);
    highlight_ = std::abs(alpha - wanted.a) < Settled ? wanted : wanted.WithAlpha(alpha);
    if (Graphic* graphic = target ? target.Get() : ownGraphic) graphic->SetHighlight(highlight_);
}

}  // namespace engine
