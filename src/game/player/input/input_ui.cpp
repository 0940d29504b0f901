#include "game/player/input/input_ui.h"

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/ground/localization/localization.h"
#include "game/player/input/input_data.h"
#include "game/player/input/key_labels.h"

using engine::Input;
using engine::KeyCode;
using KRTA::InputManager::ButtonData;
using KRTA::InputManager::kx_InputData;

namespace {

constexpr const char* TriggerAxis[] = {"RT", "LT", "DPV", "DPH"};

/// Automatic and single fire are one trigger to the player, so they may share their input.
bool IsFireAction(const ButtonData& binding) {
    return binding.KeyName == "Fire" || binding.KeyName == "SingleFire";
}

}  // namespace

void kx_InputUI::Describe(engine::Type<kx_InputUI>& type) {
    type.Field("KeyBindingTemplate", &kx_InputUI::KeyBindingTemplate, engine::Required)
        .Field("ListPanel", &kx_InputUI::ListPanel, engine::Required)
        .Field("ConfirmChangeWindow", &kx_InputUI::ConfirmChangeWindow, engine::Required)
        .Field("ConfirmChangeText", &kx_InputUI::ConfirmChangeText, engine::Required)
        .Field("RevertButton", &kx_InputUI::RevertButton, engine::Required)
        .Field("ApplyButton", &kx_InputUI::ApplyButton, engine::Required)
        .Field("CaptureShield", &kx_InputUI::CaptureShield, engine::Required)
        .Action("ConfirmChange", &kx_InputUI::ConfirmChange)
        .Action("ApplyChanges", &kx_InputUI::ApplyChanges)
        .Action("RevertChanges", &kx_InputUI::RevertChanges);
}

bool kx_InputUI::IsCapturing() {
    return lastCapturer_ && (lastCapturer_->isFetchingKey || lastCapturer_->fetchFrame_ == Time::FrameCount());
}

void kx_InputUI::OnEnable() {
    ShowUnsaved(false);
    // The language may have changed since the rows were last seen.
    for (const auto& row : cachedBindings) row->ApplyUI();
}

void kx_InputUI::OnDisable() {
    if (isFetchingKey || ConfirmChangeWindow->ActiveSelf()) ConfirmChange(false);
    // The rows follow when the screen is next shown.
    if (ApplyButton->ActiveSelf()) kx_InputData::Instance()->RevertMappedInstance();
}

void kx_InputUI::OnFrame() {
    if (!shown_ || shown_ != kx_InputData::Instance()->mappedInstance) RevertChanges();
    if (isFetchingKey && fetchFrame_ != Time::FrameCount()) WaitForInput();
}

void kx_InputUI::InstanceKeys() {
    const auto data = kx_InputData::Instance();
    data->Initialize();
    if (!data->mappedInstance) {
        Log::Error("Button Mapped has not been assigned in Input Manager.");
        SetEnabled(false);
        return;
    }

    for (const auto& row : cachedBindings) {
        row->Self().SetActive(false);
        engine::Destroy(row->Self());
    }
    cachedBindings.clear();
    shown_ = data->mappedInstance;
    for (ButtonData& binding : shown_->mapped.ButtonMap) {
        const Ref<Object> row = engine::InstantiateUnder(KeyBindingTemplate, ListPanel);
        row->SetName(binding.KeyName);
        row->SetActive(true);
        cachedBindings.Add(row->GetComponent<kx_InputBindingUI>());
        cachedBindings.back()->Set(binding, *this);
    }
}

bool kx_InputUI::ChangeKeyFor(kx_InputBindingUI& button) {
    if (isFetchingKey) return false;
    currentFetchInput = button;
    SetFetching(true);
    return true;
}

void kx_InputUI::WaitForInput() {
    for (const KeyCode key : engine::AllKeyCodes()) {
        if (!Input::GetKeyDown(key)) continue;
        if (key == KeyCode::Escape || key == KeyCode::JoystickButton6) return CancelCapture();
        return Offer({.Key = key});
    }
    for (const char* axis : TriggerAxis) {
        const float value = Input::GetAxis(axis);
        if (value == 0.0f) continue;
        Log::Info("detected: {} value: {}", axis, value);
        return Offer({.isAKey = false, .Axis = axis, .AxisValue = value < 0.0f ? -1 : 1});
    }
}

void kx_InputUI::Offer(const PendingButton& button) {
    pendingButton = button;
    if (!(button.isAKey ? isKeyUsed(button.Key) : isAxisUsed(button.Axis, button.AxisValue))) return OnDetect();

    const std::string name = button.isAKey ? KRTA::InputManager::KeyLabel(button.Key) : button.Axis;
    ConfirmChangeText->text =
        engine::Format(kx_Localization::Instance()->GetText("keyinuse"), name, ActionLabel(pendingResetButton->Data()));
    ConfirmChangeWindow->SetActive(true);
    SetFetching(false);
}

bool kx_InputUI::isKeyUsed(KeyCode key) {
    return FindConflict(
        [&](const ButtonData& other) { return other.PrimaryKey == key || other.AlternativeKey == key; });
}

bool kx_InputUI::isAxisUsed(const std::string& axis, int value) {
    return FindConflict([&](const ButtonData& other) { return other.PrimaryAxis == axis && other.AxisValue == value; });
}

bool kx_InputUI::FindConflict(const std::function<bool(const ButtonData&)>& hasInput) {
    const ButtonData& edited = currentFetchInput->Data();
    const auto* conflict = cachedBindings.Find([&](const Ref<kx_InputBindingUI>& row) {
        const ButtonData& other = row->Data();
        const bool mayShare = other.KeyName == edited.KeyName || (IsFireAction(other) && IsFireAction(edited));
        return !mayShare && hasInput(other);
    });
    pendingResetButton = conflict ? *conflict : nullptr;
    return conflict != nullptr;
}

void kx_InputUI::OnDetect() {
    currentFetchInput->OnChanged(pendingButton);
    SetFetching(false);
    ShowUnsaved(true);
}

void kx_InputUI::ConfirmChange(bool confirm) {
    ConfirmChangeWindow->SetActive(false);
    if (!confirm || !pendingResetButton) return CancelCapture();

    OnDetect();
    const bool fromFire = IsFireAction(pendingResetButton->Data());
    for (const auto& row : cachedBindings) {
        if (row != pendingResetButton && !(fromFire && IsFireAction(row->Data()))) continue;
        pendingButton.isAKey ? row->ResetKey(pendingButton.Key) : row->ResetAxis(pendingButton.Axis);
    }
}

void kx_InputUI::CancelCapture() {
    if (currentFetchInput) currentFetchInput->CancelChange();
    SetFetching(false);
}

void kx_InputUI::SetFetching(bool fetching) {
    if (isFetchingKey == fetching) return;
    isFetchingKey = fetching;
    fetchFrame_ = Time::FrameCount();
    lastCapturer_ = this;
    CaptureShield->SetActive(fetching);
}

void kx_InputUI::ApplyChanges() {
    kx_InputData::Instance()->SaveMappedInstance();
    ShowUnsaved(false);
}

void kx_InputUI::RevertChanges() {
    ConfirmChange(false);
    InstanceKeys();
    ShowUnsaved(false);
}

void kx_InputUI::ShowUnsaved(bool unsaved) {
    ApplyButton->SetActive(unsaved);
    RevertButton->SetActive(unsaved);
}

REGISTER_COMPONENT(kx_InputUI);
