/*
 * Answers, for a mount's slot number, which object is its root, which object marks its place in
 * the exploded view, and where the root stood at first. The two switches have to keep the same
 * slot order, because callers use one number for both. OnCreate records the first places, so it
 * must run before anything moves the roots.
 */
#include "game/player/customizer/attachments_positions.h"

REGISTER_COMPONENT(kx_AttachmentsPositions);

void kx_AttachmentsPositions::Describe(engine::Type<kx_AttachmentsPositions>& type) {
    type.Field("BarrelRoot", &kx_AttachmentsPositions::BarrelRoot, engine::Required)
        .Field("OpticsRoot", &kx_AttachmentsPositions::OpticsRoot, engine::Required)
        .Field("FeederRoot", &kx_AttachmentsPositions::FeederRoot, engine::Required)
        .Field("CylinderRoot", &kx_AttachmentsPositions::CylinderRoot, engine::Required)
        .Field("BarrelPosition", &kx_AttachmentsPositions::BarrelPosition, engine::Required)
        .Field("OpticPosition", &kx_AttachmentsPositions::OpticPosition, engine::Required)
        .Field("FeederPosition", &kx_AttachmentsPositions::FeederPosition, engine::Required)
        .Field("CylinderPosition", &kx_AttachmentsPositions::CylinderPosition, engine::Required)
        .Field("ModelParent", &kx_AttachmentsPositions::ModelParent);
}

void kx_AttachmentsPositions::OnCreate() {
    defaultPositions.clear();
    // Local positions stay valid however the model is turned. The list is cleared first so that
    // its index remains the slot number.
    for (int slot = 0; slot < MountCount; ++slot) defaultPositions.Add(Root(slot)->LocalPosition());
}

Ref<Object> kx_AttachmentsPositions::Root(int slot) const {
    switch (slot) {
        case 0:
            return BarrelRoot;
        case 1:
            return OpticsRoot;
        case 2:
            return FeederRoot;
        case 3:
            return CylinderRoot;
        // The camouflage's slot ends here too, so a caller that may pass it has to test for null.
        default:
            return nullptr;
    }
}

Ref<Object> kx_AttachmentsPositions::Separated(int slot) const {
    switch (slot) {
        case 0:
            return BarrelPosition;
        case 1:
            return OpticPosition;
        case 2:
            return FeederPosition;
        case 3:
            return CylinderPosition;
        default:
            return nullptr;
    }
}

// An unknown slot, or a call before OnCreate has recorded the places, gives zero.
Vector3 kx_AttachmentsPositions::DefaultPosition(int slot) const {
    return defaultPositions.HasIndex(slot) ? defaultPositions[slot] : Vector3(0);
}
