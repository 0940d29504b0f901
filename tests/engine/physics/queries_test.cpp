/*
 * Checks what rays, sphere casts and overlap queries find, and which trigger hooks fire as a
 * character and a zone come together or part. The query tests spawn objects from YAML and ask
 * Physics directly, mostly without stepping the world, so a query has to see poses as they are at
 * that moment. The trigger test does step, and its expectations form one sequence in which each
 * change starts from the state the last one left.
 */
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Queries = PhysicsTest;

TEST_F(Queries, CastsAndOverlapsMeetEveryShapeAtItsScaledSurface) {
    const struct {
        const char* object;
        // The z where the shape is first met along the z axis, with the object at z 10. A box
        // scaled to 4 deep starts at 10 - 2 = 8. In the turned one, the centre offset of 1 along x
        // points to -z, so it starts at 10 - 1 - 3 = 6.
        float front;
    } cases[] = {
        {"scale: [1, 1, 4], components: {BoxCollider: {}}", 8},
        {"rotation: [0, 90, 0], components: {BoxCollider: {size: [6, 1, 1], center: [1, 0, 0]}}", 6},
        {"scale: 3, components: {SphereCollider: {}}", 8.5f},
        {"components: {CapsuleCollider: {radius: 0.25, height: 3}}", 9.75f},
        {"components: {CapsuleCollider: {radius: 0.25, height: 3, direction: Z}}", 8.5f},
        {"scale: 2, components: {MeshCollider: {model: {type: Model, shapes: [{box: [1, 1, 1]}]}}}", 9},
        {"scale: [-2, 1, 3], components: {MeshRenderer: {model: {shapes: [{box: [1, 1, 1]}]}}, MeshCollider: {}}",
         8.5f},
    };
    for (const auto& [yaml, front] : cases) {
        SCOPED_TRACE(yaml);
        const Ref<Object> object = Spawn(fmt::format("{{position: [0, 0, 10], {}}}", yaml));
        // The ray's direction is 7 long, and the point it hits must not depend on that.
        const auto ray = Physics::Raycast({}, {0, 0, 7}), ball = Physics::SphereCast({}, 0.3f, Axis::Forward);
        ASSERT_TRUE(ray && ball);
        EXPECT_EQ(ray->object, object);
        EXPECT_THAT(ray->point, IsNear(Vector3(0, 0, front), 1e-3f));
        EXPECT_THAT(ray->normal, IsNear(Axis::Back, 1e-3f));
        // The distance is how far the ball's centre travels, so it stops one radius short of the
        // surface: 8 - 0.3 = 7.7 for the first case.
        EXPECT_NEAR(ball->distance, front - 0.3f, 1e-3f);
        EXPECT_FALSE(Physics::Linecast({}, {0, 0, front - 0.01f}));
        EXPECT_FALSE(Physics::Raycast({0, 0, front + 0.1f}, Axis::Forward)) << "starts inside";
        // The tallest shapes reach 1.5 above the axis, so a ray at 1.6 passes over them.
        EXPECT_FALSE(Physics::Raycast({0, 1.6f, 0}, Axis::Forward));
        for (const float gap : {-0.02f, 0.02f}) {
            // A probe reaching 1 from its centre ends at front - gap: a negative gap puts it 0.02
            // inside the surface, a positive one leaves it 0.02 short.
            const Vector3 center(0, 0, front - 1 - gap);
            EXPECT_EQ(Physics::CheckSphere(center, 1), gap < 0);
            // The comparison turns into 1 or 0, so the overlap has to list the object exactly
            // once.
            EXPECT_EQ(Physics::OverlapBox(center, Vector3(1), {}).size(), gap < 0);
        }
        // The next shape stands in the same place and has to be met alone.
        object->SetActive(false);
    }
}

TEST_F(Queries, CastsFilterByLayerAndTriggerAndSortTheirHits) {
    Spawn("{name: Zone, position: [0, 0, 2], components: {BoxCollider: {trigger: true}}}");
    Spawn("{name: Far, position: [0, 0, 8], components: {BoxCollider: {}}}");
    Spawn("{name: Unseen, layer: Ignore Raycast, position: [0, 0, 4], components: {BoxCollider: {}}}");
    const auto near = Spawn("{name: Near, layer: Player, position: [0, 0, 6], components: {BoxCollider: {}}}");
    const auto names = [](LayerMask mask, Triggers triggers) {
        std::vector<std::string> found;
        for (const auto& hit : Physics::RaycastAll({}, Axis::Forward, 50, mask, triggers)) {
            found.push_back(hit.object->Name());
        }
        return found;
    };
    // With the default arguments the ray passes the trigger at 2 and the Ignore Raycast layer at
    // 4, and stops at 6.
    EXPECT_EQ(Physics::Raycast({}, Axis::Forward)->object, near);
    // The objects were spawned in another order, so this order comes from the distance.
    EXPECT_THAT(names(LayerMask::All(), Triggers::Include), ElementsAre("Zone", "Unseen", "Near", "Far"));
    near->SetLayer(Layers::Default);
    EXPECT_THAT(names(LayerMask::Of({"Default"}), Triggers::Ignore), ElementsAre("Near", "Far"));
    // A direction of zero length and an origin that is not a number give no hit.
    EXPECT_FALSE(Physics::Raycast({}, {}));
    EXPECT_FALSE(Physics::Raycast(Vector3(NAN), Axis::Forward));
}

TEST_F(Queries, AHitBoxIsFoundWhereItsBoneIsNow) {
    const auto body = Spawn(R"(
children:
  - name: Arm
    components: {Rigidbody: {kinematic: true}}
    children: [{name: Hand, position: [2, 0, 0], components: {SphereCollider: {radius: 0.1}}}])");
    for (int degrees = 0; degrees < 360; degrees += 40) {
        body->SetEulerAngles({0, degrees, 0});
        // No step is taken after the turn, so the cast itself must see the new pose. The Hand has
        // no body of its own, and the hit names the Arm's, the nearest one above it.
        const auto hit = Physics::Raycast(body->Right() * 2.0f + Axis::Up, Axis::Down);
        ASSERT_TRUE(hit) << degrees;
        EXPECT_EQ(hit->rigidbody->Self().Name(), "Arm");
    }
    Destroy(body);
    Step();
    EXPECT_THAT(Physics::OverlapSphere({}, 10), IsEmpty());
}

TEST_F(Queries, TriggersSenseTheCapsuleHoweverTheyComeToMeet) {
    Floor();
    const auto walker = Spawn("{name: Walker, position: [0, 1.1, 0], components: {CharacterController: {}}}");
    const auto zone = Spawn("{name: Zone, position: [0, 0, 3], components: {BoxCollider: {size: 2, trigger: true}}}");
    HookLog &ofZone = zone->AddComponent<HookLog>(), &ofWalker = walker->AddComponent<HookLog>();
    const auto after = [&](const std::function<void()>& change) {
        change();
        StepPhysics(3);
        return ofZone.Take();
    };
    // The zone spans z 2 to 4 and the walker stands at 0, so they start apart.
    EXPECT_THAT(after([] {}), IsEmpty());
    EXPECT_THAT(after([&] {
                    walker->GetComponent<CharacterController>()->Move({0, 0, 3});
                }),
                ElementsAre("enter Walker"));
    EXPECT_THAT(ofWalker.Take(), ElementsAre("enter Zone"));
    EXPECT_GE(ofZone.stays, 1);
    EXPECT_THAT(after([&] { zone->SetPosition({9, 0, 0}); }), ElementsAre("exit Walker"));
    EXPECT_THAT(after([&] { zone->SetPosition({0, 0, 3}); }), ElementsAre("enter Walker"));
    // Switching the zone off while the walker is inside reports no exit, yet switching it on again
    // reports a new enter.
    EXPECT_THAT(after([&] { zone->SetActive(false); }), IsEmpty());
    EXPECT_THAT(after([&] { zone->SetActive(true); }), ElementsAre("enter Walker"));
    EXPECT_THAT(after([&] { Destroy(walker, 0), Step(); }), IsEmpty());
}

}  // namespace
}  // namespace engine
