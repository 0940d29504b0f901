#include "game/player/customizer/customizer_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "game/accounts/services/level_manager.h"
#include "game/core/settings/game_data.h"

namespace {

constexpr kx_AttachType Mounts[] = {kx_AttachType::Suppressers, kx_AttachType::Sights, kx_AttachType::Foregrips,
                                    kx_AttachType::Magazine};
constexpr float PitchLimit = 40.0f;
/// Pitch eases back to level by this share a frame while the model turns by itself.
constexpr float PitchReturn = 0.1f;

const List<AttachInfo>& PartsOf(const CustomizerInfo& info, kx_AttachType slot) {
    switch (slot) {
        case kx_AttachType::Suppressers:
            return info.Attachments.Suppressers;
        case kx_AttachType::Sights:
            return info.Attachments.Sights;
        case kx_AttachType::Foregrips:
            return info.Attachments.Foregrips;
        default:
            return info.Attachments.Magazines;
    }
}

/// An elastic ease-out: overshoots, then settles at 1.
float Elastic(float c) {
    return std::clamp(std::sin(-6.5f * glm::pi<float>() * (c + 1)) * std::pow(2.0f, -10.0f * c) + 1, 0.0f, 1.0f);
}

}  // namespace

REGISTER_COMPONENT(kx_Customizer);
REGISTER_COMPONENT(kx_AttachmentInfoButton);
REGISTER_COMPONENT(kx_CustomizerInfoButton);
REGISTER_COMPONENT(kx_CustomizerManager);

void kx_Customizer::Describe(engine::Type<kx_Customizer>& type) {
    type.Field("ShowHud", &kx_Customizer::ShowHud)
        .Field("WeaponID", &kx_Customizer::WeaponID)
        .Field("WeaponName", &kx_Customizer::WeaponName)
        .Field("Weapon", &kx_Customizer::Weapon, engine::Required)
        .Field("Positions", &kx_Customizer::Positions)
        .Field("SeparatedOffsets", &kx_Customizer::SeparatedOffsets)
        .Field("AutoRot", &kx_Customizer::AutoRot)
        .Field("rootx", &kx_Customizer::rootx)
        .Field("rooty", &kx_Customizer::rooty)
        .Field("Customize", &kx_Customizer::Customize, engine::Transient);
}

void kx_Customizer::OnCreate() {
    for (const Ref<Object>& root : Positions) defaultPositions.Add(root ? root->LocalPosition() : Vector3(0));
}

void kx_Customizer::OnEnable() {
    if (std::exchange(loaded, true)) return;
    AttachmentsIDs = kx_CustomizerData::LoadAttachmentsForWeapon(WeaponName);
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
    availableCamos.clear();
    if (const CustomizerInfo* info = WeaponInfo()) {
        for (const CamoInfo& camo : info->Camos) availableCamos.Add(camo.ID);
    }
}

const CustomizerInfo* kx_Customizer::WeaponInfo() const {
    return kx_CustomizerData::Instance()->GetWeapon(WeaponName);
}

int kx_Customizer::GunID() const {
    const CustomizerInfo* info = WeaponInfo();
    return info ? info->GunID : 0;
}

const kx_GunInfo& kx_Customizer::GetWeaponInfo() const {
    return kx_GameData::Instance()->GetWeapon(GunID());
}

void kx_Customizer::ChangeAttachment(kx_AttachType typ, int ID) {
    AttachmentsIDs[static_cast<int>(typ)] = ID;
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
}

void kx_Customizer::ChangeCamo(int ID) {
    ChangeAttachment(kx_AttachType::Camo, ID);
}

bool kx_Customizer::Separate() {
    Customize = !Customize;
    if (Customize) AutoRot = false;
    return Customize;
}

bool kx_Customizer::AutoRotate(bool force) {
    AutoRot = force || !AutoRot;
    if (AutoRot) Customize = false;
    return AutoRot;
}

void kx_Customizer::Randomize() {
    const CustomizerInfo* info = WeaponInfo();
    if (!info) return;
    for (const kx_AttachType slot : Mounts) {
        const int count = PartsOf(*info, slot).Count();
        AttachmentsIDs[static_cast<int>(slot)] = count > 0 ? engine::Random().Range(0, count) : 0;
    }
    if (!availableCamos.empty()) {
        AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)] =
            availableCamos[engine::Random().Range(0, availableCamos.Count())];
    }
    Weapon->ApplyAttachments(AttachmentsIDs);
    AttachmentsIDs = Weapon->AttachmentsIds;
}

void kx_Customizer::Save() const {
    kx_CustomizerData::Instance()->SaveAttachmentsForWeapon(WeaponName, AttachmentsIDs);
}

void kx_Customizer::OnFrame() {
    // The mounts open out with a spring and close three times as fast.
    const float duration =
        std::max(0.01f, kx_CustomizerManager::Instance() ? kx_CustomizerManager::Instance()->DetachDuration : 0.2f);
    opened = Customize ? std::min(1.0f, opened + Time::Delta() / duration)
                       : std::max(0.0f, opened - Time::Delta() / (duration / 3));
    const float spread = Customize ? Elastic(opened) : opened * (2 - opened);
    for (int mount = 0; mount < Positions.Count(); ++mount) {
        if (!Positions[mount] || !defaultPositions.HasIndex(mount)) continue;
        const Vector3 offset = SeparatedOffsets.HasIndex(mount) ? SeparatedOffsets[mount] : Vector3(0);
        Positions[mount]->SetLocalPosition(defaultPositions[mount] + offset * spread);
    }

    const auto manager = kx_CustomizerManager::Instance();
    if (AutoRot) {
        if (!Customize && manager) rootx -= manager->AutoRotSpeed * Time::Delta();
        rooty += (0 - rooty) * PitchReturn;
    } else if (engine::Input::GetKey(engine::KeyCode::Mouse0) && manager) {
        rootx += engine::Input::GetAxis("Mouse X") * manager->RotateSpeed;
        rooty = std::clamp(rooty - engine::Input::GetAxis("Mouse Y") * manager->RotateSpeed, -PitchLimit, PitchLimit);
    }
    Self().SetLocalRotation(engine::Euler(rooty, -rootx, 0));
}

void kx_AttachmentInfoButton::Describe(engine::Type<kx_AttachmentInfoButton>& type) {
    type.Field("NameText", &kx_AttachmentInfoButton::NameText, engine::Required)
        .Field("Preview", &kx_AttachmentInfoButton::Preview)
        .Field("button", &kx_AttachmentInfoButton::button, engine::Required)
        .Action("Choose", &kx_AttachmentInfoButton::Choose);
}

void kx_AttachmentInfoButton::Set(kx_AttachType slot, int id, const std::string& name,
                                  AssetRef<engine::Texture> preview, bool isCurrent) {
    Slot = slot;
    ID = id;
    NameText->text = engine::ToUpper(name);
    if (Preview) {
        Preview->Self().SetActive(static_cast<bool>(preview));
        Preview->texture = preview;
    }
    button->interactable = !isCurrent;
}

void kx_AttachmentInfoButton::Choose() {
    const auto manager = kx_CustomizerManager::Instance();
    if (!manager) return;
    Slot == kx_AttachType::Camo ? manager->OnSelectCamo(ID) : manager->OnSelectAttachment(Slot, ID);
    for (Object* row : Self().Parent()->Children()) {
        if (const auto other = row->GetComponent<kx_AttachmentInfoButton>()) other->button->interactable = true;
    }
    button->interactable = false;
}

void kx_CustomizerInfoButton::Describe(engine::Type<kx_CustomizerInfoButton>& type) {
    type.Field("NameText", &kx_CustomizerInfoButton::NameText, engine::Required)
        .Field("LockedText", &kx_CustomizerInfoButton::LockedText)
        .Field("Icon", &kx_CustomizerInfoButton::Icon)
        .Field("button", &kx_CustomizerInfoButton::button, engine::Required)
        .Field("LockedUI", &kx_CustomizerInfoButton::LockedUI)
        .Action("Choose", &kx_CustomizerInfoButton::Choose);
}

void kx_CustomizerInfoButton::Set(const kx_Customizer& weapon, bool locked, int levelUnlock) {
    WeaponID = weapon.WeaponID;
    const kx_GunInfo& gun = weapon.GetWeaponInfo();
    NameText->text = engine::ToUpper(gun.Name);
    if (Icon) Icon->SetSprite(gun.GunIcon);
    if (LockedUI) LockedUI->SetActive(locked);
    if (LockedText) {
        LockedText->Self().SetActive(locked);
        LockedText->text = engine::Format("REQUIRES LEVEL: {0}", levelUnlock);
    }
    button->interactable = !locked;
}

void kx_CustomizerInfoButton::Choose() {
    if (const auto manager = kx_CustomizerManager::Instance()) manager->showCustomizerWeapon(WeaponID);
}

void kx_CustomizerManager::Describe(engine::Type<kx_CustomizerManager>& type) {
    type.Field("ReturnScene", &kx_CustomizerManager::ReturnScene)
        .Field("AllCustom", &kx_CustomizerManager::AllCustom)
        .Field("defaultFirstWeapon", &kx_CustomizerManager::defaultFirstWeapon)
        .Field("DetachDuration", &kx_CustomizerManager::DetachDuration)
        .Field("AutoRotSpeed", &kx_CustomizerManager::AutoRotSpeed)
        .Field("RotateSpeed", &kx_CustomizerManager::RotateSpeed)
        .Field("SeparateText", &kx_CustomizerManager::SeparateText)
        .Field("AutoRotateText", &kx_CustomizerManager::AutoRotateText)
        .Field("PanelTitle", &kx_CustomizerManager::PanelTitle)
        .Field("LoadingRect", &kx_CustomizerManager::LoadingRect)
        .Field("WarningWindow", &kx_CustomizerManager::WarningWindow)
        .Field("RowTemplate", &kx_CustomizerManager::RowTemplate, engine::Required)
        .Field("WeaponRowTemplate", &kx_CustomizerManager::WeaponRowTemplate, engine::Required)
        .Field("ListPanel", &kx_CustomizerManager::ListPanel, engine::Required)
        .Field("WeaponListPanel", &kx_CustomizerManager::WeaponListPanel, engine::Required)
        .Field("AttachSound", &kx_CustomizerManager::AttachSound)
        .Field("OnChangeAttachmentSound", &kx_CustomizerManager::OnChangeAttachmentSound)
        .Field("OnChangeCamoSound", &kx_CustomizerManager::OnChangeCamoSound)
        .Field("isSave", &kx_CustomizerManager::isSave, engine::Transient)
        .Action("OpenSlot", &kx_CustomizerManager::OpenSlot)
        .Action("Separate", &kx_CustomizerManager::Separate)
        .Action("AutoRotate", &kx_CustomizerManager::AutoRotate)
        .Action("Randomize", &kx_CustomizerManager::Randomize)
        .Action("Save", &kx_CustomizerManager::Save)
        .Action("Exit", &kx_CustomizerManager::Exit)
        .Action("ForceExit", &kx_CustomizerManager::ForceExit)
        .Action("HideWarning", &kx_CustomizerManager::HideWarning);
}

Ref<kx_CustomizerManager> kx_CustomizerManager::Instance() {
    return engine::Singleton<kx_CustomizerManager>(engine::Inactive::Include);
}

void kx_CustomizerManager::OnStart() {
    if (LoadingRect) LoadingRect->SetActive(false);
    if (WarningWindow) WarningWindow->SetActive(false);
    const int stored = engine::Preferences::GetInt(kx_CustomizerData::CurrentWeaponKey, defaultFirstWeapon);
    const bool known = std::ranges::any_of(AllCustom, [&](const auto& c) { return c && c->WeaponID == stored; });
    BuildWeaponList();
    showCustomizerWeapon(known ? stored : defaultFirstWeapon);
    OpenSlot(static_cast<int>(kx_AttachType::Suppressers));
}

void kx_CustomizerManager::BuildWeaponList() {
    const int level = kx_LevelManager::Instance()->GetLevelID();
    const bool byLevel = kx_GameData::Instance()->LockWeaponsByLevel;
    for (const Ref<kx_Customizer>& weapon : AllCustom) {
        if (!weapon) continue;
        const int unlock = weapon->GetWeaponInfo().LevelUnlock;
        const auto row = engine::InstantiateUnder(WeaponRowTemplate, WeaponListPanel);
        row->SetName(weapon->WeaponName);
        if (const auto button = row->GetComponent<kx_CustomizerInfoButton>()) {
            button->Set(*weapon, byLevel && level < unlock, unlock);
        }
        weaponRows.Add(row);
    }
}

bool kx_CustomizerManager::ActualSelect(const kx_Customizer& c) const {
    return std::ranges::any_of(AllCustom, [&](const auto& each) { return each.Get() == &c; }) &&
           c.Self().ActiveInHierarchy();
}

void kx_CustomizerManager::showCustomizerWeapon(int weaponID) {
    for (const Ref<kx_Customizer>& weapon : AllCustom) {
        if (!weapon) continue;
        const bool shown = weapon->WeaponID == weaponID;
        weapon->Self().SetActive(shown);
        if (shown) current = weapon;
    }
    isSave = false;
    if (SeparateText && current) SeparateText->text = current->Customize ? "UNITE" : "SEPARATE";
    for (const Ref<Object>& row : weaponRows) {
        const auto button = row ? row->GetComponent<kx_CustomizerInfoButton>() : nullptr;
        if (button && !(button->LockedUI && button->LockedUI->ActiveSelf())) {
            button->button->interactable = button->WeaponID != weaponID;
        }
    }
    if (openSlot) OpenSlot(static_cast<int>(*openSlot));
}

void kx_CustomizerManager::ClearUIList() {
    for (const Ref<Object>& row : rows) engine::Destroy(row);
    rows.clear();
}

void kx_CustomizerManager::OpenSlot(int slot) {
    slot == static_cast<int>(kx_AttachType::Camo) ? ShowCamos() : ChangeAttachWindow(static_cast<kx_AttachType>(slot));
}

void kx_CustomizerManager::ChangeAttachWindow(kx_AttachType slot) {
    ClearUIList();
    openSlot = slot;
    if (PanelTitle) PanelTitle->text = engine::ToUpper(engine::EnumName(slot));
    const CustomizerInfo* info = current ? current->WeaponInfo() : nullptr;
    if (!info) return;
    for (const AttachInfo& part : PartsOf(*info, slot)) {
        const auto row = engine::InstantiateUnder(RowTemplate, ListPanel);
        row->SetName(part.Name);
        row->GetComponent<kx_AttachmentInfoButton>()->Set(slot, part.ID, part.Name, nullptr,
                                                          part.ID == current->AttachmentsIDs[static_cast<int>(slot)]);
        rows.Add(row);
    }
}

void kx_CustomizerManager::ShowCamos() {
    ClearUIList();
    openSlot = kx_AttachType::Camo;
    if (PanelTitle) PanelTitle->text = "CAMO";
    const CustomizerInfo* info = current ? current->WeaponInfo() : nullptr;
    if (!info) return;
    const auto catalogue = kx_CustomizerData::Instance();
    for (const CamoInfo& camo : info->Camos) {
        const auto row = engine::InstantiateUnder(RowTemplate, ListPanel);
        row->SetName(camo.Name);
        row->GetComponent<kx_AttachmentInfoButton>()->Set(
            kx_AttachType::Camo, camo.ID, camo.Name, catalogue->PreviewOf(camo),
            camo.ID == current->AttachmentsIDs[static_cast<int>(kx_AttachType::Camo)]);
        rows.Add(row);
    }
}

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

void kx_CustomizerManager::OnSelectCamo(int ID) {
    if (!current) return;
    current->ChangeCamo(ID);
    isSave = false;
    Play(OnChangeCamoSound);
}

void kx_CustomizerManager::Separate() {
    if (!current) return;
    isSave = false;
    const bool open = current->Separate();
    if (SeparateText) SeparateText->text = open ? "UNITE" : "SEPARATE";
    if (AutoRotateText) AutoRotateText->text = current->AutoRot ? "AUTOROTATE [ON]" : "AUTOROTATE [OFF]";
    Play(AttachSound);
}

void kx_CustomizerManager::AutoRotate() {
    if (!current) return;
    const bool on = current->AutoRotate(false);
    if (AutoRotateText) AutoRotateText->text = on ? "AUTOROTATE [ON]" : "AUTOROTATE [OFF]";
}

void kx_CustomizerManager::Randomize() {
    if (!current) return;
    isSave = false;
    current->Randomize();
    if (openSlot) OpenSlot(static_cast<int>(*openSlot));
    Play(OnChangeCamoSound);
}

void kx_CustomizerManager::Save() {
    if (!current) return;
    current->Save();
    Log::Info("successfully saved");
    isSave = true;
    StopAllRoutines();
    StartRoutine(ShowLoading());
}

Routine kx_CustomizerManager::ShowLoading() {
    if (!LoadingRect) co_return;
    LoadingRect->SetActive(true);
    co_await engine::RealSeconds(LoadingSeconds);
    LoadingRect->SetActive(false);
}

void kx_CustomizerManager::Exit() {
    if (isSave) return ForceExit();
    if (WarningWindow) WarningWindow->SetActive(true);
}

void kx_CustomizerManager::ForceExit() {
    // An offline player goes back to the menu that he came from.
    const auto data = kx_GameData::Instance();
    engine::LoadScene(data->offlineMode ? data->OfflineMainMenuScene : ReturnScene);
}

void kx_CustomizerManager::HideWarning() {
    if (WarningWindow) WarningWindow->SetActive(false);
}
