#include "game/player/weapons/gun/gun_manager.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

/// Puts the weapon `gun` into the local player's `slot` and hands.
Answer Equip(const Node& request) {
    kx_GunManager::Instance()->GetGun(request["gun"].AsInt(), Option(request, "slot", kx_GunManager::PrimarySlot));
    return {};
}

const bool registered = Register("equip", Equip);

}  // namespace
}  // namespace pilot
