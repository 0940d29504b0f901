#pragma once

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

/// What every kind of dead body does with the rigid bodies of its bones.
namespace Ragdoll {

/// Hands the bones to physics. They go to the layer "Ragdoll", which the living walk through.
void GoLimp(const List<Ref<engine::Rigidbody>>& bones);
/// Tips limp bones over, away from a shot. Left alone, a standing body only folds onto its knees.
void Topple(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin);
/// Throws limp bones away from an explosion.
void Blast(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin);

}  // namespace Ragdoll
