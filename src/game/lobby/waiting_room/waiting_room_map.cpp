/*
 * Finds the room's map on this device and loads it. MoveToMap puts up the overlay for an online
 * game and then calls LoadMap, which checks the map first and loads it either in one call or
 * through LoadMapAsync with progress shown. A missing map takes the player out of the room
 * instead.
 */
#include "game/ground/localization/localization.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/settings/level_details.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_join.h"
#include "game/lobby/waiting_room/waiting_room.h"
#include "game/lobby/waiting_room/waiting_room_ui.h"

using online::Network;

namespace {

constexpr float OverlaySeconds = 2.0f, LoadedProgress = 0.9f;

}  // namespace

// Of two shared levels with one name, the room's package decides.
const kx_GameData::SceneInfo* WaitingRoom::FindRoomMap() const {
    const wire::Table& room = Network::CurrentRoom().Properties();
    const std::string map = room.Get(RoomKeys::Scene, "");
    const kx_GameData::SceneInfo* found = nullptr;
    if (PlaysSharedLevels()) {
        found = InstalledLevels::Find(map, RoomJoin::PackageOf(room));
    } else {
        found = kx_GameData::Instance()->AllScenes.Find([&](const auto& scene) { return scene.RealSceneName == map; });
    }
    // A shared level has no scene of its own name: it runs inside the CustomLevel scene, so that
    // is the one which must exist.
    if (!found || !engine::SceneExists(found->CustomLevel ? SceneNames::CustomLevel : found->RealSceneName)) {
        return nullptr;
    }
    return found;
}

bool WaitingRoom::CheckMap() {
    if (FindRoomMap()) return true;
    Log::Warning("The room's map {} is not on this device",
                 Network::CurrentRoom().Properties().Get(RoomKeys::Scene, ""));
    // Undoes what the callers did before the load: the move flag and the stopped message queue.
    movingToMap_ = false;
    Network::SetMessageQueueRunning(true);
    Network::LeaveRoom();
    Menu()->ShowJoinFailure(kx_Localization::Instance()->GetText("unknownmap"));
    return false;
}

Routine WaitingRoom::MoveToMap() {
    // Sets the flag and reads its old value in one step, so a second call leaves here.
    if (std::exchange(movingToMap_, true)) co_return;
    if (!OfflineState::Game()) {
        Screen()->LoadingMapUI->SetActive(true);
        co_await engine::Seconds(OverlaySeconds);
        co_await BeforeLoad();
    }
    LoadMap();
}

void WaitingRoom::LoadMap() {
    if (!CheckMap()) return;
    if (LoadsInBackground()) {
        StartRoutine(LoadMapAsync());
    } else {
        kx_UtilityHelper::LoadLevel(Network::CurrentRoom().Properties().Get(RoomKeys::Scene, ""));
    }
}

Routine WaitingRoom::LoadMapAsync() {
    // Needs the CheckMap that LoadMap has just made, as a null result would be dereferenced. The
    // entry is copied because it is used across many frames.
    const kx_GameData::SceneInfo map = *FindRoomMap();
    std::string scene = map.RealSceneName;
    if (map.CustomLevel) {
        const auto details = LevelDetails::Instance();
        // Must be filled in before the load starts, since the scene's name alone does not tell
        // which level is meant.
        details->LevelName = map.RealSceneName;
        details->ModPath = map.ModPath;
        scene = SceneNames::CustomLevel;
    }
    const auto load = kx_UtilityHelper::LoadLevelAsync(scene);
    const Ref<WaitingRoomMenu> menu = Menu();
    menu->ShowLoadingScreen(engine::Format(LocalizedText("loadingmap"), map.ShowName));
    while (!load->isDone) {
        // Progress is scaled so that 0.9 reads as 100: 0.45 shows 50%, and anything above 0.9 is
        // clamped to 100%.
        const float shown = engine::Clamp01(load->progress / LoadedProgress) * 100.0f;
        menu->SetLoadingScreenText("Loading " + map.ShowName + "... " + engine::ToString(shown) + "%");
        co_await engine::NextFrame();
    }
}
