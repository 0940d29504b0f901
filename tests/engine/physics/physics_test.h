/*
 * Gives the physics tests a shared world fixture, a vector matcher and a component that records
 * physics hooks. Block makes a collider from two corners, and Floor and Ramp build on it, so that
 * a test can ask for a box collider or for triangles of the same shape. Tests change the scene,
 * advance it with StepPhysics, then read positions or the HookLog they attached.
 */
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/support/world_test.h"

namespace engine {

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is near {}, {}, {}", expected.x, expected.y, expected.z)) {
    *result_listener << fmt::format("it is {}, {}, {}", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

class PhysicsTest : public support::WorldTest {
protected:
    /// A box between two corners, as a box collider or as its twelve triangles.
    Ref<Object> Block(const Vector3& low, const Vector3& high, bool triangles = false) {
        const Ref<Object> block = Object::Create("Block");
        block->SetPosition((low + high) * 0.5f);
        block->SetLocalScale(high - low);
        if (!triangles) return block->AddComponent<BoxCollider>().Self();
        std::vector<Vector3> corners;
        // The bits of i pick the corner: bit 0 is x, bit 1 is y, bit 2 is z. So 5 gives (0.5,
        // -0.5, 0.5), and the triangles below index the corners in this order. The cube is one
        // unit wide because the object's scale gives it its size.
        for (int i = 0; i < 8; ++i) corners.push_back(Vector3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        block->AddComponent<MeshCollider>().SetTriangles(corners,
                                                         {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                                                          1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3});
        return block;
    }

    /// Its top is at height 0.
    Ref<Object> Floor(bool triangles = false) { return Block({-60, -1, -60}, {60, 0, 60}, triangles); }

    /// A slab 20 m long whose top rises towards +z from the line through `foot`.
    Ref<Object> Ramp(const Vector3& foot, float degrees, bool triangles = false) {
        const Ref<Object> ramp = Block({-2, -1, 0}, {2, 0, 20}, triangles);
        const Quaternion tilt = Euler(-degrees, 0, 0);
        // The slab is built with the near edge of its top on the origin, so turning its centre
        // about the origin keeps that edge in place, and adding `foot` then puts it there.
        ramp->SetPose(foot + tilt * ramp->Position(), tilt);
        return ramp;
    }

    void StepPhysics(int steps = 1) {
        for (int i = 0; i < steps; ++i) world->Step(Time::PhysicsStep);
    }
};

/// Writes down the physics hooks of its object.
class HookLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override { lines.push_back("enter " + other.Self().Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.Self().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
    void OnCollisionExit(const Collision&) override { lines.push_back("left"); }
    void OnControllerHit(const ControllerHit& hit) override { lastHit = hit; }

    // Hands over the lines and leaves the log empty, so the next call returns what came since. The
    // collisions and the count of stays are kept.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    ControllerHit lastHit;
    int stays = 0;
};

}  // namespace engine
