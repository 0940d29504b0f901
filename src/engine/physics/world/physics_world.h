/*
 * Joins the collider index, rules, events and smoother to a simulation that is only declared here,
 * so users of this header do not depend on its definition.
 */
#pragma once

#include "engine/physics/world/collider_index.h"
#include "engine/physics/world/collision_rules.h"
#include "engine/physics/world/pose_smoother.h"
#include "engine/physics/world/touch_events.h"

namespace engine::physics {

class Simulation;

/// The parts of physics, and the order in which they run.
class PhysicsWorld : public System {
public:
    static PhysicsWorld& Get() { return SystemOf<PhysicsWorld>(); }
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Run(Phase phase) override;
    Simulation& Bodies() { return *simulation_; }

    Vector3 gravity = PhysicsSettings().gravity;
    ColliderIndex index;
    CollisionRules rules;
    TouchEvents events;
    PoseSmoother smoother;

private:
    void Step();

    // Declared last, so it is built after the index and rules it is given, and destroyed before
    // them.
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine::physics
