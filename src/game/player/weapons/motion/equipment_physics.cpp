/*
 * Registers the tuning data for a weapon's motion and for the camera kicks of its reload. The
 * nested modules list their own fields, and the outer Describe joins them with the kick lists.
 * Nothing is simulated here: the forces are data for springs elsewhere to take up.
 */
#include "game/player/weapons/motion/equipment_physics.h"

namespace Ashgrove {

void DelayedCameraForce::Describe(engine::Type<DelayedCameraForce>& type) {
    // Force is a SpringForce, itself a vector with a Distribution, so the vector of a kick is
    // reached as Force.Force. EquipmentHandler adds Delay to the current time when it queues the
    // kick.
    type.Field("Delay", &DelayedCameraForce::Delay).Field("Force", &DelayedCameraForce::Force);
}

void EquipmentPhysics::GeneralModule::Describe(engine::Type<GeneralModule>& type) {
    type.Field("PivotPosition", &GeneralModule::PivotPosition)
        .Field("BasePosOffset", &GeneralModule::BasePosOffset)
        .Field("BaseRotOffset", &GeneralModule::BaseRotOffset);
}

void EquipmentPhysics::InputModule::Describe(engine::Type<InputModule>& type) {
    type.Field("LookInputMultiplier", &InputModule::LookInputMultiplier)
        .Field("MaxLookInput", &InputModule::MaxLookInput);
}

void EquipmentPhysics::SwayModule::Describe(engine::Type<SwayModule>& type) {
    type.Field("Enabled", &SwayModule::Enabled)
        .Field("AimMultiplier", &SwayModule::AimMultiplier)
        .Field("LookPositionSway", &SwayModule::LookPositionSway)
        .Field("LookRotationSway", &SwayModule::LookRotationSway)
        .Field("FallSway", &SwayModule::FallSway)
        .Field("StrafePositionSway", &SwayModule::StrafePositionSway)
        .Field("StrafeRotationSway", &SwayModule::StrafeRotationSway)
        .Field("JumpForce", &SwayModule::JumpForce);
}

// The two forces carry a Distribution each, so a landing can shift the weapon at once yet turn it
// over several steps.
void EquipmentPhysics::FallImpactModule::Describe(engine::Type<FallImpactModule>& type) {
    type.Field("Enabled", &FallImpactModule::Enabled)
        .Field("PositionForce", &FallImpactModule::PositionForce)
        .Field("RotationForce", &FallImpactModule::RotationForce);
}

// Name and member are separate arguments: renaming a member leaves the registered name as it was
// until the string is changed too.
void EquipmentPhysics::Describe(engine::Type<EquipmentPhysics>& type) {
    type.Field("GeneralSettings", &EquipmentPhysics::GeneralSettings)
        .Field("Input", &EquipmentPhysics::Input)
        .Field("Sway", &EquipmentPhysics::Sway)
        .Field("FallImpact", &EquipmentPhysics::FallImpact)
        .Field("ReloadLoopCamForces", &EquipmentPhysics::ReloadLoopCamForces)
        .Field("ReloadStartCamForces", &EquipmentPhysics::ReloadStartCamForces)
        .Field("ReloadEndCamForces", &EquipmentPhysics::ReloadEndCamForces)
        .Field("EmptyReloadLoopCamForces", &EquipmentPhysics::EmptyReloadLoopCamForces)
        .Field("HandlingCamForces", &EquipmentPhysics::HandlingCamForces);
}

REGISTER_COMPONENT(EquipmentPhysics);

}  // namespace Ashgrove
