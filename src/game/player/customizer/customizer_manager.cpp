/*
 * Runs the customizer screen: it picks the weapon on the stand, fills the lists of parts and
 * camouflages, and passes each choice to the weapon in `current`. Starting builds the weapon rows
 * and shows the last saved weapon, and every later swap goes through a routine that waits for the
 * stand's animation. The list rows are thrown away and rebuilt whenever a slot opens, with
 * `openSlot` remembering which one it is. `isSave` is cleared by changes and set by saving, and
 * leaving checks it together with each weapon's own unsaved flag.
 */
#include "game/player/customizer/customizer_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/ground/localization/localization.h"
#include "game/ground/services/account_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/player/input/input.h"

namespace {

/// The keys of the screen's own names for the lists, by slot.
constexpr const char* ListTitles[] = {"listmuzzle", "listsight", "listforegrip", "listmagazine", "listcamouflage"};
/// The widest screen whose view the stand is framed for; narrower ones keep its width of view.
constexpr float FramedAspect = 16.0f / 9.0f;

}  // namespace

REGISTER_COMPONENT(kx_CustomizerManager);

// The fields marked `Required` are used without a null test in the code below, while the optional
// widgets, sounds and animators are tested before each use.
void kx_CustomizerManager::Describe(engine::Type<kx_CustomizerManager>& type) {
    type.Field("ReturnScene", &kx_CustomizerManager::ReturnScene)
        .Field("AllCustom", &kx_CustomizerManager::AllCustom)
        .Field("defaultFirstWeapon", &kx_CustomizerManager::defaultFirstWeapon)
        .Field("DetachDuration", &kx_CustomizerManager::DetachDuration)
        .Field("AutoRotSpeed", &kx_CustomizerManager::AutoRotSpeed)
        .Field("RotateSpeed", &kx_CustomizerManager::RotateSpeed)
        .Field("m_Manager", &kx_CustomizerManager::m_Manager)
        .Field("SeparateText", &kx_CustomizerManager::SeparateText)
        .Field("AutoRotateText", &kx_CustomizerManager::AutoRotateText)
        .Field("PanelTitle", &kx_CustomizerManager::PanelTitle)
        .Field("LoadingRect", &kx_CustomizerManager::LoadingRect)
        .Field("LoadingSpinner", &kx_CustomizerManager::LoadingSpinner)
        .Field("WarningAnim", &kx_CustomizerManager::WarningAnim)
        .Field("RootAnim", &kx_CustomizerManager::RootAnim)
        .Field("RowTemplate", &kx_CustomizerManager::RowTemplate, engine::Required)
        .Field("WeaponRowTemplate", &kx_CustomizerManager::WeaponRowTemplate, engine::Required)
        .Field("ListPanel", &kx_CustomizerManager::ListPanel, engine::Required)
        .Field("ListWindow", &kx_CustomizerManager::ListWindow)
        .Field("WeaponListPanel", &kx_CustomizerManager::WeaponListPanel, engine::Required)
        .Field("AttachSound", &kx_CustomizerManager::AttachSound)
        .Field("OnChangeAttachmentSound", &kx_CustomizerManager::OnChangeAttachmentSound)
        .Field("OnChangeCamoSound", &kx_CustomizerManager::OnChangeCamoSound)
        .Field("isSave", &kx_CustomizerManager::isSave, engine::Transient)
        .Field("isLoading", &kx_CustomizerManager::isLoading, engine::Transient)
        .Action("OpenSlot", &kx_CustomizerManager::OpenSlot)
        .Action("ClearUIList", &kx_CustomizerManager::ClearUIList)
        .Action("Separate", &kx_CustomizerManager::Separate)
        .Action("AutoRotate", &kx_CustomizerManager::AutoRotate)
        .Action("Randomize", &kx_CustomizerManager::Randomize)
        .Action("Save", &kx_CustomizerManager::Save)
        .Action("Exit", &kx_CustomizerManager::Exit)
        .Action("ForceExit", &kx_CustomizerManager::ForceExit)
        .Action("HideWarning", &kx_CustomizerManager::HideWarning);
}

// Inactive objects are included, so the manager is found even while its object is switched off.
Ref<kx_CustomizerManager> kx_CustomizerManager::Instance() {
    return engine::Singleton<kx_CustomizerManager>(engine::Inactive::Include);
}

void kx_CustomizerManager::OnStart() {
    // A player with only a gamepad gets the menu cursor here too.
    kx_Input::SetUpScene();
    if (LoadingRect) LoadingRect->Self().SetActive(false);
    if (WarningAnim) WarningAnim->Self().SetActive(false);
    // The field of view must be read before `OnFrame` first rewrites it, since every later framing
    // is worked out from this value.
    if (const auto camera = engine::Camera::Main()) framedFov = camera->fieldOfView;
    ClearUIList();
    const int stored = engine::Preferences::GetInt(kx_CustomizerData::CurrentWeaponKey, defaultFirstWeapon);
    // The stored number is accepted only if a weapon on this screen carries it as `WeaponID`. The
    // -1 saved for a weapon outside the catalogue normally matches none and so leads to
    // `defaultFirstWeapon`.
    const bool known = std::ranges::any_of(AllCustom, [&](const auto& c) { return c && c->WeaponID == stored; });
    // The rows must exist before a weapon is shown, because showing it also disables its own row's
    // button.
    BuildWeaponList();
    showCustomizerWeapon(known ? stored : defaultFirstWeapon);
}

void kx_CustomizerManager::BuildWeaponList() {
    const kx_AccountServices* account = kx_AccountServices::Instance();
    // Without an account service the level counts as 0, so with locking by level on, each weapon
    // that needs level 1 or more is locked.
    const int level = account ? account->LocalLevelID() : 0;
    const bool byLevel = kx_GameData::Instance()->LockWeaponsByLevel;
    for (const Ref<kx_Customizer>& weapon : AllCustom) {
        if (!weapon) continue;
        const int unlock = weapon->GetWeaponInfo().LevelUnlock;
        const auto row = engine::InstantiateUnder(WeaponRowTemplate, WeaponListPanel);
        row->SetName(weapon->WeaponName);
        if (const auto button = row->GetComponent<kx_CustomizerInfoButton>()) {
            // With an unlock level of 5, a player at level 4 finds the row locked and one at level
            // 5 finds it open. With `LockWeaponsByLevel` off, no row is locked.
            button->Set(*weapon, byLevel && level < unlock, unlock);
        }
        weaponRows.Add(row);
    }
}

// True only for the weapon that belongs to this screen and is active now. The comparison is by
// address, so another customizer with the same `WeaponID` does not count.
bool kx_CustomizerManager::ActualSelect(const kx_Customizer& c) const {
    return std::ranges::any_of(AllCustom, [&](const auto& each) { return each.Get() == &c; }) &&
           c.Self().ActiveInHierarchy();
}

void kx_CustomizerManager::showCustomizerWeapon(int weaponID) {
    isSave = false;
    for (const Ref<Object>& row : weaponRows) {
        const auto button = row ? row->GetComponent<kx_CustomizerInfoButton>() : nullptr;
        // The shown weapon's button is disabled so that it cannot be chosen again, and the others
        // are enabled. Locked rows are left alone, or this would make them selectable.
        if (button && !button->IsLocked()) button->button->interactable = button->WeaponID != weaponID;
    }
    // A second choice during the animation cancels the pending swap, so only the latest weapon
    // appears. Until the swap happens, `current` is still the previous weapon.
    StopRoutine("Show");
    StartRoutine("Show", ShowAfterChange(weaponID));
}

Routine kx_CustomizerManager::ShowAfterChange(int weaponID) {
    float half = 0;
    if (RootAnim && RootAnim->HasState("Change")) {
        RootAnim->Play("Change", 0, 0);
        // The length is read after `Play`, so that it is the length of "Change": a state of 0.6
        // seconds gives a wait of 0.3. Without the animator or the state, `half` stays 0 and the
        // swap needs no wait.
        half = RootAnim->CurrentState(0).length / 2;
    }
    // The stand is at its smallest halfway, which hides the swap.
    if (half > 0) co_await engine::Seconds(half);
    ShowNow(weaponID);
}

void kx_CustomizerManager::ShowNow(int weaponID) {
    // The open list belongs to the weapon that is leaving, and its rows would otherwise act on the
    // new one.
    ClearUIList();
    for (const Ref<kx_Customizer>& weapon : AllCustom) {
        if (!weapon) continue;
        const bool shown = weapon->WeaponID == weaponID;
        weapon->Self().SetActive(shown);
        if (shown) current = weapon;
    }
    // The flags behind both labels belong to each weapon, so the labels are read again after
    // `current` changes.
    SetSeparateText();
    SetAutoRotateText();
}

// Shows the first child of `m_Manager` directly, without the animation or the stored choice. All
// children are switched off first, so just one stays active. `current` becomes null if that child
// has no customizer, which the other methods allow for.
void kx_CustomizerManager::Enabled_Firts() {
    if (!m_Manager || m_Manager->Children().empty()) {
        Log::Error("has no child in this Manager: {}", m_Manager ? m_Manager->Name() : std::string("none"));
        return;
    }
    for (Object* child : m_Manager->Children()) child->SetActive(false);
    Object* first = m_Manager->Children().front();
    first->SetActive(true);
    current = first->GetComponent<kx_Customizer>();
}

// The label names what a press would do, so an open view reads "unite". The autorotation label
// instead names the present state.
void kx_CustomizerManager::SetSeparateText() {
    if (SeparateText && current) SeparateText->text = LocalizedText(current->Customize ? "unite" : "separate");
}

void kx_CustomizerManager::SetAutoRotateText() {
    if (AutoRotateText && current)
        AutoRotateText->text = LocalizedText(current->AutoRot ? "autorotateon" : "autorotateoff");
}

// Emptying `rows` matters as much as destroying the objects, since its count numbers the next
// list's rows from 0. `openSlot` is reset too, so callers that fill a list set it afterwards.
void kx_CustomizerManager::ClearUIList() {
    for (const Ref<Object>& row : rows) engine::Destroy(row);
    rows.clear();
    openSlot.reset();
    if (ListWindow) ListWindow->SetActive(false);
}

// Slots 0 to 3 open a list of parts and 4 opens the camouflages, following the order of
// `kx_AttachType`.
void kx_CustomizerManager::OpenSlot(int slot) {
    slot == static_cast<int>(kx_AttachType::Camo) ? ShowCamos() : ChangeAttachWindow(static_cast<kx_AttachType>(slot));
}

void kx_CustomizerManager::ChangeAttachWindow(kx_AttachType slot) {
    ClearUIList();
    const CustomizerInfo* info = current ? current->WeaponInfo() : nullptr;
    // The old list is already closed here, so a weapon missing from the catalogue leaves no list
    // open. Camouflage is turned away because `PartsOf` would answer with the magazines.
    if (!info || slot == kx_AttachType::Camo) return;
    openSlot = slot;
    if (ListWindow) ListWindow->SetActive(true);
    if (PanelTitle) PanelTitle->text = LocalizedText(ListTitles[static_cast<int>(slot)]);
    for (const AttachInfo& part : info->PartsOf(slot)) {
        const auto row = engine::InstantiateUnder(RowTemplate, ListPanel);
        row->SetName(part.Name);
        // The row whose `ID` equals the weapon's present choice for this slot is marked as chosen.
        // Parts carry no picture, hence the null preview. The count is taken before the row is
        // added, so the rows are numbered 0, 1, 2.
        row->GetComponent<kx_AttachmentInfoButton>()->Set(slot, part.ID, part.Name, nullptr,
                                                          part.ID == current->AttachmentsIDs[static_cast<int>(slot)],
                                                          rows.Count());
        rows.Add(row);
    }
}

// Works like the part list, but reads the weapon's `Camos` and gives each row a picture, which is
// the weapon's own or else the shop's.
void kx_CustomizerManager::ShowCamos() {
    ClearUIList();
    const CustomizerInfo* info = current ? current->WeaponInfo() : nullptr;
    if (!info) return;
    openSlot = kx_AttachType::Camo;
    if (ListWindow) ListWindow->SetActive(true);
    if (PanelTitle) PanelTitle->text = LocalizedText(ListTitles[static_cast<int>(kx_AttachType::Camo)]);
    const auto catalogue = kx_CustomizerData::Instance();
    for (const CamoInfo& camo : info->Camos) {
        const auto row = engine::InstantiateUnder(RowTemplate, ListPanel);
        row->SetName(camo.Name);
        row->GetComponent<kx_AttachmentInfoButton>()->Set(
            kx_AttachType::Camo, camo.ID, camo.Name, catalogue->PreviewOf(camo),
            camo.ID == current->AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)], rows.Count());
        rows.Add(row);
    }
}

// A missing clip or audio source just means silence, so callers need not test for either.
void kx_CustomizerManager::Play(const AssetRef<engine::AudioClip>& clip) const {
    if (!clip) return;
    if (const auto source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

void kx_CustomizerManager::OnSelectAttachment(kx_AttachType slot, int ID) {
    if (!current) return;
    current->ChangeAttachment(slot, ID);
    // A change after saving is not saved yet, so leaving must warn again.
    isSave = false;
    Play(OnChangeAttachmentSound);
}

// The slot is implied, so only the camouflage's `ID` is passed. Like a change of part, it makes
// leaving ask again.
void kx_CustomizerManager::OnSelectCamo(int ID) {
    if (!current) return;
    current->ChangeCamo(ID);
    isSave = false;
    Play(OnChangeCamoSound);
}

void kx_CustomizerManager::Separate() {
    if (!current) return;
    isSave = false;
    // The call returns whether the view is now open. Closing it also closes the list, while
    // opening it leaves the list alone.
    if (!current->Separate()) ClearUIList();
    SetSeparateText();
    SetAutoRotateText();
    Play(AttachSound);
}

void kx_CustomizerManager::AutoRotate() {
    if (!current) return;
    // This must be read before the call, which closes the exploded view and so clears the flag.
    const bool wasOpen = current->Customize;
    current->AutoRotate(false);
    // The separate button names what it would do next, so it follows the view that autorotation closed.
    if (wasOpen) ClearUIList(), SetSeparateText();
    SetAutoRotateText();
}

void kx_CustomizerManager::Randomize() {
    if (!current) return;
    isSave = false;
    current->Randomize();
    // The open list still marks the old choice, so it is rebuilt from the new line. The slot is
    // passed by value, which matters because rebuilding resets `openSlot`.
    if (openSlot) OpenSlot(static_cast<int>(*openSlot));
    Play(OnChangeAttachmentSound);
}

void kx_CustomizerManager::Save() {
    if (!current) return;
    current->Save();
    Log::Info("successfully saved");
    // Set only after the weapon has saved, and cleared again by the next change or by showing
    // another weapon.
    isSave = true;
    ShowLoading();
}

// The panel follows a timer, not the progress of the save. Saving again while it is up moves the
// end to a full `LoadingSeconds` from now.
void kx_CustomizerManager::ShowLoading() {
    loadingUntil = Time::Unscaled() + LoadingSeconds;
    isLoading = true;
}

void kx_CustomizerManager::OnFrame() {
    if (const auto camera = engine::Camera::Main(); camera && framedFov > 0) {
        // A narrower screen keeps the width of view, so the weapon still fits between the panels.
        const float halfHeight =
            std::tan(glm::radians(framedFov) / 2) * std::max(1.0f, FramedAspect / camera->Aspect());
        camera->fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    }
    if (!LoadingRect) return;
    isLoading = Time::Unscaled() < loadingUntil;
    // Each frame adds its share of the fade: with a fade of 0.2 seconds, a frame of 0.02 moves the
    // alpha by 0.1. Unscaled time keeps it running while the game's time is stopped.
    const float step = Time::UnscaledDelta() / (isLoading ? LoadingFadeIn : LoadingFadeOut);
    // The fade continues from the present alpha, so a save during the fade-out turns it round
    // without a jump.
    loadingAlpha = std::clamp(loadingAlpha + (isLoading ? step : -step), 0.0f, 1.0f);
    LoadingRect->alpha = loadingAlpha;
    // The panel stays active until it has faded out completely, then is switched off.
    LoadingRect->Self().SetActive(loadingAlpha > 0);
    if (loadingAlpha > 0 && LoadingSpinner) {
        LoadingSpinner->SetLocalRotation(LoadingSpinner->LocalRotation() * engine::Euler(0, 0, LoadingTurn));
    }
}

void kx_CustomizerManager::Exit() {
    // Save keeps the weapon on show only: one changed before another was shown would be lost without a word.
    const bool allSaved = std::ranges::none_of(AllCustom, [](const auto& c) { return c && c->HasUnsavedChoice(); });
    // Both tests are needed: `isSave` covers this screen's latest action, and the flags cover
    // weapons changed earlier and then swapped away.
    if (isSave && allSaved) return ForceExit();
    if (!WarningAnim) return;
    // `OnStart` switched the warning off, so its object is activated before its animator is told
    // to show it.
    WarningAnim->Self().SetActive(true);
    WarningAnim->SetBool("show", true);
}

// Asks nothing about unsaved choices. `Exit` comes here once all is saved, and the action of the
// same name leads here directly.
void kx_CustomizerManager::ForceExit() {
    // An offline player goes back to the menu that he came from.
    const auto data = kx_GameData::Instance();
    engine::LoadScene(OfflineState::Game() ? data->OfflineMainMenuScene : ReturnScene);
}

void kx_CustomizerManager::HideWarning() {
    // Only the animator's flag changes and the object stays active; a later `Exit` sets the flag
    // again.
    if (WarningAnim) WarningAnim->SetBool("show", false);
}
