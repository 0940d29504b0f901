/*
 * Looks up and stores what each weapon may wear and does wear. The catalogue is an asset whose
 * camouflages are numbered by position on loading, so list order is part of the data. A weapon's
 * five choices travel as an `AttachmentLine`, which is joined into comma-separated text for the
 * device preferences and split again on loading. Saving also notes the weapon's place in the
 * catalogue, which the customizer screen reads to decide what to show first.
 */
#include "game/player/customizer/customizer_data.h"

#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

using engine::Preferences;

void AttachInfo::Describe(engine::Type<AttachInfo>& type) {
    type.Field("Name", &AttachInfo::Name).Field("ID", &AttachInfo::ID).Field("Description", &AttachInfo::Description);
}

void GlobalCamo::Describe(engine::Type<GlobalCamo>& type) {
    type.Field("Name", &GlobalCamo::Name)
        .Field("Preview", &GlobalCamo::Preview)
        .Field("Price", &GlobalCamo::Price)
        .Field("Description", &GlobalCamo::Description);
}

// `ID` and `ofWeaponID` are described here, but `OnLoaded` overwrites both from the list
// positions.
void CamoInfo::Describe(engine::Type<CamoInfo>& type) {
    type.Field("Name", &CamoInfo::Name)
        .Field("GlobalID", &CamoInfo::GlobalID)
        .Field("ID", &CamoInfo::ID)
        .Field("ofWeaponID", &CamoInfo::ofWeaponID)
        .Field("Camo", &CamoInfo::Camo)
        .Field("OverridePreview", &CamoInfo::OverridePreview);
}

void ListCustomizer::Describe(engine::Type<ListCustomizer>& type) {
    type.Field("Suppressers", &ListCustomizer::Suppressers)
        .Field("Sights", &ListCustomizer::Sights)
        .Field("Foregrips", &ListCustomizer::Foregrips)
        .Field("Magazines", &ListCustomizer::Magazines);
}

void CustomizerInfo::Describe(engine::Type<CustomizerInfo>& type) {
    type.Field("WeaponName", &CustomizerInfo::WeaponName)
        .Field("GunID", &CustomizerInfo::GunID)
        .Field("Camos", &CustomizerInfo::Camos)
        .Field("Attachments", &CustomizerInfo::Attachments);
}

// `Camo` also lands in the default branch and would get the magazines, so callers sort it out
// first, as `ChangeAttachWindow` does.
const List<AttachInfo>& CustomizerInfo::PartsOf(kx_AttachType slot) const {
    switch (slot) {
        case kx_AttachType::Suppressers:
            return Attachments.Suppressers;
        case kx_AttachType::Sights:
            return Attachments.Sights;
        case kx_AttachType::Foregrips:
            return Attachments.Foregrips;
        default:
            return Attachments.Magazines;
    }
}

void kx_CustomizerData::Describe(engine::Type<kx_CustomizerData>& type) {
    type.Field("Weapons", &kx_CustomizerData::Weapons).Field("GlobalCamos", &kx_CustomizerData::GlobalCamos);
}

AssetRef<kx_CustomizerData> kx_CustomizerData::Instance() {
    return engine::LoadAsset<kx_CustomizerData>("CustomizerData");
}

// The third camouflage of the second weapon gets `ID` 2 and `ofWeaponID` 1. Reordering a weapon's
// `Camos` therefore changes what an already stored line means.
void kx_CustomizerData::OnLoaded() {
    for (int weapon = 0; weapon < Weapons.Count(); ++weapon) {
        for (int camo = 0; camo < Weapons[weapon].Camos.Count(); ++camo) {
            Weapons[weapon].Camos[camo].ID = camo;
            Weapons[weapon].Camos[camo].ofWeaponID = weapon;
        }
    }
}

// The pointer leads into `Weapons` itself, so it holds only while that list is neither changed nor
// released.
const CustomizerInfo* kx_CustomizerData::GetWeapon(std::string_view weaponName) const {
    const auto entry = std::ranges::find(Weapons, weaponName, &CustomizerInfo::WeaponName);
    return entry == Weapons.end() ? nullptr : &*entry;
}

// 0 is also the place of the first entry, so the result alone does not tell a match from a miss.
int kx_CustomizerData::GetCustomizerID(int gunID) const {
    const auto entry = std::ranges::find(Weapons, gunID, &CustomizerInfo::GunID);
    return entry == Weapons.end() ? 0 : static_cast<int>(entry - Weapons.begin());
}

AssetRef<engine::Texture> kx_CustomizerData::PreviewOf(const CamoInfo& camo) const {
    if (camo.OverridePreview) return camo.OverridePreview;
    return GlobalCamos.HasIndex(camo.GlobalID) ? GlobalCamos[camo.GlobalID].Preview : nullptr;
}

// A weapon without a stored line gets all zeros directly, which avoids the warnings that parsing
// would log for each slot.
AttachmentLine kx_CustomizerData::LoadAttachmentsForWeapon(std::string_view weapon) {
    const std::string key = GetWeaponKey(weapon);
    return Preferences::HasKey(key) ? DecompileLine(Preferences::GetString(key)) : AttachmentLine{};
}

// Each weapon has its own line, but the current weapon has one shared key, so the last save wins.
// A name outside the catalogue still gets its line stored, with -1 as the current weapon.
void kx_CustomizerData::SaveAttachmentsForWeapon(std::string_view weapon, const AttachmentLine& ids) const {
    Preferences::SetString(GetWeaponKey(weapon), CompileArray(ids));
    const auto entry = std::ranges::find(Weapons, weapon, &CustomizerInfo::WeaponName);
    Preferences::SetInt(CurrentWeaponKey, entry == Weapons.end() ? -1 : static_cast<int>(entry - Weapons.begin()));
}

// "Rifle" gives "cmz.att.Rifle". Renaming a weapon in the catalogue leaves its stored line behind
// under the old key.
std::string kx_CustomizerData::GetWeaponKey(std::string_view weaponName) {
    return engine::Format(WeaponKeyFormat, weaponName);
}

AttachmentLine kx_CustomizerData::DecompileLine(std::string_view line) {
    const List<std::string> parts = engine::Split(line, ',');
    AttachmentLine ids{};
    // The loop runs over the slots, not the text: "2,0,1" gives {2, 0, 1, 0, 0} with two warnings,
    // and numbers after the fifth are ignored.
    for (int slot = 0; slot < std::ssize(ids); ++slot) {
        const std::optional<int> id = parts.HasIndex(slot) ? engine::ParseInt(parts[slot]) : std::nullopt;
        if (!id)
            Log::Warning("The attachment line '{}' has no number for {}; its first choice is used.", line,
                         engine::EnumName(static_cast<kx_AttachType>(slot)));
        ids[slot] = id.value_or(0);
    }
    return ids;
}

std::string kx_CustomizerData::CompileArray(const AttachmentLine& ids) {
    std::vector<std::string> parts;
    for (const int id : ids) parts.push_back(std::to_string(id));
    return engine::Join(parts, ",");
}

List<std::string> kx_CustomizerData::GetWeaponStringArray() const {
    List<std::string> names;
    for (const CustomizerInfo& weapon : Weapons) names.Add(weapon.WeaponName);
    return names;
}

// The order is kept, so a name's index here is the `GlobalID` that a `CamoInfo` uses.
List<std::string> kx_CustomizerData::GetGlobalCamosStringArray() const {
    List<std::string> names;
    for (const GlobalCamo& camo : GlobalCamos) names.Add(camo.Name);
    return names;
}

REGISTER_ASSET(kx_CustomizerData);
