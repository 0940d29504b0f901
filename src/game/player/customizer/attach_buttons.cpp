/*
 * Runs the buttons that stand on a weapon model in the customizer. A button keeps two flags, shown
 * and highlighted, which together decide whether its label is visible, and a target scale that
 * OnFrame eases towards. The group places the mount buttons, shows or hides all of them together,
 * and keeps at most one as the active, highlighted one.
 */
#include "game/player/customizer/attach_buttons.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/renderer.h"
#include "game/player/customizer/customizer_manager.h"

REGISTER_COMPONENT(kx_AttachButton);
REGISTER_COMPONENT(kx_AttachmentsButtons);

void kx_AttachButton::Describe(engine::Type<kx_AttachButton>& type) {
    type.Field("m_Type", &kx_AttachButton::m_Type)
        .Field("TextRender", &kx_AttachButton::TextRender)
        .Field("OnEnterSound", &kx_AttachButton::OnEnterSound)
        .Field("highlighted", &kx_AttachButton::highlighted, engine::Transient)
        .Field("shown", &kx_AttachButton::shown, engine::Transient);
}

void kx_AttachButton::OnCreate() {
    // Highlight multiplies this stored scale and not the current one, so repeated highlighting
    // cannot add up.
    DefaultScale = CurrentScale = Self().LocalScale();
    if (TextRender) TextRender->SetActive(false);
}

// The label needs both flags, so Highlight and Show may come in either order. The growth does not
// depend on being shown.
void kx_AttachButton::Highlight(bool on) {
    highlighted = on;
    if (TextRender) TextRender->SetActive(on && shown);
    CurrentScale = on ? DefaultScale * Growth : DefaultScale;
}

// Only the picture and the label go; the component stays at work, so whoever handles a press has
// to ask IsShown first.
void kx_AttachButton::Show(bool on) {
    shown = on;
    if (const auto picture = GetComponent<engine::Renderer>()) picture->SetEnabled(on);
    if (TextRender) TextRender->SetActive(on && highlighted);
}

void kx_AttachButton::PointerEnter() {
    if (!shown || !OnEnterSound) return;
    if (const auto manager = kx_CustomizerManager::Instance()) manager->Play(OnEnterSound);
}

void kx_AttachButton::OnFrame() {
    // At 60 frames a second this covers 15 / 60 = 0.25 of what is left. Below 15 frames a second
    // the cap keeps the scale from overshooting.
    const float share = std::min(1.0f, ScaleRate * Time::Delta());
    Self().SetLocalScale(glm::mix(Self().LocalScale(), CurrentScale, share));
}

void kx_AttachmentsButtons::Describe(engine::Type<kx_AttachmentsButtons>& type) {
    type.Field("Barrel", &kx_AttachmentsButtons::Barrel, engine::Required)
        .Field("Optics", &kx_AttachmentsButtons::Optics, engine::Required)
        .Field("Feeder", &kx_AttachmentsButtons::Feeder, engine::Required)
        .Field("Cylinder", &kx_AttachmentsButtons::Cylinder, engine::Required)
        .Field("CamoButton", &kx_AttachmentsButtons::CamoButton, engine::Required)
        .Field("ActiveButton", &kx_AttachmentsButtons::ActiveButton, engine::Transient)
        .Field("Model", &kx_AttachmentsButtons::Model);
}

void kx_AttachmentsButtons::SetUp(const kx_AttachmentsPositions& positions) {
    // The slot number doubles as the attach type, so the first four types have to keep the order
    // of the mounts. The camouflage button has no mount and stays where the model has it.
    for (int slot = 0; slot < kx_AttachmentsPositions::MountCount; ++slot) {
        Of(static_cast<kx_AttachType>(slot))->Self().SetPosition(positions.Separated(slot)->Position());
    }
    Show(false);
}

void kx_AttachmentsButtons::Show(bool shown) {
    for (const Ref<kx_AttachButton>& button : All()) button->Show(shown);
}

void kx_AttachmentsButtons::Highlight(const Ref<kx_AttachButton>& button) {
    // The old button is cleared before the new one is lit, so passing the active button again
    // leaves it highlighted.
    if (ActiveButton) ActiveButton->Highlight(false);
    ActiveButton = button;
    if (button) button->Highlight(true);
}

Ref<kx_AttachButton> kx_AttachmentsButtons::Of(kx_AttachType slot) const {
    switch (slot) {
        case kx_AttachType::Suppressers:
            return Barrel;
        case kx_AttachType::Sights:
            return Optics;
        case kx_AttachType::Foregrips:
            return Feeder;
        case kx_AttachType::Magazine:
            return Cylinder;
        // Takes the camouflage and also any value outside the mounts.
        default:
            return CamoButton;
    }
}
