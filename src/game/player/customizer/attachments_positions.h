#pragma once

#include "game/player/customizer/customizer_data.h"

/// The four mount roots of a weapon model in the customizer, and the places that they move out to when the model opens
/// into its parts.
class kx_AttachmentsPositions : public engine::Component {
public:
    static constexpr int MountCount = 4;

    static void Describe(engine::Type<kx_AttachmentsPositions>& type);

    /// The root of a mount's parts, by slot (0 muzzle to 3 magazine); none for the camouflage.
    Ref<Object> Root(int slot) const;
    /// Where that root stands in the exploded view.
    Ref<Object> Separated(int slot) const;
    /// The root's place in its parent when the model was made.
    Vector3 DefaultPosition(int slot) const;

    Ref<Object> BarrelRoot, OpticsRoot, FeederRoot, CylinderRoot;
    Ref<Object> BarrelPosition, OpticPosition, FeederPosition, CylinderPosition;
    /// The object that carries the weapon's body and its mounts.
    Ref<Object> ModelParent;
    List<Vector3> defaultPositions;

private:
    void OnCreate() override;
};
