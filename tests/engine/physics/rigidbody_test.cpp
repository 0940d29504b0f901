/*
 * Checks how rigid bodies answer forces, contacts, layers and joints, by letting the simulation
 * run and comparing the outcome with simple mechanics. Bodies are spawned through a small helper
 * and pushed or dropped onto blocks from the shared fixture. Gravity is replaced where a test
 * needs free flight or a sideways pull. The waits are long enough for a body to settle before its
 * position is read.
 */
#include "engine/physics/joint.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

class Bodies : public PhysicsTest {
protected:
    // Places the object after spawning it and before a step runs. The components must include a
    // Rigidbody, as callers use the result at once.
    Ref<Rigidbody> Body(const Vector3& position, const std::string& components) {
        const Ref<Object> object = Spawn("components: {" + components + "}");
        object->SetPosition(position);
        return object->GetComponent<Rigidbody>();
    }
};

TEST_F(Bodies, AForceLastsOneStepAnImpulseActsAtOnceAndSpinIsCapped) {
    Physics::SetGravity({});
    const auto body = Body({}, "SphereCollider: {}, Rigidbody: {mass: 2}");
    body->AddForce({100, 0, 0});
    body->AddForce({0, 0, 6}, ForceMode::Impulse);
    // The impulse shows before a step: 6 / 2 kg = 3 m/s. The force is still waiting.
    EXPECT_THAT(body->Velocity(), IsNear(Vector3(0, 0, 3), 1e-4f));
    StepPhysics(5);
    // The force gives 50 m/s² for a single step of 0.02 s, which is 1 m/s. Had it lasted all five
    // steps, this would be 5.
    EXPECT_THAT(body->Velocity(), IsNear(Vector3(1, 0, 3), 1e-4f));

    // Pushing forwards on the left side turns the body about +y, far harder than the cap of 7
    // rad/s lets through.
    body->AddForceAtPosition({0, 0, 500}, body->Self().Position() + Axis::Left, ForceMode::Impulse);
    StepPhysics(2);
    EXPECT_THAT(body->AngularVelocity(), IsNear(Vector3(0, 7, 0), 0.05f));
    EXPECT_GT(body->Self().Forward().x, 0.1f);
}

TEST_F(Bodies, ABodyLandsSleepsAndFallsAgainWhenItsSupportGoes) {
    Floor(true);
    const auto table = Block({-1, 0, -1}, {1, 1, 1});
    // The collider sits 0.2 above the object's origin, so the origin is at the crate's underside
    // and its height at rest equals that of the surface below.
    const auto crate = Body({0, 3, 0}, "BoxCollider: {size: 0.4, center: [0, 0.2, 0]}, Rigidbody: {}");
    HookLog& log = crate->Self().AddComponent<HookLog>();
    ASSERT_TRUE(WaitUntil([&] { return crate->IsSleeping(); }));
    Wait(1);
    EXPECT_THAT(crate->Self().Position(), IsNear(Vector3(0, 1, 0), 0.03f));
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_EQ(log.collisions[0].collider, table->GetComponent<Collider>());
    EXPECT_THAT(log.collisions[0].normal, IsNear(Axis::Up, 0.01f));
    // A fall of 2 m ends at sqrt(2 * 9.81 * 2), about 6.3 m/s.
    EXPECT_NEAR(log.collisions[0].relativeVelocity.y, 6.2f, 0.3f);

    Destroy(table);
    Wait(2);
    EXPECT_NEAR(crate->Self().Position().y, 0, 0.03f);
    // A support that is destroyed reports no exit, whereas the move off the floor below does.
    EXPECT_THAT(log.Take(), testing::IsEmpty());
    crate->Self().SetPosition({5, 4, 0});
    Wait(2);
    EXPECT_THAT(crate->WorldCenterOfMass(), IsNear(Vector3(5, 0.2f, 0), 0.5f));
    EXPECT_THAT(log.Take(), testing::Contains("left"));
}

TEST_F(Bodies, AFastGrenadeBouncesOffAThinWallUnlessItIgnoresIt) {
    Physics::SetGravity({});
    enum class Wall { Box, Triangles, HitBox };
    for (const Wall kind : {Wall::Box, Wall::Triangles, Wall::HitBox}) {
        // The wall is 0.02 thick, and at 75 m/s a ball covers 1.5 m in 0.02 s, so looking for
        // overlaps at the end of a step would miss it.
        const auto wall = Block({-5, -5, 10}, {5, 5, 10.02f}, kind == Wall::Triangles);
        if (kind == Wall::HitBox) {
            wall->SetLayer(Layers::Find("Bot"));
            wall->AddComponent<Rigidbody>().SetKinematic(true);
        }
        const std::string grenade = "SphereCollider: {radius: 0.05, bounciness: 0.5}, Rigidbody: {}";
        const auto bouncing = Body({}, grenade), passing = Body({1, 0, 0}, grenade);
        Physics::IgnoreCollision(*wall->GetComponent<Collider>(), *passing->GetComponent<Collider>());
        bouncing->SetVelocity({0, 0, 75});
        passing->SetVelocity({0, 0, 75});
        Wait(0.5);
        // Half of the 75 m/s comes back, as the bounciness is 0.5.
        EXPECT_THAT(bouncing->Velocity(), IsNear(Vector3(0, 0, -37.5f), 2.0f)) << static_cast<int>(kind);
        // Unhindered it gets to 37.5 in half a second. The wall stands at 10.
        EXPECT_GT(passing->Self().Position().z, 30);
        wall->SetActive(false);
    }
}

// A bot's hit boxes are kinematic boxes on a layer that limbs pass through, and that grenades meet.
TEST_F(Bodies, AKinematicBoxHoldsUpOnlyTheBodiesWhoseLayersMeetItsOwn) {
    Floor();
    const auto shelf =
        Spawn("{layer: Bot, components: {BoxCollider: {size: [2, 0.2, 2]}, Rigidbody: {kinematic: true}}}");
    shelf->SetPosition({0, 1, 0});
    const auto limb = Body({0, 3, 0}, "SphereCollider: {radius: 0.1}, Rigidbody: {}");
    limb->Self().SetLayer(Layers::Find("Ragdoll"));
    Wait(1.5);
    EXPECT_NEAR(limb->Self().Position().y, 0.1f, 0.03f);

    // The shelf has stood still since the limb fell past it.
    const auto grenade = Body({0.5f, 3, 0}, "SphereCollider: {radius: 0.1}, Rigidbody: {}");
    grenade->Self().SetLayer(Layers::Find("Projectile"));
    Wait(1.5);
    // The shelf's top is at 1.1, and the ball's radius adds 0.1. After the move to 1.5 below, the
    // same sum gives 1.7.
    EXPECT_NEAR(grenade->Self().Position().y, 1.2f, 0.03f);

    // Carried by its animation, as a hit box is.
    grenade->Self().SetActive(false);
    shelf->SetPosition({5, 1.5f, 0});
    const auto second = Body({5, 3, 0}, "SphereCollider: {radius: 0.1}, Rigidbody: {}");
    const auto another = Body({5.5f, 3, 0}, "SphereCollider: {radius: 0.1}, Rigidbody: {}");
    another->Self().SetLayer(Layers::Find("Ragdoll"));
    Wait(1.5);
    EXPECT_NEAR(second->Self().Position().y, 1.7f, 0.03f);
    EXPECT_NEAR(another->Self().Position().y, 0.1f, 0.03f);
}

TEST_F(Bodies, AJointedLimbLeavesKinematicAndSwingsOnlyAsFarAsItsLimit) {
    Physics::SetGravity({0, 0, -9.81f});
    const auto hip = Spawn(R"(
position: [0, 5, 0]
components: {Rigidbody: {kinematic: true}}
children:
  - name: Shin
    rotation: [10, 0, 0]
    components:
      CapsuleCollider: {radius: 0.1, height: 1, center: [0, -0.5, 0]}
      Rigidbody: {kinematic: true, angularDrag: 2}
      Joint: {low: [-20, 0, 0], high: [60, 0, 0]})");
    const Ref<Object> shin = hip->Find("Shin");
    Wait(1);
    // While kinematic, the shin keeps its pose under both gravity and the joint.
    EXPECT_NEAR(shin->EulerAngles().x, 10, 0.01f);
    shin->GetComponent<Rigidbody>()->SetKinematic(false);
    Wait(3);
    // Pulled towards -z the shin would swing to 90 degrees, and the joint stops it at 60. The
    // limits count from the hip's own rotation and not from the 10 degrees at which the shin
    // starts.
    EXPECT_LT(Angle(shin->Rotation(), Euler(60, 0, 0)), 2);
    EXPECT_THAT(shin->Position(), IsNear(Vector3(0, 5, 0), 0.01f));
    // The pull along x tries the axes whose limits are zero, which must hold while the shin swings
    // to its other end.
    Physics::SetGravity({3, 0, 9.81f});
    // After resting against its limit the shin may be asleep, and a sleeping body does not move
    // until it is woken.
    shin->GetComponent<Rigidbody>()->WakeUp();
    Wait(3);
    EXPECT_LT(Angle(shin->Rotation(), Euler(-20, 0, 0)), 2);
}

}  // namespace
}  // namespace engine
