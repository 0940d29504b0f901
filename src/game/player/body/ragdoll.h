#pragma once

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

/// What every kind of dead body does with the rigid bodies of its bones.
namespace Ragdoll {

/// Hands the bones to physics. They go to the layer "Ragdoll", which the living walk through.
void GoLimp(const List<Ref<engine::Rigidbody>>& bones);
/// Throws limp bones away from an explosion.
void Blast(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin);

}  // namespace Ragdoll
