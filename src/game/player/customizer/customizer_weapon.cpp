/*
 * Dresses a weapon model in the parts and camouflage of an attachment line, which holds one choice
 * per slot. The line comes from the device, from a caller or from text, and is kept in
 * AttachmentsIds, where ApplyAttachments corrects it before the weapon is sent on. A first-person
 * weapon loads, applies and sends its line when first enabled, and sends it again for each player
 * who enters. Other weapons wear what a caller gives them or, with ApplyOnStart, the line they
 * hold at the start.
 */
#include "game/player/customizer/customizer_weapon.h"

#include "engine/render/mesh_renderer.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/player/object/player_network.h"
#include "game/player/weapons/gun/gun.h"

void CustomizerModelInfo::Describe(engine::Type<CustomizerModelInfo>& type) {
    type.Field("Name", &CustomizerModelInfo::Name)
        .Field("ID", &CustomizerModelInfo::ID)
        .Field("Model", &CustomizerModelInfo::Model)
        .Field("Info", &CustomizerModelInfo::Info);
}

void CustomizerAttachments::Describe(engine::Type<CustomizerAttachments>& type) {
    type.Field("Suppressers", &CustomizerAttachments::Suppressers)
        .Field("Sights", &CustomizerAttachments::Sights)
        .Field("Foregrips", &CustomizerAttachments::Foregrips)
        .Field("Magazines", &CustomizerAttachments::Magazines);
}

const List<CustomizerModelInfo>& CustomizerAttachments::Of(kx_AttachType slot) const {
    switch (slot) {
        case kx_AttachType::Suppressers:
            return Suppressers;
        case kx_AttachType::Sights:
            return Sights;
        case kx_AttachType::Foregrips:
            return Foregrips;
        // Camo ends up here too and would get the magazines, so the callers in this code pass
        // mount slots only.
        default:
            return Magazines;
    }
}

// The id is a place in the list, not a CustomizerModelInfo::ID. With three sights, 2 stays 2 and 5
// becomes 0. An empty list gives the id back unchanged, so a caller must still check for one
// before indexing.
int CustomizerAttachments::Checked(kx_AttachType slot, int id) const {
    const List<CustomizerModelInfo>& models = Of(slot);
    if (models.empty() || models.HasIndex(id)) return id;
    Log::Warning("There is no part {} for {}; the first is shown.", id, engine::EnumName(slot));
    return 0;
}

void CustomizerAttachments::Apply(const AttachmentLine& ids) const {
    constexpr kx_AttachType Mounts[] = {kx_AttachType::Suppressers, kx_AttachType::Sights, kx_AttachType::Foregrips,
                                        kx_AttachType::Magazine};
    // Everything is hidden before anything is shown. Doing both mount by mount could hide a chosen
    // model again if a later mount lists the same object.
    for (const kx_AttachType slot : Mounts) {
        for (const CustomizerModelInfo& model : Of(slot)) {
            if (model.Model) model.Model->SetActive(false);
        }
    }
    for (const kx_AttachType slot : Mounts) {
        const List<CustomizerModelInfo>& models = Of(slot);
        if (models.empty()) continue;
        const int id = Checked(slot, ids[static_cast<int>(slot)]);
        if (models[id].Model) models[id].Model->SetActive(true);
    }
}

void CustomizerCamoRender::Describe(engine::Type<CustomizerCamoRender>& type) {
    type.Field("Render", &CustomizerCamoRender::Render).Field("Default", &CustomizerCamoRender::Default);
}

const CamoInfo* CustomizerCamoRender::ApplyCamo(std::string_view weapon, int camoID) const {
    const CustomizerInfo* entry = kx_CustomizerData::Instance()->GetWeapon(weapon);
    if (!Render || !entry || entry->Camos.empty()) return nullptr;
    // Camouflages are found by their ID field, unlike parts, which are chosen by their place in
    // the list.
    auto camo = std::ranges::find(entry->Camos, camoID, &CamoInfo::ID);
    if (camo == entry->Camos.end()) {
        Log::Warning("{} has no camouflage {}; its first is put on.", weapon, camoID);
        camo = entry->Camos.begin();
    }
    // A camouflage without a material of its own stands for the plain finish.
    Render->SetMaterial(camo->Camo ? camo->Camo : Default);
    return &*camo;
}

void kx_CustomizerWeapon::Describe(engine::Type<kx_CustomizerWeapon>& type) {
    type.Field("WeaponID", &kx_CustomizerWeapon::WeaponID)
        .Field("WeaponName", &kx_CustomizerWeapon::WeaponName)
        .Field("ApplyOnStart", &kx_CustomizerWeapon::ApplyOnStart)
        .Field("isFPWeapon", &kx_CustomizerWeapon::isFPWeapon)
        .Field("Attachments", &kx_CustomizerWeapon::Attachments)
        .Field("CamoRender", &kx_CustomizerWeapon::CamoRender)
        .Field("AttachmentsIds", &kx_CustomizerWeapon::AttachmentsIds, engine::Transient)
        .Field("isSync", &kx_CustomizerWeapon::isSync, engine::Transient)
        .Field("Gun", &kx_CustomizerWeapon::Gun);
}

void kx_CustomizerWeapon::OnCreate() {
    if (!Gun) Gun = GetComponentInParent<kx_Gun>();
}

void kx_CustomizerWeapon::OnStart() {
    // First-person weapons are left out because OnEnable dresses them from the stored line.
    if (ApplyOnStart && !isFPWeapon) ApplyAttachments();
}

void kx_CustomizerWeapon::OnEnable() {
    // isSync lets this run once, so enabling the weapon again neither reloads the line nor
    // subscribes a second time.
    if (!isFPWeapon || isSync) return;
    LoadAttachments();
    ApplyAttachments();
    // Sent after applying, so that the others receive the corrected choices and not the stored
    // ones.
    Send();
    isSync = true;
    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_CustomizerWeapon::OnPlayerEntered);
}

void kx_CustomizerWeapon::OnDestroy() {
    // The subscription outlasts disabling and ends only here; otherwise the event would keep a
    // handler for a destroyed component.
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
}

void kx_CustomizerWeapon::OnPlayerEntered(online::Player) {
    // The send in OnEnable went out before this player came in, so the line is repeated.
    Send();
}

void kx_CustomizerWeapon::Send() {
    const auto network = GetComponentInParent<kx_PlayerNetwork>();
    if (!network || !Gun) return;
    network->SendCustomizer(Gun->GunID, kx_CustomizerData::CompileArray(AttachmentsIds));
}

void kx_CustomizerWeapon::LoadAttachments() {
    AttachmentsIds = kx_CustomizerData::LoadAttachmentsForWeapon(WeaponName);
}

void kx_CustomizerWeapon::ApplyAttachments() {
    // What is sent on is what is shown.
    for (int slot = 0; slot < static_cast<int>(kx_AttachType::Camo); ++slot) {
        AttachmentsIds[slot] = Attachments.Checked(static_cast<kx_AttachType>(slot), AttachmentsIds[slot]);
    }
    Attachments.Apply(AttachmentsIds);
    const int camoSlot = static_cast<int>(kx_AttachType::Camo);
    // An unknown camouflage is replaced by the ID of the one really put on. When none could be put
    // on, the stored ID stays as it was.
    if (const CamoInfo* camo = CamoRender.ApplyCamo(WeaponName, AttachmentsIds[camoSlot])) {
        AttachmentsIds[camoSlot] = camo->ID;
    }
}

void kx_CustomizerWeapon::ApplyAttachments(const AttachmentLine& customIds) {
    AttachmentsIds = customIds;
    ApplyAttachments();
}

void kx_CustomizerWeapon::ApplyAttachments(std::string_view line) {
    ApplyAttachments(kx_CustomizerData::DecompileLine(line));
}

REGISTER_COMPONENT(kx_CustomizerWeapon);
