/*
 * Runs the camera's helpers in a small world: the ray that tells listeners when their object comes
 * into view or leaves it, the kill camera, and the shaker. The fixture spawns a kx_UpdateManager
 * before anything else. The tests then step frames and read back the callbacks' flags, the
 * camera's position or its local offset.
 */
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/camera/camera_ray.h"
#include "game/player/camera/camera_shaker.h"
#include "game/player/camera/kill_cam.h"
#include "tests/support/world_test.h"

namespace {

class CameraRig : public support::WorldTest {
protected:
    CameraRig() { Spawn("components: {kx_UpdateManager: {}}"); }

    Ref<Object> Crate(float x, float z) {
        return Spawn(engine::Format("position: [{0}, 0, {1}]\ncomponents:\n  BoxCollider:\n    size: 0.4", x, z));
    }
};

TEST_F(CameraRig, LookingFromOneObjectToAnotherTellsBoth) {
    const auto ray = Spawn("components: {kx_CameraRay: {}}")->GetComponent<kx_CameraRay>();
    // The crate is 0.4 wide and centred at x 0.3, so its near side is at x 0.1. A thin ray
    // straight ahead from the origin would miss it.
    const Ref<Object> ahead = Crate(0.3f, 1.5f);
    const Ref<Object> beside = Crate(1.5f, 0.0f);
    bool seesAhead = false, seesBeside = false;
    const auto first = ray->AddTrigger(
        ahead->InstanceId(), [&](bool seen) { seesAhead = seen; }, 7);
    const auto second = ray->AddTrigger(
        beside->InstanceId(), [&](bool seen) { seesBeside = seen; }, 7);
    EXPECT_NE(first, second);
    // An id of 0 means that no trigger was added. It leaves nothing behind either: Checking turns
    // false below once the other two are removed.
    EXPECT_EQ(ray->AddTrigger(ahead->InstanceId(), nullptr, 9), 0);

    Step(6);
    EXPECT_TRUE(seesAhead) << "the box is wider than a ray";
    ray->Self().SetLocalEulerAngles({0, 90, 0});
    Step(5);
    EXPECT_FALSE(seesAhead);
    EXPECT_TRUE(seesBeside);
    // The crate is still straight ahead, but its near face moves from 1.3 to 2.3 away, which is
    // beyond the reach of the look.
    beside->SetPosition({2.5f, 0, 0});
    Step(5);
    EXPECT_FALSE(seesBeside);

    ray->RemoveTrigger(ahead->InstanceId(), first);
    EXPECT_TRUE(ray->Checking);
    ray->RemoveTrigger(beside->InstanceId(), second);
    EXPECT_FALSE(ray->Checking);
}

TEST_F(CameraRig, ADeathCameraThatWatchedTheBodyFollowsATeamMateWhenToldTo) {
    kx_GameData::Instance()->killCameraType = KillCameraType::ObserveDeath;
    const Ref<Object> body = Crate(0, 0);
    const Ref<Object> mate = Crate(10, 0);
    const auto camera = engine::Instantiate(engine::FindTemplate("player/kill_camera"))->GetComponent<kx_KillCam>();
    camera->PositionedAndLookAt(*body);
    Step(3);
    const Vector3 watching = camera->Self().Position();
    Step(30);
    EXPECT_EQ(camera->Self().Position(), watching) << "it stays where it was put";

    camera->SpectPlayer(mate);
    // The mate moves after SpectPlayer, so the camera has to follow him and cannot pass by going
    // to where he stood.
    mate->SetPosition({10, 0, 20});
    Step(3);
    EXPECT_LT(engine::Distance(camera->Self().Position(), mate->Position()), camera->distanceMax + 1.5f);
}

TEST_F(CameraRig, ADeathCameraKeepsOutOfTheHeadOfAKillerWhoStandsAgainstAWall) {
    const Ref<Object> killer = Crate(0, 0);
    // The wall fills z -0.6 to -0.4, so it begins 0.4 behind the killer's head. A camera merely
    // pulled in before the wall would be that close to the head, while the test asks for more than
    // 1.2.
    Spawn("position: [0, 1, -0.5]\ncomponents:\n  BoxCollider:\n    size: [6, 6, 0.2]");
    const auto camera = engine::Instantiate(engine::FindTemplate("player/kill_camera"), Vector3(0, 1, 6), {})
                            ->GetComponent<kx_KillCam>();
    Step(2);
    camera->SpectPlayer(killer);
    const Vector3 head = killer->Position() + Vector3(0, 1, 0);
    Step(30);
    EXPECT_GT(engine::Distance(camera->Self().Position(), head), 1.2f) << "the orbit behind him is walled off";
    EXPECT_LT(engine::Angle(camera->Self().Forward(), head - camera->Self().Position()), 1.0f) << "it looks at him";
}

TEST_F(CameraRig, AShakeMovesTheCameraAndDiesAway) {
    const Ref<Object> camera = Spawn("components: {kx_CameraShaker: {}}");
    const auto widestOffset = [&](int frames) {
        float widest = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // std::max keeps `widest` when the other value is NaN, because the comparison is
            // false. A broken offset would go unnoticed without this check.
            EXPECT_TRUE(engine::IsFinite(camera->LocalPosition()));
            widest = std::max(widest, engine::Length(camera->LocalPosition()));
        }
        return widest;
    };
    const auto preset = engine::LoadAsset<ShakerPresent>("shakes/explosion");
    kx_EventHandler::DoPlayerCameraShake(nullptr, "nothing");
    kx_EventHandler::DoPlayerCameraShake(preset, "blast");
    // The shake has to run out within these 60 frames, since the next five must read exactly zero.
    EXPECT_THAT(widestOffset(60), testing::AllOf(testing::Gt(0.02f), testing::Lt(0.3f)));
    EXPECT_EQ(widestOffset(5), 0.0f);

    // Without octaves there is no noise to add up. The offset has to stay at zero and finite.
    preset->octaves = 0;
    kx_EventHandler::DoPlayerCameraShake(preset, "blast");
    EXPECT_EQ(widestOffset(10), 0.0f);
}

}  // namespace
