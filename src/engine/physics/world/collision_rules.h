#pragma once

#include <array>
#include <map>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine::physics {

/// The asset settings/physics.yaml.
struct PhysicsSettings : Asset {
    static void Describe(Type<PhysicsSettings>& type);
    void OnLoaded() override;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    /// By the name of a layer, the layers that it passes through.
    std::map<std::string, LayerMask> ignore;
};

/// Says which colliders meet: by their layers, and by single pairs that ignore each other.
class CollisionRules {
public:
    void Apply(const PhysicsSettings& settings);

    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersMeet(int a, int b) const { return !ignoredLayers_.at(a).Contains(b); }
    LayerMask LayersMetBy(int layer) const { return ~ignoredLayers_.at(layer); }
    /// True when that changed anything.
    bool IgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool IsPairIgnored(const Collider& a, const Collider& b) const;

    bool Meet(const Collider& a, const Collider& b) const {
        return LayersMeet(a.Self().Layer(), b.Self().Layer()) && !IsPairIgnored(a, b);
    }

private:
    std::array<LayerMask, Layers::Count> ignoredLayers_;
    /// By the two instance ids, the lower first.
    std::map<std::pair<int, int>, std::pair<Lifetime, Lifetime>> ignoredPairs_;
    size_t sweepAtSize_ = 0;
};

}  // namespace engine::physics
