/*
 * Fills the rows of the customizer's two lists and passes a click on to kx_CustomizerManager. Set
 * must run before Choose, because it stores the slot, part ID or weapon ID that Choose sends. A
 * chosen part or camouflage row then swaps the clickable state with its sibling rows, while a
 * weapon row leaves its button alone and refuses only when it is locked.
 */
#include "game/player/customizer/customizer_rows.h"

#include "game/ground/localization/localization.h"
#include "game/player/customizer/customizer.h"
#include "game/player/customizer/customizer_manager.h"

REGISTER_COMPONENT(kx_AttachmentInfoButton);
REGISTER_COMPONENT(kx_CustomizerInfoButton);

void kx_AttachmentInfoButton::Describe(engine::Type<kx_AttachmentInfoButton>& type) {
    type.Field("NameText", &kx_AttachmentInfoButton::NameText, engine::Required)
        .Field("Preview", &kx_AttachmentInfoButton::Preview)
        .Field("button", &kx_AttachmentInfoButton::button, engine::Required)
        .Field("Group", &kx_AttachmentInfoButton::Group)
        .Field("Slot", &kx_AttachmentInfoButton::Slot, engine::Transient)
        .Field("ID", &kx_AttachmentInfoButton::ID, engine::Transient)
        .Action("Choose", &kx_AttachmentInfoButton::Choose);
}

void kx_AttachmentInfoButton::Set(kx_AttachType slot, int id, const std::string& name,
                                  AssetRef<engine::Texture> preview, bool isCurrent, int place) {
    Slot = slot;
    ID = id;
    NameText->text = engine::ToUpper(name);
    if (Preview) {
        Preview->Self().SetActive(static_cast<bool>(preview));
        Preview->texture = preview;
    }
    // The part already worn can't be chosen again until another row's Choose makes this button
    // clickable.
    button->interactable = !isCurrent;
    if (Group) {
        Group->alpha = 0;
        // The row at place 3 waits 0.3 s and is fully visible about 0.8 s after Set.
        StartRoutine(FadeIn(RowDelay * static_cast<float>(place)));
    }
}

// The alpha follows the summed frame times, and the minimum keeps a long last frame from pushing
// it past 1. Without a Group this must not be started; Set checks that.
Routine kx_AttachmentInfoButton::FadeIn(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    for (float time = 0; time < FadeSeconds;) {
        co_await engine::NextFrame();
        time += Time::Delta();
        Group->alpha = std::min(1.0f, time / FadeSeconds);
    }
}

void kx_AttachmentInfoButton::Choose() {
    const auto manager = kx_CustomizerManager::Instance();
    if (!manager) return;
    Slot == kx_AttachType::Camo ? manager->OnSelectCamo(ID) : manager->OnSelectAttachment(Slot, ID);
    for (Object* row : Self().Parent()->Children()) {
        if (const auto other = row->GetComponent<kx_AttachmentInfoButton>()) other->button->interactable = true;
    }
    // Has to follow the loop, which has just made this row clickable along with its siblings.
    button->interactable = false;
}

void kx_CustomizerInfoButton::Describe(engine::Type<kx_CustomizerInfoButton>& type) {
    type.Field("NameText", &kx_CustomizerInfoButton::NameText, engine::Required)
        .Field("LockedText", &kx_CustomizerInfoButton::LockedText)
        .Field("Icon", &kx_CustomizerInfoButton::Icon)
        .Field("button", &kx_CustomizerInfoButton::button, engine::Required)
        .Field("LockedUI", &kx_CustomizerInfoButton::LockedUI)
        .Field("WeaponID", &kx_CustomizerInfoButton::WeaponID, engine::Transient)
        .Action("Choose", &kx_CustomizerInfoButton::Choose);
}

void kx_CustomizerInfoButton::Set(const kx_Customizer& weapon, bool isLocked, int levelUnlock) {
    WeaponID = weapon.WeaponID;
    locked = isLocked;
    const kx_GunInfo& gun = weapon.GetWeaponInfo();
    NameText->text = engine::ToUpper(gun.Name);
    if (Icon) Icon->SetSprite(gun.GunIcon);
    if (LockedUI) LockedUI->SetActive(locked);
    if (LockedText) {
        LockedText->Self().SetActive(locked);
        LockedText->text = engine::Format(LocalizedText("requireslevel"), levelUnlock);
    }
    button->interactable = !locked;
}

void kx_CustomizerInfoButton::Choose() {
    // Choose is also a described action, so the lock is checked here and not only through the
    // button's state.
    if (locked) return;
    if (const auto manager = kx_CustomizerManager::Instance()) manager->showCustomizerWeapon(WeaponID);
}
