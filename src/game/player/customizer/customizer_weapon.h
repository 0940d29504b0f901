#pragma once

#include "game/player/customizer/customizer_data.h"

namespace engine {
class MeshRenderer;
}
namespace online {
class Player;
}
class kx_Gun;

/// One part on a weapon: the object that shows it.
struct CustomizerModelInfo {
    static void Describe(engine::Type<CustomizerModelInfo>& type);

    std::string Name;
    int ID = 0;
    Ref<Object> Model;
    AttachInfo Info;
};

/// The part objects of one weapon, in the order of the catalogue's lists for it.
struct CustomizerAttachments {
    static void Describe(engine::Type<CustomizerAttachments>& type);

    /// Shows the chosen part of each mount and hides the others. A choice beyond its list is logged and shown as the
    /// first part.
    void Apply(const AttachmentLine& ids) const;
    /// Where the line's choice for that mount is valid, the choice; otherwise 0.
    int Checked(kx_AttachType slot, int id) const;
    const List<CustomizerModelInfo>& Of(kx_AttachType slot) const;

    List<CustomizerModelInfo> Suppressers, Sights, Foregrips, Magazines;
};

/// The renderer that wears the camouflage.
struct CustomizerCamoRender {
    static void Describe(engine::Type<CustomizerCamoRender>& type);

    /// Puts on the weapon's camouflage of that `ID` and gives it; an unknown one is logged and the weapon's first is
    /// put on. None without a renderer or without that weapon in the catalogue.
    const CamoInfo* ApplyCamo(std::string_view weapon, int camoID) const;

    Ref<engine::MeshRenderer> Render;
    /// The weapon's finish without camouflage.
    AssetRef<engine::Material> Default;
};

/// On a first-person or third-person weapon: wears the parts and camouflage of an attachment line. The local
/// player's first-person weapon reads its line from the device and tells the others' copies.
class kx_CustomizerWeapon : public engine::Component {
public:
    static void Describe(engine::Type<kx_CustomizerWeapon>& type);

    void LoadAttachments();
    void ApplyAttachments();
    void ApplyAttachments(const AttachmentLine& customIds);
    void ApplyAttachments(std::string_view line);

    int WeaponID = 0;
    std::string WeaponName;
    bool ApplyOnStart = false;
    bool isFPWeapon = false;
    CustomizerAttachments Attachments;
    CustomizerCamoRender CamoRender;
    AttachmentLine AttachmentsIds{};
    bool isSync = false;
    Ref<kx_Gun> Gun;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Send();
    void OnPlayerEntered(online::Player player);
};
