#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace engine {

/// Whether a query sees triggers.
enum class Triggers { Ignore, Include };

struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's object.
    Ref<Object> object;
    /// None for a collider that belongs to no rigid body.
    Ref<Rigidbody> rigidbody;
    Vector3 point;
    Vector3 normal;
    /// How far the ray or the shape travelled.
    float distance = 0.0f;
};

/// Queries and settings of the physics world. Queries see every object where it is now, also one moved in this frame.
/// Casts skip the colliders that they start inside, and their direction need not be normalised.
namespace Physics {

inline constexpr LayerMask DefaultMask = LayerMask::DefaultCast();

std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                  LayerMask mask = DefaultMask, Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity, LayerMask mask = DefaultMask,
                                  Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Linecast(const Vector3& from, const Vector3& to, LayerMask mask = DefaultMask,
                                   Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                     float maxDistance = Infinity, LayerMask mask = DefaultMask,
                                     Triggers triggers = Triggers::Ignore);
/// `a` and `b` are the centres of the capsule's two ends.
std::optional<RaycastHit> CapsuleCast(const Vector3& a, const Vector3& b, float radius, const Vector3& direction,
                                      float maxDistance = Infinity, LayerMask mask = DefaultMask,
                                      Triggers triggers = Triggers::Ignore);

// One hit for each collider, the nearest first.
List<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                            LayerMask mask = DefaultMask, Triggers triggers = Triggers::Ignore);
List<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                               float maxDistance = Infinity, LayerMask mask = DefaultMask,
                               Triggers triggers = Triggers::Ignore);

List<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask = DefaultMask,
                                  Triggers triggers = Triggers::Ignore);
List<Ref<Collider>> OverlapCapsule(const Vector3& a, const Vector3& b, float radius, LayerMask mask = DefaultMask,
                                   Triggers triggers = Triggers::Ignore);
List<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                               LayerMask mask = DefaultMask, Triggers triggers = Triggers::Ignore);
bool CheckSphere(const Vector3& center, float radius, LayerMask mask = DefaultMask,
                 Triggers triggers = Triggers::Ignore);

Vector3 Gravity();
void SetGravity(const Vector3& gravity);

// These decide what blocks bodies and controllers and what triggers sense. Queries go by their mask alone.

/// Holds for as long as both colliders live.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool IsCollisionIgnored(const Collider& a, const Collider& b);
/// The layers start as settings/physics.yaml says.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool LayersCollide(int layerA, int layerB);

}  // namespace Physics
}  // namespace engine
