/*
 * Moves a character controller through small levels and checks where its feet end up, whether it
 * stays grounded and what it last touched. The suite runs twice, with levels built of boxes and of
 * triangles, since the two can give different contacts at edges and seams. Its helpers call Move
 * directly and do not step the world. A last test steps a world at 144 frames a second to compare
 * drawn with simulated positions.
 */
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

constexpr float Radius = 0.4f, Skin = 0.02f;

/// The parameter says whether the level is made of triangles or of boxes.
class Walking : public PhysicsTest, public testing::WithParamInterface<bool> {
protected:
    Walking() {
        Floor(GetParam());
        walker = Spawn("{name: Walker, components: {CharacterController: {radius: 0.4}}}")
                     ->GetComponent<CharacterController>();
        log = walker->Self().AddComponent<HookLog>();
        StandAt({0, 0, 0});
    }

    Ref<Object> Block(const Vector3& low, const Vector3& high) { return PhysicsTest::Block(low, high, GetParam()); }
    // The capsule is 2 high and rests one skin width above what it stands on, so the feet are 1.02
    // below its centre.
    Vector3 Feet() const { return walker->Self().Position() - Vector3(0, 1 + Skin, 0); }

    void StandAt(const Vector3& feet) {
        // The walker is put 0.08 above its resting height and then moved down by up to 0.2, so it
        // lands by a real contact and starts out grounded.
        walker->Self().SetPosition(feet + Vector3(0, 1.1f, 0));
        walker->Move({0, -0.2f, 0});
    }

    /// Moves as a player does, pressed lightly to the ground, and counts the steps spent off it.
    int Walk(const Vector3& velocity, float seconds) {
        int airborne = 0;
        for (int step = 0; step < RoundToInt(seconds / Time::PhysicsStep); ++step) {
            // Without the downward 2 units a second, a level move would have nothing to press
            // against and could count as airborne.
            walker->Move((velocity + Axis::Down * 2.0f) * Time::PhysicsStep);
            airborne += !walker->IsGrounded();
        }
        return airborne;
    }

    Ref<CharacterController> walker;
    Ref<HookLog> log;
};

INSTANTIATE_TEST_SUITE_P(On, Walking, testing::Bool(), [](auto info) { return info.param ? "Triangles" : "Boxes"; });

TEST_P(Walking, SlidesAlongAWallOfManyPiecesWithoutCatching) {
    // The seams between the one-unit pieces are what a sliding capsule could catch on; any catch
    // would leave it short of z = 4 * 5 = 20.
    for (int piece = -2; piece < 30; ++piece) Block({1, 0, piece}, {2, 3, piece + 1});
    EXPECT_EQ(Walk({4, 0, 4}, 5), 0);
    EXPECT_THAT(Feet(), IsNear(Vector3(1 - Radius - Skin, 0, 20), 0.01f));
    EXPECT_TRUE(walker->Flags().sides);
    EXPECT_THAT(log->lastHit.normal, IsNear(Axis::Up, 1e-4f));
}

TEST_P(Walking, ComesToRestInACornerOfAnyAngle) {
    for (const float degrees : {20.0f, 45.0f, 75.0f}) {
        // The tips lie at x = -20, 5 and 35, so the three corners do not get in each other's way.
        const Vector3 tip(degrees - 40, 0, 5);
        for (const float side : {-1.0f, 1.0f}) {
            const Quaternion turn = Euler(0, -side * degrees, 0);
            // Each wall is 8 long with its centre 3.5 behind the tip, so it reaches 0.5 past it
            // and the two cross without a gap.
            Block({0, 0, 0}, {0.2f, 3, 8})->SetPose(tip + turn * Vector3(0, 1.5f, -3.5f), turn);
        }
        StandAt({tip.x + 0.2f, 0, 0});
        Walk({0.3f, 0, 8}, 2);
        const Vector3 rest = Feet();
        for (int step = 0; step < 10; ++step) {
            // Single steps are compared with the resting place, so trembling between the two walls
            // would show even if it averaged out.
            Walk({0.3f, 0, 8}, Time::PhysicsStep);
            EXPECT_THAT(Feet(), IsNear(rest, 0.002f)) << degrees;
        }
        EXPECT_LT(rest.z, tip.z);
        EXPECT_NEAR(rest.y, 0, 0.01f);
    }
}

TEST_P(Walking, KeepsItsPaceAndItsFootingOnARampAndStandsStillOnIt) {
    Ramp({0, 0, 2}, 40, GetParam());
    EXPECT_EQ(Walk({0, 0, 8}, 1), 0);
    // The pace is kept along the ground plane: z = 8 after one second, although 6 of those units
    // lie on the slope and lift it by 6 * tan 40 = 5.03.
    EXPECT_NEAR(Feet().z, 8, 0.03f);
    EXPECT_GT(Feet().y, 5);
    const Vector3 halt = Feet();
    // A hard push straight down must not turn into sliding along the slope.
    Walk({0, -8, 0}, 2);
    EXPECT_THAT(Feet(), IsNear(halt, 0.003f));
    EXPECT_EQ(Walk({0, 0, -8}, 1), 0);
    EXPECT_THAT(Feet(), IsNear(Vector3(0), 0.04f));
}

TEST_P(Walking, CannotClimbASteepSlopeAndSlidesOffIt) {
    Ramp({0, 0, 2}, 55, GetParam());
    Walk({0, 0, 8}, 2);
    EXPECT_LT(Feet().y, 0.02f);
    // At z = 5 the slope is 3 * tan 55 = 4.28 high, so this start is just above it.
    StandAt({0, 4.7f, 5});
    Walk({}, 0.5f);
    EXPECT_NEAR(Angle(log->lastHit.normal, Axis::Up), 55, 0.1f);
    Walk({}, 5);
    EXPECT_LT(Feet().y, 0.02f);
}

TEST_P(Walking, TakesStairsUpAndDownAtAnySpeed) {
    for (int stair = 0; stair < 10; ++stair) Block({-2, 0, 1 + stair * 0.3f}, {2, (stair + 1) * 0.25f, 9});
    for (const float speed : {0.5f, 2.0f, 5.0f, 12.0f}) {
        StandAt({0, 0, 0});
        const int steps = RoundToInt(6 / speed / Time::PhysicsStep);
        for (int step = 0; step < steps; ++step) {
            // One step at a time, so that a single airborne step or a steep contact on a stair
            // edge fails at once.
            ASSERT_EQ(Walk({0, 0, speed}, Time::PhysicsStep), 0) << speed;
            ASSERT_LE(Angle(log->lastHit.normal, Axis::Up), 45.2f) << "a stair must not read as a slope to slide off";
        }
        EXPECT_THAT(Feet(), IsNear(Vector3(0, 2.5f, 6), 0.1f)) << speed;
        // At speed 12 the stairs fall away by 12 * 0.25 / 0.3 = 10 units a second while the walker
        // is pressed down by 2, so the controller itself has to keep it on the ground.
        EXPECT_EQ(Walk({0, 0, -speed}, 6 / speed), 0) << speed;
        EXPECT_THAT(Feet(), IsNear(Vector3(0), 0.1f)) << speed;
    }
}

TEST_P(Walking, StepsNoHigherThanItsOffsetAndFallsOffLedges) {
    Block({-1, 0, 1}, {1, 0.35f, 9});
    Block({4, 0, 1}, {6, 0.4f, 9});
    Walk({0, 0, 8}, 0.5f);
    EXPECT_NEAR(Feet().y, 0.35f, 0.01f);
    StandAt({5, 0, 0});
    Walk({0, 0, 8}, 1);
    // The step of 0.35 is climbed and the one of 0.4 is not, so the walker stops in front of it at
    // 1 - 0.4 - 0.02 = 0.58.
    EXPECT_THAT(Feet(), IsNear(Vector3(5, 0, 0.58f), 0.02f));

    Block({9, 0, -1}, {11, 2, 1});
    StandAt({10, 2, 0});
    EXPECT_GT(Walk({0, 0, 4}, 0.6f), 5);
    // It leaves the edge after about 0.25 s and sinks by 2 a second for the remaining 0.35 s, some
    // 0.7 from a height of 2. Being pulled straight to the floor would fail this.
    EXPECT_GT(Feet().y, 1);
}

TEST_P(Walking, JumpsUpToTheCeilingAndNeverPassesAThinWall) {
    Block({-5, 3, -5}, {5, 3.1f, 5});
    Block({-5, 0, 4}, {5, 3, 4.02f});
    walker->Move({0, 0.2f, 0});
    EXPECT_FALSE(walker->IsGrounded());
    EXPECT_TRUE(walker->Move({0, 5, 0}).above);
    // One skin width is the gap below the ceiling; the other is the one Feet() subtracts below the
    // capsule.
    EXPECT_NEAR(Feet().y, 1 - 2 * Skin, 0.01f);
    // The move is 40 long and the wall 0.02 thick, so testing only the end position would miss the
    // wall.
    walker->Move({0, -50, 40});
    EXPECT_THAT(Feet(), IsNear(Vector3(0, 0, 4 - Radius - Skin), 0.01f));
}

TEST_P(Walking, CrouchesUnderABeamAndStandsUpOnlyBeyondIt) {
    Block({-2, 1.5f, 2}, {2, 2.5f, 6});
    Walk({0, 0, 4}, 1);
    EXPECT_LT(Feet().z, 2);
    walker->SetHeight(1.4f);
    // Half of 1.4 is 0.7, and a centre lowered by 0.3 keeps the bottom at -1, so the feet stay on
    // the floor.
    walker->SetCenter({0, -0.3f, 0});
    Walk({0, 0, 4}, 0.5f);
    // The full height is asked for while still under the beam. The walker must go on without
    // getting stuck and take the height once there is room.
    walker->SetHeight(2);
    walker->SetCenter({});
    EXPECT_EQ(Walk({0, 0, 4}, 1.5f), 0);
    EXPECT_THAT(Feet(), IsNear(Vector3(0, 0, 9.6f), 0.05f));
    Walk({0, 0, -4}, 2);
    // On the way back the beam stops it, which proves that it did stand up.
    EXPECT_GT(Feet().z, 6);
}

TEST_P(Walking, IsBlockedByOthersButNotByItselfIgnoredPairsOrLooseThings) {
    // Four things that must not stop it: a collider of its own child, a loose body, an ignored
    // pair and a block on the Weapons layer. The other controller at z = 8 must.
    Spawn("{components: {BoxCollider: {}}}")->SetParent(walker->Self(), Keep::LocalPose);
    Spawn("{position: [0, 0.5, 2], components: {BoxCollider: {}, Rigidbody: {}}}");
    Physics::IgnoreCollision(*walker, *Block({-1, 0, 3}, {1, 2, 4})->GetComponent<Collider>());
    Block({-1, 0, 5}, {1, 2, 6})->SetLayer(Layers::Find("Weapons"));
    const Ref<Object> other = Spawn("{position: [0, 1.02, 8], components: {CharacterController: {radius: 0.4}}}");
    Walk({0, 0, 4}, 3);
    EXPECT_THAT(Feet(), IsNear(Vector3(0, 0, 8 - 2 * Radius - Skin), 0.01f));

    // The other is now put so close that the two overlap, and the walker has to be moved out
    // although it is not walking.
    other->SetPosition({0, 1.02f, 7.5f});
    Walk({}, 0.1f);
    EXPECT_NEAR(Feet().z, 7.5f - 2 * Radius - Skin, 0.01f);
}

class Runner : public Component {
public:
    std::vector<float> drawnAt;

private:
    void OnPhysicsStep() override { GetComponent<CharacterController>()->Move({0, 0, 5 * Time::Delta()}); }
    // The position is noted late in the frame, when it is the one to be drawn; movement happens in
    // the physics step instead.
    void OnLateFrame() override { drawnAt.push_back(Self().Position().z); }
};

TEST_F(PhysicsTest, AControllerIsDrawnAtAnEvenPaceAtAnyFrameRate) {
    SetShouldDraw(true);
    const Ref<Object> object = Spawn("components: {CharacterController: {}}");
    const Runner& runner = object->AddComponent<Runner>();
    for (int frame = 0; frame < 60; ++frame) world->Step(1.0 / 144);
    // The first few frames are passed over, as there is not yet enough movement to draw evenly.
    for (size_t frame = 6; frame < 60; ++frame) {
        EXPECT_NEAR(runner.drawnAt[frame] - runner.drawnAt[frame - 1], 5.0f / 144, 1e-4f);
    }
    // Outside the frame the position is that of the last physics step: 60 frames last 0.417 s, of
    // which 0.4 s has been simulated, and 5 * 0.4 = 2.
    EXPECT_NEAR(object->Position().z, 2.0f, 1e-4f);
    EXPECT_THAT(object->GetComponent<CharacterController>()->Velocity(), IsNear(Vector3(0, 0, 5), 1e-3f));
}

}  // namespace
}  // namespace engine
