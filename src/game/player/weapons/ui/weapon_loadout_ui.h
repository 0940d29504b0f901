#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

class kx_Gun;

/// The HUD's strip of the four weapon slots, which shows for a moment after each switch.
class kx_WeaponLoadoutUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_WeaponLoadoutUI>& type);

    void SetInitLoadout(const List<Ref<kx_Gun>>& guns);
    void ReplaceSlot(int slot, const kx_Gun& gun);
    void ChangeWeapon(int nextSlot);

    /// The bright frame behind the slot in hand, whose icon is black.
    Ref<engine::RectTransform> BackRect;
    /// Each has its icon in the first Image below it.
    List<Ref<engine::CanvasGroup>> SlotsGroups;
    /// Fades the whole strip.
    Ref<engine::CanvasGroup> Alpha;
    int current = 0;

private:
    void OnCreate() override;
    Ref<engine::Image> Icon(int slot) const;
    Routine Animate(int previous);
    Routine FadeTo(float alpha);
};
