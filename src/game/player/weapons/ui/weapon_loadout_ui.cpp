/*
 * Shows the weapon slots after a switch: the strip fades in, the frame slides to the new slot, and
 * after a pause the strip fades out and is switched off. SetInitLoadout fills the slots, and
 * ChangeWeapon sets `current` and starts Animate, which waits for FadeTo at both ends. Both stop
 * the running routines first, so two animations cannot pull at the same frame and opacity.
 */
#include "game/player/weapons/ui/weapon_loadout_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ground/settings/game_data.h"
#include "game/player/weapons/gun/gun.h"

namespace {

// Shares of the whole way per second: a full fade takes 0.25 seconds and a slide about 0.14.
constexpr float FadePerSecond = 4.0f, SlidePerSecond = 7.0f;
constexpr float TintSeconds = 0.3f, FirstTintSeconds = 0.1f, ShownSeconds = 2.5f;

}  // namespace

void kx_WeaponLoadoutUI::Describe(engine::Type<kx_WeaponLoadoutUI>& type) {
    type.Field("BackRect", &kx_WeaponLoadoutUI::BackRect, engine::Required)
        .Field("SlotsGroups", &kx_WeaponLoadoutUI::SlotsGroups, engine::Required)
        .Field("Alpha", &kx_WeaponLoadoutUI::Alpha, engine::Required)
        .Field("current", &kx_WeaponLoadoutUI::current, engine::Transient);
}

void kx_WeaponLoadoutUI::OnCreate() {
    Alpha->alpha = 0.0f;
    Icon(0)->CrossFadeColor(engine::Colors::Black, FirstTintSeconds);
}

Ref<engine::Image> kx_WeaponLoadoutUI::Icon(int slot) const {
    // The children are searched before the group itself, so an Image on the group is taken as the
    // icon just when there is none below it.
    for (const Object* child : SlotsGroups[slot]->Self().Children()) {
        if (const auto icon = child->GetComponentInChildren<engine::Image>(engine::Inactive::Include)) return icon;
    }
    return SlotsGroups[slot]->GetComponent<engine::Image>();
}

void kx_WeaponLoadoutUI::SetInitLoadout(const List<Ref<kx_Gun>>& guns) {
    StopAllRoutines();
    Alpha->alpha = 0.0f;
    current = 0;
    for (int slot = 0; slot < SlotsGroups.Count(); ++slot) {
        Icon(slot)->CrossFadeColor(slot == current ? engine::Colors::Black : engine::Colors::White, 0.0f);
        // Hidden first, then shown again by ReplaceSlot if there is a gun. The list may be shorter
        // than the strip or hold null, and such slots stay hidden.
        SlotsGroups[slot]->Self().SetActive(false);
        if (guns.HasIndex(slot) && guns[slot]) ReplaceSlot(slot, *guns[slot]);
    }
}

void kx_WeaponLoadoutUI::ReplaceSlot(int slot, const kx_Gun& gun) {
    SlotsGroups[slot]->Self().SetActive(true);
    Icon(slot)->SetSprite(gun.Info().GunIcon);
}

void kx_WeaponLoadoutUI::ChangeWeapon(int nextSlot) {
    // With the strip turned off, `current` keeps its old value too.
    if (!kx_GameData::Instance()->ShowWeaponLoadout) return;
    const int previous = std::exchange(current, nextSlot);
    StopAllRoutines();
    // Animate ends by switching this object off, so it has to be switched on again for each run.
    Alpha->Self().SetActive(true);
    if (Self().ActiveInHierarchy()) StartRoutine(Animate(previous));
}

Routine kx_WeaponLoadoutUI::Animate(int previous) {
    // The frame is centred on the slots as they are laid out now, whatever their pivots and the screen's size.
    const auto slideTo = [this, previous](float progress) {
        const auto middleOf = [this](int slot) {
            return engine::RectTransform::Of(SlotsGroups[slot]->Self()).ScreenRect().Center();
        };
        // Makes up for a pivot that is not in the middle: with the pivot at 80 and the middle at
        // 100 the offset is -20, so the frame goes to 280 to be centred on a slot at 300.
        const Vector2 pivotOffset = BackRect->ScreenPosition() - BackRect->ScreenRect().Center();
        BackRect->SetScreenPosition(engine::Lerp(middleOf(previous), middleOf(current), progress) + pivotOffset);
    };
    slideTo(0.0f);
    // Goes on from the present opacity, so a switch during the fade-out does not start again from
    // 0.
    co_await FadeTo(1.0f);
    for (int slot = 0; slot < SlotsGroups.Count(); ++slot) {
        Icon(slot)->CrossFadeColor(slot == current ? engine::Colors::Black : engine::Colors::White, TintSeconds);
    }
    for (float progress = 0.0f; progress < 1.0f;) {
        progress += Time::Delta() * SlidePerSecond;
        slideTo(progress);
        co_await engine::NextFrame();
    }
    // A further switch stops this routine, so the wait counts from the last one.
    co_await engine::Seconds(ShownSeconds);
    co_await FadeTo(0.0f);
    Alpha->Self().SetActive(false);
}

Routine kx_WeaponLoadoutUI::FadeTo(float alpha) {
    // The exact comparison comes to an end because MoveTowards stops on the target instead of
    // passing it.
    while (Alpha->alpha != alpha) {
        Alpha->alpha = engine::MoveTowards(Alpha->alpha, alpha, Time::Delta() * FadePerSecond);
        co_await engine::NextFrame();
    }
}

REGISTER_COMPONENT(kx_WeaponLoadoutUI);
