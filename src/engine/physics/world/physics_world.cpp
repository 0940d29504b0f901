/*
 * Drives physics by phase: a step moves the bodies, tests triggers at the new poses and then sends
 * the events, while blended poses are put in place for drawing and taken back at Send.
 */
#include "engine/physics/world/physics_world.h"

#include "engine/physics/world/simulation.h"
#include "engine/scene/time.h"

namespace engine::physics {

PhysicsWorld::PhysicsWorld() : simulation_(std::make_unique<Simulation>(index, rules)) {
    if (const auto settings = LoadAsset<PhysicsSettings>("settings/physics")) {
        gravity = settings->gravity;
        rules.Apply(*settings);
    }
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Run(Phase phase) {
    if (phase == Phase::Physics) Step();
    // Animation, late hooks and effects build on the shown poses, so that whatever follows an object stays with it.
    if (phase == Phase::Navigation && ShouldDraw()) smoother.Show(Time::PhysicsBlend());
    if (phase == Phase::Send) smoother.Restore();
}

void PhysicsWorld::Step() {
    simulation_->Step(gravity, events, smoother);
    // Has to follow the simulation, because it records where the objects ended up.
    smoother.EndStep();
    index.ForEachTriggerPair([this](const Proxy& trigger, const Proxy& visitor) {
        // The null check matters: without it, a trigger and a visitor that both lack a body would
        // count as one body.
        if ((trigger.body && trigger.body == visitor.body) || !rules.Meet(*trigger.collider, *visitor.collider)) return;
        if (!Overlaps(trigger.shape, visitor.shape, true)) return;
        events.Report({.collider = visitor.collider, .ownCollider = trigger.collider});
    });
    events.Send();
}

}  // namespace engine::physics
