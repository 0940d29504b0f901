/*
 * Derives rooms, labels and names from the game data asset and an account's metadata, keeping no
 * state of its own; OfficialRoomName expects a room whose mapName is already filled in.
 */
#include "game/lobby/rooms/room_recipes.h"

#include "game/ground/localization/shown_names.h"

namespace RoomRecipes {
namespace {

constexpr int PublicNameLetters = 2;

}  // namespace

List<kx_GameData::GameModesEnabled> EnabledModes() {
    List<kx_GameData::GameModesEnabled> modes;
    for (const auto& mode : kx_GameData::Instance()->gameModes) {
        if (mode.isEnabled) modes.Add(mode);
    }
    return modes;
}

std::string GoalFullName(int goal, const std::string& goalName) {
    const std::string shown = ShownContentName(goalName);
    return goal <= 0 ? shown : engine::Format("{0} {1}", goal, shown);
}

bool TakesBots(GameMode mode) {
    return mode == GameMode::TDM || mode == GameMode::FFA;
}

std::string PublicRoomName(std::string_view nickName, int number) {
    // The nickname "Anna" with the number 42 gives "[PUBLIC] An42".
    return engine::Format("[PUBLIC] {0}{1}", engine::Substring(nickName, 0, PublicNameLetters), number);
}

RoomProperties OfficialRoom(const kx_UserMetaData::RawData& meta, int maxPing) {
    const auto* map = kx_GameData::Instance()->AllScenes.Find(
        [&](const kx_GameData::SceneInfo& scene) { return scene.RealSceneName == meta.MapName; });
    RoomProperties room;
    room.time = meta.RoomTime;
    // Text that names no GameMode falls back to TDM.
    room.gameMode = engine::ParseEnum<GameMode>(meta.GameMode).value_or(GameMode::TDM);
    room.sceneName = meta.MapName;
    // When no scene matches, sceneName still holds the account's MapName while mapName is empty,
    // so OfficialRoomName ends right after "24/7 ".
    room.mapName = map ? map->ShowName : "";
    room.roundStyle = RoundStyle::Rounds;
    room.autoTeamSelection = true;
    room.goal = meta.GameGoal;
    room.maxPing = maxPing;
    room.withBots = true;
    // Just the value 1 turns autofire on; another number leaves it off.
    room.autofire = meta.Autofire == 1;
    room.serverMode = true;
    room.maxPlayers = meta.MaxPlayers;
    return room;
}

std::string OfficialRoomName(const RoomProperties& room) {
    return "[Official] 24/7 " + room.mapName;
}

}  // namespace RoomRecipes
