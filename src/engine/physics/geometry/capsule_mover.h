#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/geometry/solid.h"

namespace engine::physics {

/// Moves an upright capsule among solids the way a person walks: along walls, up ramps and steps, down stairs without
/// leaving them, and never sliding on ground that can be stood on.
class CapsuleMover {
public:
    struct Settings {
        float radius = 0.5f;
        /// From the centre of the lower hemisphere to that of the upper.
        float coreLength = 1.0f;
        float stepOffset = 0.3f;
        /// The least upward part of the normal of ground that can be stood on.
        float walkableUp = 0.7f;
    };

    struct Contact {
        Touch touch;
        size_t solid = 0;
        Vector3 direction{0.0f};
    };

    struct State {
        /// The centre of the lower hemisphere.
        Vector3 base{0.0f};
        /// The height of the point that the capsule stands on.
        std::optional<float> footing;
        bool below = false, sides = false, above = false;
    };

    /// What the capsule touches is appended to `contacts`, the ground last.
    CapsuleMover(const Settings& settings, std::span<const Solid> solids, std::vector<Contact>& contacts)
        : settings_(settings), solids_(solids), contacts_(contacts) {}

    State Move(const Vector3& base, std::optional<float> footing, const Vector3& motion);
    /// How much of `wanted` the capsule can grow upwards.
    float Headroom(const Vector3& base, float wanted) const;

private:
    Segment Core(const Vector3& base) const { return {base, base + Vector3(0.0f, settings_.coreLength, 0.0f)}; }
    /// The first contact along `motion`; its distance leaves a hair's clearance.
    std::optional<Contact> Cast(const Vector3& base, const Vector3& motion) const;
    /// The normal of the ground at a contact that carries the capsule.
    std::optional<Vector3> GroundNormal(const Vector3& base, const Touch& touch) const;

    void Free(State& state) const;
    void MoveOnce(State& state, const Vector3& motion);
    void Walk(State& state, const Vector3& motion);
    bool SlideSideways(State& state, const Vector3& motion);
    void SlideVertically(State& state, float rise);
    /// Puts the capsule on ground within `reach` below it, or leaves it alone.
    bool Settle(State& state, float reach);
    bool TryStand(State& state, Contact contact);

    Settings settings_;
    std::span<const Solid> solids_;
    std::vector<Contact>& contacts_;
};

}  // namespace engine::physics
