#pragma once

#include <btBulletDynamicsCommon.h>

#include <unordered_map>

#include "engine/physics/world/body.h"
#include "engine/physics/world/collider_index.h"
#include "engine/physics/world/collision_rules.h"
#include "engine/physics/world/link.h"
#include "engine/physics/world/touch_events.h"

namespace engine::physics {

/// Moves the dynamic bodies. While all of them sleep it does nothing, not even follow the other colliders.
class Simulation : private btOverlapFilterCallback {
public:
    Simulation(ColliderIndex& index, const CollisionRules& rules);
    ~Simulation() override;

    /// Drops what was built for the rigid body; a dynamic one is built again before the next step.
    void Rebuild(Rigidbody& rigidbody);
    void Remove(Proxy& proxy);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void Step(const Vector3& gravity, TouchEvents& events, PoseSmoother& smoother);

private:
    struct JointEntry {
        Joint* joint;
        std::unique_ptr<Link> link;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    Body* Find(const Rigidbody* rigidbody) const;
    void Follow(Proxy& proxy);
    void AddFixture(Proxy& proxy);
    void DropFixture(const Proxy& proxy);
    void DropBodyWith(const Collider& collider);
    void DropLink(JointEntry& entry);
    void BuildBodies();
    void BuildLinks();
    /// Brings in the moving fixtures near bodies that meet them, and drops the others.
    void FollowMovingFixtures();
    void StopAtWalls(Body& body);
    void ReportContacts(TouchEvents& events);

    ColliderIndex& index_;
    const CollisionRules& rules_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;

    std::unordered_map<const Proxy*, Fixture> fixtures_;
    /// Parents come before their children, whose poses are written after theirs.
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<Ref<Rigidbody>> unbuilt_;
    std::vector<JointEntry> joints_;
    bool linksStale_ = false;
    /// The moving fixtures in the simulation. The others could touch nothing in this step, and would only cost the
    /// broadphase their moves: animated hit boxes, most of the time.
    std::vector<Proxy*> moving_, near_;
    /// Where awake bodies may meet moving fixtures of these layers in this step.
    struct Region {
        std::tuple<std::uint32_t, int, int> Key() const { return {layers, cellX, cellZ}; }
        std::uint32_t layers;
        int cellX, cellZ;
        Bounds bounds;
    };
    std::vector<Region> regions_;
    /// Last, so that it goes while what it holds is still there.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace engine::physics
