#pragma once

#include "game/ground/settings/gun_info.h"
#include "game/player/customizer/attach_buttons.h"
#include "game/player/customizer/customizer_weapon.h"

/// One weapon standing in the customizer scene: it turns, opens out into its parts, wears what is chosen, and names
/// the chosen parts beside the buttons on its mounts.
class kx_Customizer : public engine::Component {
public:
    /// Seconds that a chosen part takes to rise into its mount.
    static constexpr float ChangeSeconds = 0.2f;
    /// The camouflage flickers this long, jumping every `CamoStepSeconds`; the new one goes on halfway.
    static constexpr float CamoSeconds = 1.0f / 8.0f;
    static constexpr float CamoStepSeconds = 0.0112f;
    static constexpr Vector2 CamoJump{0.012f, 0.033f};
    static constexpr float PointerReach = 1000.0f;

    static void Describe(engine::Type<kx_Customizer>& type);

    void ChangeAttachment(kx_AttachType typ, int ID);
    void ChangeCamo(int ID);
    /// Opens or closes the exploded view; true when it is now open.
    bool Separate();
    /// Turns autorotation on or off, or on with `force`; true when it is now on. It closes the exploded view.
    bool AutoRotate(bool force);
    void Randomize();
    void Save();
    /// The weapon table's entry of this weapon.
    const kx_GunInfo& GetWeaponInfo() const;
    int GunID() const;
    const CustomizerInfo* WeaponInfo() const;
    /// The name of the part or camouflage chosen for that slot; empty when the catalogue has none.
    std::string ChosenName(kx_AttachType slot) const;
    /// Whether a change movement or the camouflage's flicker is running.
    bool IsChanging() const { return changing.has_value() || flickering; }
    /// Whether a part or camouflage was chosen since this weapon was last saved.
    bool HasUnsavedChoice() const { return unsaved; }

    bool ShowHud = true;
    int WeaponID = 0;
    std::string WeaponName;
    /// The object that wears the parts and the camouflage.
    Ref<kx_CustomizerWeapon> Weapon;
    Ref<kx_AttachmentsPositions> Positions;
    Ref<kx_AttachmentsButtons> Buttons;
    /// Read over the opening and closing of the exploded view.
    engine::Curve SeparateCurve = engine::Curve::Linear(0, 0, 1, 1);
    /// How far a chosen part rises as it comes in, over the change movement.
    engine::Curve ChangeMovementPath{{{0, 0}, {0.5f, 1}, {1, 0}}};
    /// Metres for each unit of the change movement's rise, path(d) times d: the models are true to size.
    float ChangeRise = 0.1f;
    AttachmentLine AttachmentsIDs{};
    /// Yaw and pitch, in degrees.
    float rootx = 0, rooty = 0;
    bool AutoRot = true;
    /// The exploded view is on.
    bool Customize = false;
    List<int> availableCamos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnGui() override;

    void Turn();
    void Point();
    /// Ends the running movements and effects, leaving each part and the camouflage as chosen.
    void StopMotion();
    void EndChange();
    /// Puts the mounts where the exploded view, open or closed, leaves them.
    void SnapMounts();
    Routine MoveMounts(bool open);
    Routine ChangeMovement(int slot);
    Routine CamoEffect(int camo);
    void PutOnCamo(int camo);

    bool loaded = false, unsaved = false;
    /// The press that turns the model began off the screen's widgets.
    bool dragging = false, fingerDragging = false;
    /// The mount whose part is rising, and where its root stood.
    std::optional<int> changing;
    Vector3 changeStart{0};
    bool flickering = false;
};
