#pragma once

#include "engine/input/input_queue.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/settings/game_settings.h"
#include "game/match/manager/game_manager.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "tests/support/world_test.h"

/// The local player alone on the obstacle course, in a room without a network but under the online rules: the room
/// logic runs in this process in place of the service while the game's settings stay online.
class LocalPlayerTest : public support::WorldTest {
protected:
    using KeyCode = engine::KeyCode;
    using Rule = PropertiesKeys::EditorGameSettings;

    ~LocalPlayerTest() override { GameSettings::Settings.clear(); }

    static void DefineRule(Rule rule, float value) {
        GameSettings::Settings[rule] = std::make_shared<SettingsValue>(SettingsValue{.DefaultFloat = value});
    }

    /// Returns once he may move and may be hurt.
    void Play() {
        kx_GameData::Instance()->useCountDownOnStart = false;
        kx_GameData::Instance()->SpawnProtectedTime = 0;
        kx_RealtimeNetwork::Ensure();
        online::Network::SetNickName("Alpha");
        online::Network::SetOfflineMode(true);
        online::Network::CreateRoom("Room", RoomProperties().ToRoomOptions());
        kx_Extensions::SetPlayerTeam(online::Network::LocalPlayer(), Team::Team1);
        Open("ObstacleCourse");
        ASSERT_TRUE(WaitUntil([] { return kx_PlayerReferences::LocalPlayer() && Controller().isControlable; }));
        Wait(1.0);
    }

    static kx_FirstPersonController& Controller() { return *kx_PlayerReferences::LocalPlayer()->firstPersonController; }
    static kx_PlayerHealthManager& Health() { return *kx_PlayerReferences::LocalPlayer()->playerHealthManager; }
    static Vector3 Position() { return Controller().Self().Position(); }
    static void Hold(KeyCode key, bool down = true) { engine::InputQueue::Key(key, down); }

    void Tap(KeyCode key) {
        Hold(key);
        Hold(key, false);
        Step(3);
    }
    /// Puts his feet there, facing +z.
    void Place(const Vector3& feet) {
        Controller().Self().SetPose(feet + Vector3(0.0f, 1.02f, 0.0f), Quaternion());
        Step(3);
    }
    bool WaitForLanding() {
        return WaitUntil([] { return Controller().isGrounded(); });
    }
};
