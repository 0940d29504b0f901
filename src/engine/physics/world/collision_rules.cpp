/*
 * Keeps which layers and which single pairs of colliders ignore each other. Layer names are
 * checked as the settings load, before Apply turns them into indices.
 */
#include "engine/physics/world/collision_rules.h"

namespace engine::physics {
namespace {

// Ids 9 and 4 give (4, 9) in either order, so a pair has one entry.
std::pair<int, int> KeyOf(const Collider& a, const Collider& b) {
    return std::minmax({a.InstanceId(), b.InstanceId()});
}

}  // namespace

REGISTER_ASSET(PhysicsSettings);

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Field("gravity", &PhysicsSettings::gravity).Field("ignore", &PhysicsSettings::ignore);
}

void PhysicsSettings::OnLoaded() {
    for (const auto& [name, others] : ignore) {
        if (Layers::Find(name) < 0) throw std::invalid_argument("unknown layer '" + name + "'");
    }
}

void CollisionRules::Apply(const PhysicsSettings& settings) {
    for (const auto& [name, others] : settings.ignore) {
        const int layer = Layers::Find(name);
        for (int other = 0; other < Layers::Count; ++other) {
            if (others.Contains(other)) IgnoreLayers(layer, other, true);
        }
    }
}

// Both layers are written, which keeps LayersMeet the same whichever way round it is asked.
void CollisionRules::IgnoreLayers(int a, int b, bool ignore) {
    LayerMask &ofA = ignoredLayers_.at(a), &ofB = ignoredLayers_.at(b);
    ofA = ignore ? ofA | LayerMask::Only(b) : ofA & ~LayerMask::Only(b);
    ofB = ignore ? ofB | LayerMask::Only(a) : ofB & ~LayerMask::Only(a);
}

bool CollisionRules::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    if (!ignore) return ignoredPairs_.erase(KeyOf(a, b)) > 0;
    // Entries of destroyed colliders stay until the map reaches this size. With 100 left after a
    // sweep the next comes at 200, which keeps the average cost of an insertion low.
    if (ignoredPairs_.size() >= sweepAtSize_) {
        std::erase_if(ignoredPairs_,
                      [](const auto& pair) { return !pair.second.first.Alive() || !pair.second.second.Alive(); });
        sweepAtSize_ = 2 * ignoredPairs_.size();
    }
    // The lifetimes may be in another order than the ids, which is harmless as the sweep checks
    // both.
    return ignoredPairs_.try_emplace(KeyOf(a, b), a.Life(), b.Life()).second;
}

bool CollisionRules::IsPairIgnored(const Collider& a, const Collider& b) const {
    return ignoredPairs_.contains(KeyOf(a, b));
}

}  // namespace engine::physics
