#pragma once

#include "game/prelude.h"

namespace engine {
struct RaycastHit;
}

/// What the weapons share about the things that they hit.
namespace Impacts {

/// What can stop a shot: everything but invisible walls, loose items and other projectiles.
engine::LayerMask SolidLayers();
/// Shows the decal of the surface's tag, unless the user has turned decals off.
void ShowDecal(const engine::RaycastHit& hit);
/// Shows blood if the game's settings allow it.
void ShowBlood(const engine::RaycastHit& hit);
/// Lets a projectile pass through whoever launched it.
void IgnoreShooter(Object& projectile, Ref<Object> shooter);

}  // namespace Impacts
