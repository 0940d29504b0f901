/*
 * Registers the component that carries an item's settings: a module of general values and one of
 * equip timings, each described by its own function. No behaviour runs here; the values are data
 * for other code to read.
 */
#include "game/player/weapons/motion/equipment_item.h"

namespace Ashgrove {

void EquipmentItem::GeneralModule::Describe(engine::Type<GeneralModule>& type) {
    type.Field("FieldOfView", &GeneralModule::FieldOfView)
        .Field("EnableAiming", &GeneralModule::EnableAiming)
        .Field("UseAimBlur", &GeneralModule::UseAimBlur)
        .Field("UseWhileAirborne", &GeneralModule::UseWhileAirborne)
        .Field("CanStopReloading", &GeneralModule::CanStopReloading)
        .Field("StaminaTakePerUse", &GeneralModule::StaminaTakePerUse);
}

void EquipmentItem::AnimationModule::Describe(engine::Type<AnimationModule>& type) {
    type.Field("EquipSpeed", &AnimationModule::EquipSpeed)
        .Field("EquipTime", &AnimationModule::EquipTime)
        .Field("UnequipSpeed", &AnimationModule::UnequipSpeed)
        .Field("UnequipTime", &AnimationModule::UnequipTime);
}

// The modules are registered whole, so a new setting belongs in its module's Describe, not here.
void EquipmentItem::Describe(engine::Type<EquipmentItem>& type) {
    type.Field("GeneralSettings", &EquipmentItem::GeneralSettings)
        .Field("AnimationSettings", &EquipmentItem::AnimationSettings);
}

REGISTER_COMPONENT(EquipmentItem);

}  // namespace Ashgrove
