#pragma once

#include <array>

#include "game/prelude.h"

namespace engine {
class Material;
class Sprite;
class Texture;
}  // namespace engine

/// The slots of a weapon's attachment line, in its order.
NAMED_ENUM(kx_AttachType, Suppressers, Sights, Foregrips, Magazine, Camo);

/// Five choices: a part of each of the four mounts, by its place in that mount's list, and a camouflage by its `ID`.
using AttachmentLine = std::array<int, 5>;

/// One part that a mount can carry.
struct AttachInfo {
    static void Describe(engine::Type<AttachInfo>& type);

    std::string Name;
    int ID = 0;
    std::string Description;
};

/// A camouflage as the shop sells it, for every weapon.
struct GlobalCamo {
    static void Describe(engine::Type<GlobalCamo>& type);

    std::string Name;
    AssetRef<engine::Texture> Preview;
    int Price = 0;
    std::string Description;
};

/// A camouflage as one weapon wears it.
struct CamoInfo {
    static void Describe(engine::Type<CamoInfo>& type);

    std::string Name;
    /// Its place in the catalogue's `GlobalCamos`.
    int GlobalID = 0;
    /// Its place in the weapon's `Camos`, and the place of that weapon in `Weapons`; both are kept so on loading.
    int ID = 0, ofWeaponID = 0;
    /// None: the weapon's own finish.
    AssetRef<engine::Material> Camo;
    AssetRef<engine::Texture> OverridePreview;
};

struct ListCustomizer {
    static void Describe(engine::Type<ListCustomizer>& type);

    List<AttachInfo> Suppressers, Sights, Foregrips, Magazines;
};

/// One weapon that the customizer dresses.
struct CustomizerInfo {
    static void Describe(engine::Type<CustomizerInfo>& type);

    /// The key of its stored line.
    std::string WeaponName;
    int GunID = 0;
    List<CamoInfo> Camos;
    ListCustomizer Attachments;

    /// The parts of one of the four mounts.
    const List<AttachInfo>& PartsOf(kx_AttachType slot) const;
};

/// The asset "CustomizerData": which parts and camouflages each weapon may wear. The line of each weapon is kept on
/// the device.
class kx_CustomizerData : public engine::Asset {
public:
    static constexpr const char* WeaponKeyFormat = "cmz.att.{0}";
    static constexpr const char* CurrentWeaponKey = "cmz.cweaponid";

    static void Describe(engine::Type<kx_CustomizerData>& type);
    static AssetRef<kx_CustomizerData> Instance();

    /// None for a name that is not in the catalogue.
    const CustomizerInfo* GetWeapon(std::string_view weaponName) const;
    /// 0 when no entry has that gun.
    int GetCustomizerID(int gunID) const;
    /// A camouflage's picture: the weapon's own, else the shop's.
    AssetRef<engine::Texture> PreviewOf(const CamoInfo& camo) const;

    static AttachmentLine LoadAttachmentsForWeapon(std::string_view weapon);
    void SaveAttachmentsForWeapon(std::string_view weapon, const AttachmentLine& ids) const;
    static std::string GetWeaponKey(std::string_view weaponName);
    /// Reads "2,0,1,0,3". A part that is missing or no number is logged and read as 0.
    static AttachmentLine DecompileLine(std::string_view line);
    static std::string CompileArray(const AttachmentLine& ids);

    List<std::string> GetWeaponStringArray() const;
    List<std::string> GetGlobalCamosStringArray() const;

    List<CustomizerInfo> Weapons;
    List<GlobalCamo> GlobalCamos;

private:
    void OnLoaded() override;
};
