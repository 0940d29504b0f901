/*
 * Shows one binding as a row and writes the player's new choice into it. Set comes first, as the
 * other methods use the binding and screen it stores. OnEdit then asks the screen to start a
 * capture and remembers the slot; the capture ends in OnChanged, which writes that slot, or in
 * CancelChange, which redraws the old values.
 */
#include "game/player/input/input_binding_ui.h"

#include "engine/ui/text.h"
#include "game/player/input/input_ui.h"
#include "game/player/input/key_labels.h"

using KRTA::InputManager::ButtonData;

void kx_InputBindingUI::Describe(engine::Type<kx_InputBindingUI>& type) {
    type.Field("KeyNameText", &kx_InputBindingUI::KeyNameText, engine::Required)
        .Field("PrimaryKeyText", &kx_InputBindingUI::PrimaryKeyText, engine::Required)
        .Field("AltKeyText", &kx_InputBindingUI::AltKeyText, engine::Required)
        .Field("PrimaryOverlay", &kx_InputBindingUI::PrimaryOverlay, engine::Required)
        .Field("AltOverlay", &kx_InputBindingUI::AltOverlay, engine::Required)
        .Action("OnEdit", &kx_InputBindingUI::OnEdit);
}

void kx_InputBindingUI::Set(ButtonData& data, kx_InputUI& uimanager) {
    // Only the address is kept, so a list that is rebuilt or moved in memory needs a new Set.
    CachedData = &data;
    UIManager = uimanager;
    ApplyUI();
}

void kx_InputBindingUI::ApplyUI() {
    KeyNameText->text = ActionLabel(*CachedData);
    PrimaryKeyText->text = BindingLabel(*CachedData, true);
    AltKeyText->text = BindingLabel(*CachedData, false);
    // Hiding both overlays here means that each redraw also ends the waiting look of the row.
    PrimaryOverlay->SetActive(false);
    AltOverlay->SetActive(false);
}

void kx_InputBindingUI::OnEdit(bool primary) {
    // When the screen refuses, the row keeps its labels and its remembered slot.
    if (!UIManager->ChangeKeyFor(*this)) return;
    waitingForPrimary_ = primary;
    PrimaryOverlay->SetActive(primary);
    AltOverlay->SetActive(!primary);
    (primary ? PrimaryKeyText : AltKeyText)->text.clear();
}

void kx_InputBindingUI::OnChanged(const PendingButton& button) {
    // A key leaves AxisValue alone, because the other slot may still be an axis that is compared
    // with it.
    if (!button.isAKey) CachedData->AxisValue = button.AxisValue;
    Assign(waitingForPrimary_, button);
}

void kx_InputBindingUI::CancelChange() {
    ApplyUI();
}

void kx_InputBindingUI::ResetKey(engine::KeyCode key) {
    // The comparison picks the slot: true clears the primary one, false the alternative one. The
    // empty button stands for no key, no axis and the axis flag off.
    if (CachedData->PrimaryKey == key || CachedData->AlternativeKey == key) Assign(CachedData->PrimaryKey == key, {});
}

void kx_InputBindingUI::ResetAxis(const std::string& axis) {
    // A slot without an axis has an empty name, so an empty argument would match it and wipe its
    // key.
    if (axis.empty()) return;
    if (CachedData->PrimaryAxis == axis || CachedData->AlternativeAxis == axis) {
        Assign(CachedData->PrimaryAxis == axis, {});
    }
}

// Key, axis name and flag are written together, so nothing of the slot's former input stays
// behind.
void kx_InputBindingUI::Assign(bool primary, const PendingButton& button) {
    ButtonData& data = *CachedData;
    (primary ? data.PrimaryKey : data.AlternativeKey) = button.Key;
    (primary ? data.PrimaryAxis : data.AlternativeAxis) = button.Axis;
    (primary ? data.PrimaryIsAxis : data.AlternativeIsAxis) = !button.isAKey;
    ApplyUI();
}

REGISTER_COMPONENT(kx_InputBindingUI);
