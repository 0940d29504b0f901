/*
 * Registers the two marker components, which carry no fields or behaviour.
 */
#include "game/ground/settings/markers.h"

REGISTER_COMPONENT(KRTAEditor::kx_WeaponExported);
REGISTER_COMPONENT(kx_Game);
