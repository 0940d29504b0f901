/*
 * Describes a room from the first entry of the game data's scene list, puts the local player in a
 * team and only then asks the network to create the room.
 */
#include "bench/bot_match.h"

#include "game/ground/network/extensions.h"
#include "game/ground/network/room_properties.h"
#include "game/ground/settings/game_data.h"

namespace bench {

std::string CreateBotMatch(int places) {
    using online::Network;
    const auto data = kx_GameData::Instance();
    RoomProperties room;
    room.sceneName = data->AllScenes[0].RealSceneName;
    room.mapName = data->AllScenes[0].ShowName;
    room.withBots = true;
    room.maxPlayers = places;
    room.gameMode = GameMode::TDM;
    // Without a time limit and with so high a goal, the match should outlast the measurement.
    room.time = RoomProperties::UnlimitedTime;
    room.goal = 100000;
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), Team::Team1);
    Network::CreateRoom("Bench", room.ToRoomOptions());
    return room.sceneName;
}

}  // namespace bench
