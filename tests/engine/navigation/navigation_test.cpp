/*
 * Bakes a walkable mesh over simple blocks and ramps, then lets agents walk on it and checks where
 * they go and what they keep clear of. The fixture lays the floor before it spawns the surface.
 * The tests place their blocks before the first query and rely on the mesh taking them in without
 * a call to Build; geometry added after that is followed by one. Most walks run in WaitUntil,
 * whose condition also records the closest approach along the way.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

class Navigation : public PhysicsTest {
protected:
    Navigation() {
        Floor();
        surface = Spawn("components: {NavMeshSurface: {size: [60, 30, 60]}}")->GetComponent<NavMeshSurface>();
    }

    Ref<NavMeshAgent> Agent(const Vector3& position) {
        const Ref<Object> object = Spawn("components: {NavMeshAgent: {speed: 5}, CapsuleCollider: {}}");
        object->SetPosition(position);
        return object->GetComponent<NavMeshAgent>();
    }

    Ref<NavMeshSurface> surface;
};

TEST_F(Navigation, AnAgentWalksRoundAWallAndStopsAtItsDestination) {
    const auto wall = Block({-6, 0, 4}, {3, 3, 5})->GetComponent<Collider>();
    const auto agent = Agent({});
    const Vector3 goal(0, 0, 10);
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->Status(), PathStatus::Complete);
    // The wall spans x from -6 to 3, so the short way is round its right end. With half a unit of
    // clearance that is 4.95 + 2 + 5.7 = 12.65, against 10 in a straight line.
    EXPECT_NEAR(agent->RemainingDistance(), 12.6f, 0.6f);

    float nearest = Infinity;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Vector3 position = agent->Self().Position();
            nearest = std::min(nearest, Distance(position, wall->ClosestPoint(position)));
            // The same goal is set again on each check, which must neither restart the walk nor
            // keep the path alive after arrival.
            agent->SetDestination(goal);
            return !agent->HasPath();
        },
        4));
    // The extra second shows that the agent stays at its goal instead of drifting on or turning
    // away.
    Wait(1);
    EXPECT_GT(nearest, 0.2f);
    EXPECT_THAT(agent->Self().Position(), IsNear(goal, 0.1f));
    EXPECT_GT(agent->Self().Forward().z, 0.5f);
    EXPECT_EQ(Length(agent->Velocity()), 0);
}

TEST_F(Navigation, PathsClimbStairsAndRampsAndEndShortOfWhatCannotBeReached) {
    Block({-20, 0, 4}, {20, 2, 10}, true);
    // Eight stairs of 0.25 reach a height of 2, level with the platform that begins at z = 4.
    for (int stair = 0; stair < 8; ++stair) Block({-1, 0, 1.6f + stair * 0.3f}, {1, (stair + 1) * 0.25f, 4});
    Ramp({-12, 0, -20}, 30);
    Block({10, 0, -15}, {20, 4, -5});

    const auto agent = Agent({5, 0, 0});
    agent->SetDestination({5, 3, 7});
    ASSERT_TRUE(WaitUntil([&] { return !agent->HasPath(); }));
    // The goal was given at height 3, one above the platform, and is brought down to its surface.
    EXPECT_THAT(agent->Self().Position(), IsNear(Vector3(5, 2, 7), 0.15f));
    // The ramp climbs 30 degrees over 10 units, which makes 5.77 and explains the height of 5.8.
    EXPECT_EQ(NavMesh::CalculatePath({}, {-12, 5.8f, -10}).status, PathStatus::Complete);
    // The top of this block is 4 high with no way up, so the path ends short of it.
    EXPECT_EQ(NavMesh::CalculatePath({}, {15, 4, -10}).status, PathStatus::Partial);

    // From the block's centre the nearest side is 5 away and the top 4, both beyond the search
    // distance of 3.
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, -10}, 3)) << "there is no floor inside a block";
    EXPECT_FALSE(NavMesh::SamplePosition({33, 0, 0}, 2)) << "nor beyond the surface's size";
    EXPECT_THAT(*NavMesh::SamplePosition({0, 6, -25}, 7), IsNear(Vector3(0, 0, -25), 0.05f));
    // The ray stops half a unit before the block's face at x = 10, because the mesh keeps that
    // margin from walls.
    EXPECT_NEAR(NavMesh::Raycast({0, 0, -10}, {15, 0, -10})->x, 9.5f, 0.25f);
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
    EXPECT_EQ(agent->Status(), PathStatus::Invalid);
}

TEST_F(Navigation, AnAgentFollowsAMovingTargetHaltsAndSurvivesATeleportAndARebuild) {
    const auto agent = Agent({});
    agent->stoppingDistance = 3;
    Vector3 target(0, 0, 6);
    for (int frame = 0; frame < 300; ++frame) {
        // The target reaches x = 15 after 215 frames and then rests, which leaves 85 frames for
        // the agent to close up to its stopping distance.
        target.x = std::min(target.x + 0.07f, 15.0f);
        agent->SetDestination(target);
        Step();
    }
    EXPECT_NEAR(Distance(agent->Self().Position(), target), 3, 0.3f);

    agent->stoppingDistance = 0;
    agent->isStopped = true;
    agent->SetDestination({-10, 0, 0});
    // The agent is moved while halted and with a goal set, and the wall then appears between the
    // two before the mesh is rebuilt.
    agent->Self().SetPosition({-10, 0, -10});
    Block({-14, 0, -6}, {-6, 3, -5});
    surface->Build();
    Wait(1);
    EXPECT_THAT(agent->Self().Position(), IsNear(Vector3(-10, 0, -10), 0.05f));
    // The straight way is 10. Round the wall's end it is about 5.7 + 2 + 6.4 = 14.1, so the path
    // must have been planned anew from the new place and on the new mesh.
    EXPECT_GT(agent->RemainingDistance(), 13);
    agent->isStopped = false;
    Wait(5);
    EXPECT_THAT(agent->Self().Position(), IsNear(Vector3(-10, 0, 0), 0.1f));

    Destroy(surface);
    Step(2);
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassEachOther) {
    // Both stand on the line x = 0 and swap places, so neither has a nearer side to dodge to.
    const auto north = Agent({0, 0, -6}), south = Agent({0, 0, 6});
    north->SetDestination({0, 0, 6});
    south->SetDestination({0, 0, -6});
    float nearest = Infinity;
    EXPECT_TRUE(WaitUntil(
        [&] {
            nearest = std::min(nearest, Distance(north->Self().Position(), south->Self().Position()));
            return !north->HasPath() && !south->HasPath();
        },
        5));
    EXPECT_GT(nearest, 0.6f);
}

TEST_F(Navigation, AnAgentWalksRoundSomebodyWhoStandsInItsWay) {
    const auto agent = Agent({0, 0, -6});
    const Ref<Object> standing = Spawn("position: [0, 1, 0]\ncomponents: {NavMeshObstacle: {radius: 0.4}}");
    agent->SetDestination({0, 0, 6});
    float nearest = Infinity;
    EXPECT_TRUE(WaitUntil(
        [&] {
            const Vector3 offset = agent->Self().Position() - standing->Position();
            // Height is left out because the obstacle's origin is 1 above the floor, which would
            // make the distance look larger than it is.
            nearest = std::min(nearest, Length(Vector3(offset.x, 0, offset.z)));
            return !agent->HasPath();
        },
        5));
    EXPECT_GT(nearest, 0.6f) << "it does not walk through him";
}

}  // namespace
}  // namespace engine
