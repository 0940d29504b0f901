#include "game/player/weapons/gun/gun_manager.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

/// Puts the weapon `gun` into the local player's `slot` and hands.
Node Equip(const Node& request) {
    const Node* slot = request.Find("slot");
    kx_GunManager::Instance()->GetGun(request["gun"].AsInt(), slot ? slot->AsInt() : kx_GunManager::PrimarySlot);
    return {};
}

const bool registered = Register("equip", Equip);

}  // namespace
}  // namespace pilot
