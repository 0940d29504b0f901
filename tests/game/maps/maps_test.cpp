/*
 * Opens each shipped map in an offline room and measures its layout with physics queries and
 * navigation paths. The fixture gathers the spawn points, and most tests start from their floor
 * positions: they probe for free space, for ground beneath, for walkable ways, for blocked sight
 * and for an outer fence. The others look at the bots, the items on the floor and the moving water
 * and lamps. Since the checks rest on distances, moving geometry in a map can fail a test without
 * any change of code.
 */
#include <fmt/format.h>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/bots/ai_manager.h"
#include "game/bots/cover_points.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_data.h"
#include "game/match/components/visual_effects.h"
#include "game/match/spawning/spawn_point.h"
#include "game/player/items/gun_pick_up.h"
#include "game/player/items/kits.h"
#include "tests/game/offline_room.h"

namespace {

namespace NavMesh = engine::NavMesh;
namespace Physics = engine::Physics;
using engine::Axis::Up;

// Rounds to one decimal, for failure messages only.
std::string Text(const Vector3& point) {
    return fmt::format("[{:.1f}, {:.1f}, {:.1f}]", point.x, point.y, point.z);
}

/// The layout of each map that the game ships.
class Maps : public OfflineRoomTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        kx_RealtimeNetwork::Ensure();
        EnterRoom();
        Open(GetParam());
        spawns = engine::FindAll<kx_SpawnPoint>();
        // Without spawn points the loops over them would pass without checking anything; a fatal
        // failure here keeps the test body from running.
        ASSERT_FALSE(spawns.empty());
    }

    // The floor is the position of the spawn point's parent, so each point has to sit under an
    // object placed on the ground.
    static Vector3 Floor(const kx_SpawnPoint& spawn) { return spawn.Self().Parent()->Position(); }

    /// The middle of a spawn area and eight places on its rim.
    static std::vector<Vector3> Places(const kx_SpawnPoint& spawn) {
        std::vector<Vector3> places{Floor(spawn)};
        // Yaw runs through 0, 45 and so on to 315, and each turn is applied to a vector as long as
        // SpawnSpace.
        for (float yaw = 0; yaw < 360; yaw += 45) {
            places.push_back(Floor(spawn) + engine::Euler(0, yaw, 0) * Vector3(0, 0, spawn.SpawnSpace));
        }
        return places;
    }

    // Snaps the goal to the navigation mesh within the given distance, then asks for a path from
    // each spawn. A partial path, which stops short of the goal, counts as no way. As the spawns
    // are passed in as goals too, they are all checked against each other.
    testing::AssertionResult CanWalkTo(const Vector3& goal, float within) const {
        const auto onMesh = NavMesh::SamplePosition(goal, within);
        if (!onMesh) return testing::AssertionFailure() << Text(goal) << " is off the navigation mesh";
        for (const auto& spawn : spawns) {
            if (NavMesh::CalculatePath(Floor(*spawn), *onMesh).status != engine::PathStatus::Complete) {
                return testing::AssertionFailure() << "no way from " << Text(Floor(*spawn)) << " to " << Text(goal);
            }
        }
        return testing::AssertionSuccess();
    }

    List<Ref<kx_SpawnPoint>> spawns;
};

TEST_P(Maps, SpawnAreasAreFreeAndJoinedToEachOtherAndToTheObjectives) {
    std::map<Team, int> counts;
    for (const auto& spawn : spawns) {
        ++counts[spawn->m_Team];
        EXPECT_TRUE(CanWalkTo(Floor(*spawn), 0.4f));
        for (const Vector3& place : Places(*spawn)) {
            // With its radius of 0.4 the capsule spans 0.1 to 2.0 above the floor: room for a
            // standing body, yet clear of the ground, which would otherwise count as an obstacle.
            EXPECT_TRUE(Physics::OverlapCapsule(place + Up * 0.5f, place + Up * 1.6f, 0.4f).empty()) << Text(place);
            // Starts 1.0 above the place and reaches 1.3 down, so the ground may lie at most 0.3
            // below it.
            EXPECT_TRUE(Physics::Raycast(place + Up, -Up, 1.3f)) << Text(place);
        }
    }
    // Indexing the map gives 0 for a team that was never counted, so a missing team fails the
    // check like one with too few areas.
    for (Team team : {Team::Team1, Team::Team2, Team::All}) EXPECT_GE(counts[team], 6);

    // Objectives that are switched off are included. They are found through their components, by
    // the name of the object that carries them.
    const auto everything = engine::FindAll<engine::Component>(engine::Inactive::Include);
    for (const char* name :
         {"Team1Base", "Team2Base", "PointA", "PointB", "PointC", "BombZoneA", "BombZoneB", "BombStart"}) {
        const auto part = std::ranges::find(everything, name, [](const auto& part) { return part->Self().Name(); });
        ASSERT_NE(part, everything.end()) << name;
        EXPECT_TRUE(CanWalkTo((*part)->Self().Position(), 0.4f)) << name;
    }
}

TEST_P(Maps, CarriesTheBotsAndTheGroundThatTheyWalk) {
    EXPECT_TRUE(kx_AIMananger::Instance());
    EXPECT_TRUE(engine::Singleton<kx_AICovertPointManager>());
    EXPECT_FALSE(engine::FindAll<engine::NavMeshSurface>().empty());
}

TEST_P(Maps, OffersKitsAndWeaponsOnTheFloorClearOfWalls) {
    std::vector<Vector3> items;
    for (const auto& kit : engine::FindAll<Kit>()) items.push_back(kit->Self().Position());
    for (const auto& gun : engine::FindAll<kx_GunPickUp>()) items.push_back(gun->Self().Position());
    EXPECT_GE(engine::FindAll<kx_MedicalKit>().size(), 2u);
    EXPECT_GE(engine::FindAll<kx_GunPickUp>().size(), 2u);
    for (const Vector3& item : items) {
        // Starting 0.5 above the item with a reach of 0.7, the ray allows a gap of at most 0.2
        // between item and floor.
        EXPECT_TRUE(Physics::Raycast(item + Up * 0.5f, -Up, 0.7f)) << Text(item);
        // Covers 0.15 to 1.75 above the item. Colliders that belong to a pick-up or a kit are
        // allowed, since the item would otherwise obstruct itself.
        for (const auto& solid : Physics::OverlapCapsule(item + Up * 0.5f, item + Up * 1.4f, 0.35f)) {
            const bool itsOwn = solid->GetComponentInParent<kx_GunPickUp>() || solid->GetComponentInParent<Kit>();
            EXPECT_TRUE(itsOwn) << Text(item) << " is in " << solid->Self().Name();
        }
    }
}

TEST_P(Maps, TheTeamsCannotSeeEachOtherFromTheirSpawns) {
    std::map<Team, std::vector<Vector3>> eyes;
    for (const auto& spawn : spawns) {
        for (const Vector3& place : Places(*spawn)) eyes[spawn->m_Team].push_back(place + Up * 1.7f);
    }
    for (const Vector3& one : eyes[Team::Team1]) {
        for (const Vector3& other : eyes[Team::Team2]) {
            // True means that something blocks the line. With nine places for each area, six areas
            // a side already make 54 by 54, or 2916 lines, so the first open one ends the test
            // instead of flooding the output.
            ASSERT_TRUE(Physics::Linecast(one, other)) << Text(one) << " sees " << Text(other);
        }
    }
}

TEST_P(Maps, IsFencedAllRoundFarAboveTheHighestJump) {
    for (const auto& spawn : spawns) {
        // Looks outward every two degrees at three heights, 540 rays for each spawn, and each must
        // hit something within 100 units.
        for (float yaw = 0; yaw < 360; yaw += 2) {
            for (float height : {1.0f, 6.0f, 18.0f}) {
                const Vector3 from = Floor(*spawn) + Up * height;
                ASSERT_TRUE(Physics::Raycast(from, engine::Euler(0, yaw, 0) * engine::Axis::Forward, 100))
                    << "from " << Text(from) << " at " << yaw << " degrees";
            }
        }
    }
}

TEST_P(Maps, ItsWaterFlowsOnItsOwnAndItsLampsPulse) {
    const auto water = engine::FindAll<kx_MaterialOffset>();
    ASSERT_FALSE(water.empty());
    const auto shared = engine::LoadAsset<engine::Material>("common/water");
    // A copy taken before any frame runs, to prove at the end that the shared asset was not moved.
    const Vector2 sharedOffset = shared->offset;
    std::vector<Vector2> offsets;
    std::vector<Color> glows;
    // Gives each surface a frame to take a material of its own, so the offsets recorded next
    // belong to that material.
    Step();
    for (const auto& surface : water)
        offsets.push_back(surface->GetComponent<engine::MeshRenderer>()->SharedMaterial()->offset);
    const auto lamps = engine::FindAll<Emission_Controller>();
    for (const auto& lamp : lamps) glows.push_back(lamp->_renderer->emission);
    Wait(0.5);
    for (size_t at = 0; at < water.size(); ++at) {
        const auto renderer = water[at]->GetComponent<engine::MeshRenderer>();
        EXPECT_NE(renderer->SharedMaterial(), shared) << water[at]->Self().Name() << " moves alone";
        EXPECT_NE(renderer->SharedMaterial()->offset, offsets[at]) << water[at]->Self().Name();
    }
    EXPECT_EQ(shared->offset, sharedOffset) << "the shared water stays where it was";
    for (size_t at = 0; at < lamps.size(); ++at) {
        // Lamps that do not pulse keep a steady glow and are left out.
        if (lamps[at]->pulse) {
            EXPECT_NE(lamps[at]->_renderer->emission, glows[at]) << lamps[at]->Self().Name();
        }
    }
}

// Every TEST_P above runs once for each scene named here, so a further map is covered by adding
// its name.
INSTANTIATE_TEST_SUITE_P(Shipped, Maps, testing::Values("Map_v3", "Map_Depot"));

}  // namespace
