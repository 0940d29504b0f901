/*
 * Fills the rows of the weapon list and passes clicks on rows and class buttons to the
 * customization screen. The screen creates a row and calls GetInfo, which stores the gun id, slot
 * and list position and decides whether the row can be chosen. ChangeSlot later sends those three
 * numbers back.
 */
#include "engine/platform/preferences.h"
#include "game/accounts/services/level_manager.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/game_data.h"
#include "game/lobby/loadout/class_customize.h"
#include "game/player/loadouts/class_manager.h"

namespace KRTA::ClassCustomization {
namespace {

/// A row's opacity rises by this much a second, so it shows fully after half a second.
constexpr float FadeSpeed = 2.0f;

}  // namespace

REGISTER_COMPONENT(kx_ClassInfoUI);
REGISTER_COMPONENT(kx_ClassButtonHandler);

void kx_ClassInfoUI::Describe(engine::Type<kx_ClassInfoUI>& type) {
    type.Field("Icon", &kx_ClassInfoUI::Icon)
        .Field("NameText", &kx_ClassInfoUI::NameText, engine::Required)
        .Field("LockedText", &kx_ClassInfoUI::LockedText)
        .Field("button", &kx_ClassInfoUI::button, engine::Required)
        .Field("LevelLock", &kx_ClassInfoUI::LevelLock)
        .Field("Alpha", &kx_ClassInfoUI::Alpha)
        .Field("ID", &kx_ClassInfoUI::ID, engine::Transient)
        .Field("ClassId", &kx_ClassInfoUI::ClassId, engine::Transient)
        .Field("ListID", &kx_ClassInfoUI::ListID, engine::Transient)
        .Action("ChangeSlot", &kx_ClassInfoUI::ChangeSlot);
}

void kx_ClassInfoUI::GetInfo(const WeaponItemData& info, int slot, int lID) {
    ID = info.GunID;
    ClassId = slot;
    ListID = lID;
    const kx_GunInfo& gun = info.Info();
    if (Icon) Icon->SetSprite(gun.GunIcon);
    NameText->text = engine::ToUpper(gun.Name);
    const auto store = kx_ClassManager::Instance();
    // A gun that the store's class already carries cannot be chosen again.
    button->interactable = !store->isEquiped(ID, store->m_Class);
    // A gun with LevelUnlock 5 is locked at level 4 and open from level 5. With LockWeaponsByLevel
    // off, nothing is locked.
    const bool locked =
        kx_GameData::Instance()->LockWeaponsByLevel && kx_LevelManager::Instance()->GetLevelID() < gun.LevelUnlock;
    if (LevelLock) LevelLock->SetActive(locked);
    if (LockedText) {
        LockedText->Self().SetActive(locked);
        LockedText->text = engine::Format(LocalizedText("requirelevel"), gun.LevelUnlock);
    }
    // Only ever switches the button off, so it cannot undo the equipped test above.
    if (locked) button->interactable = false;
    if (Alpha) StartRoutine(FadeIn());
}

Routine kx_ClassInfoUI::FadeIn() {
    Alpha->alpha = 0;
    // The row waits invisibly, and the wait follows its position in the full class list: position
    // 5 starts after 0.2 seconds.
    co_await engine::Seconds(ListID * kx_ClassCustomize::RowDelay);
    while (Alpha->alpha < 1) {
        // Capped at exactly 1, which also ends the loop.
        Alpha->alpha = std::min(1.0f, Alpha->alpha + FadeSpeed * Time::Delta());
        co_await engine::NextFrame();
    }
}

void kx_ClassInfoUI::ChangeSlot() {
    if (const auto editor = kx_ClassCustomize::Instance()) editor->ChangeSlotClass(ID, ClassId, ListID);
}

void kx_ClassButtonHandler::Describe(engine::Type<kx_ClassButtonHandler>& type) {
    type.Field("m_ScriptTarget", &kx_ClassButtonHandler::m_ScriptTarget)
        .Field("m_PlayerClass", &kx_ClassButtonHandler::m_PlayerClass)
        .Action("SendNewClass", &kx_ClassButtonHandler::SendNewClass);
}

void kx_ClassButtonHandler::SendNewClass() {
    // An assigned target wins; otherwise the screen is looked up.
    const auto editor = m_ScriptTarget ? m_ScriptTarget : kx_ClassCustomize::Instance();
    if (editor) editor->ChangeClass(m_PlayerClass);
}

}  // namespace KRTA::ClassCustomization
