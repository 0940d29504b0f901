/*
 * Answers casts and overlap queries from the physics world's index, and passes gravity and
 * collision rules on to that world. Every cast ends up in Cast: a ray is a sphere of radius zero,
 * and a sphere is a capsule whose two ends coincide. The index supplies candidates, the mask drops
 * those on other layers, and exact shape tests decide the rest. Changing a collision rule can also
 * invalidate colliders, while queries never consult those rules.
 */
#include "engine/physics/physics.h"

#include "engine/physics/world/physics_world.h"
#include "engine/scene/scene.h"

namespace engine::Physics {
namespace {

using physics::PhysicsWorld;
using physics::Proxy;
using physics::Segment;
using physics::Shape;
using physics::Solid;
using physics::Sweep;

/// A capsule, a sphere or, with no radius, a ray on its way through the world.
class Cast {
public:
    // The sweep carries a box around the whole capsule. Ends at (0, 0, 0) and (0, 2, 0) with
    // radius 0.5 give the centre (0, 1, 0) and half extents (0.5, 1.5, 0.5).
    Cast(const Segment& core, float radius, const Vector3& direction, float maxDistance)
        : core_(core),
          radius_(radius),
          sweep_{(core.a + core.b) * 0.5f, glm::abs(core.b - core.a) * 0.5f + radius, Normalized(direction),
                 maxDistance} {}

    std::optional<RaycastHit> First(LayerMask mask, Triggers triggers) {
        std::optional<RaycastHit> first;
        ForEachHit(mask, triggers, [&](const RaycastHit& hit) {
            first = hit;
            // Later colliders are tried only up to this distance, so the last hit stored is the
            // nearest. After a hit at 8, one at 5 replaces it, but one at 9 is out of reach. The
            // sweep stays shortened, so a Cast serves one query.
            sweep_.length = hit.distance;
        });
        return first;
    }

    // The sweep keeps its full length here, so a near collider does not hide a far one. Hits
    // arrive in the order of the index and need sorting.
    List<RaycastHit> All(LayerMask mask, Triggers triggers) {
        List<RaycastHit> hits;
        ForEachHit(mask, triggers, [&](const RaycastHit& hit) { hits.Add(hit); });
        std::ranges::sort(hits, {}, &RaycastHit::distance);
        return hits;
    }

private:
    template <class Visit>
    void ForEachHit(LayerMask mask, Triggers triggers, Visit visit) {
        // An infinite length is allowed, but zero, negative and NaN lengths fail the comparison. A
        // direction of zero is caught whether normalising it gives zero or NaN.
        const bool valid = IsFinite(sweep_.center) && IsFinite(sweep_.direction) && sweep_.length > 0.0f;
        if (!valid || sweep_.direction == Vector3(0.0f)) return;
        PhysicsWorld::Get().index.Search(triggers, sweep_, [&](const Proxy& proxy) {
            if (!mask.Contains(proxy.layer)) return;
            // A collider can consist of several solids. Clearing the touch here keeps one
            // collider's result from leaking into the next and yields at most one hit for each.
            touch_.reset();
            proxy.shape.ForEachSolid(sweep_, [this](const Solid& solid) { Try(solid); });
            if (!touch_) return;
            visit(
                {proxy.collider, proxy.collider->Self(), proxy.body, touch_->point, touch_->normal, touch_->distance});
        });
    }

    // Keeps the nearest touch among the solids of one collider. With a sweep of 10 and a touch at
    // 6, the next solid is tried only up to 6.
    void Try(const Solid& solid) {
        const float reach = touch_ ? touch_->distance : sweep_.length;
        if (radius_ <= 0.0f) {
            if (const auto touch = CastRay(solid, core_.a, sweep_.direction, reach)) touch_ = touch;
        } else if (const auto touch = CastCapsule(solid, core_, radius_, sweep_.direction, reach)) {
            // At distance zero the capsule already touches the solid where it starts. Storing that
            // would cut the reach to zero and hide all that lies ahead.
            if (touch->distance > 0.0f) touch_ = touch;
        }
    }

    Segment core_;
    float radius_;
    Sweep sweep_;
    /// The nearest on the collider being tried.
    std::optional<physics::Touch> touch_;
};

// The index search uses only the shape's world bounds, which can take in colliders that the shape
// itself misses, so Overlaps tests the real shapes after the cheaper mask check.
List<Ref<Collider>> Overlapping(const Shape& shape, LayerMask mask, Triggers triggers) {
    List<Ref<Collider>> found;
    PhysicsWorld::Get().index.Search(triggers, Sweep::Of(shape.WorldBounds()), [&](const Proxy& proxy) {
        if (mask.Contains(proxy.layer) && Overlaps(shape, proxy.shape, proxy.role == physics::Role::Trigger)) {
            found.Add(proxy.collider);
        }
    });
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                  Triggers triggers) {
    return SphereCast(origin, 0.0f, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, mask, triggers);
}

// The distance between the points limits the cast: from (0, 0, 0) to (3, 4, 0) it is 5. Equal
// points give a length of zero and therefore no hit.
std::optional<RaycastHit> Linecast(const Vector3& from, const Vector3& to, LayerMask mask, Triggers triggers) {
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                     LayerMask mask, Triggers triggers) {
    return CapsuleCast(origin, origin, radius, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> CapsuleCast(const Vector3& a, const Vector3& b, float radius, const Vector3& direction,
                                      float maxDistance, LayerMask mask, Triggers triggers) {
    return Cast({a, b}, radius, direction, maxDistance).First(mask, triggers);
}

List<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                            Triggers triggers) {
    return SphereCastAll(origin, 0.0f, direction, maxDistance, mask, triggers);
}

List<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                               LayerMask mask, Triggers triggers) {
    return Cast({origin, origin}, radius, direction, maxDistance).All(mask, triggers);
}

List<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask, Triggers triggers) {
    return OverlapCapsule(center, center, radius, mask, triggers);
}

List<Ref<Collider>> OverlapCapsule(const Vector3& a, const Vector3& b, float radius, LayerMask mask,
                                   Triggers triggers) {
    return Overlapping(Shape::Capsule({a, b}, radius), mask, triggers);
}

List<Ref<Collider>> OverlapBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                               LayerMask mask, Triggers triggers) {
    return Overlapping(Shape::Box(center, rotation, halfExtents), mask, triggers);
}

bool CheckSphere(const Vector3& center, float radius, LayerMask mask, Triggers triggers) {
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

Vector3 Gravity() {
    return PhysicsWorld::Get().gravity;
}

void SetGravity(const Vector3& gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Only `a` is invalidated, and only when IgnorePair returns true.
    if (PhysicsWorld::Get().rules.IgnorePair(a, b, ignore)) a.Invalidate();
}

bool IsCollisionIgnored(const Collider& a, const Collider& b) {
    return PhysicsWorld::Get().rules.IsPairIgnored(a, b);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().rules.IgnoreLayers(layerA, layerB, ignore);
    // Goes through all colliders found on every call, even when the rule stays the same, so this
    // is a call for setup rather than for each frame.
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (collider->Self().Layer() == layerA) collider->Invalidate();
    }
}

bool LayersCollide(int layerA, int layerB) {
    return PhysicsWorld::Get().rules.LayersMeet(layerA, layerB);
}

}  // namespace engine::Physics
