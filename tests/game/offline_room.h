#pragma once

#include "game/ground/network/extensions.h"
#include "tests/support/world_test.h"

/// A World in which the player "Alpha" can open a room without a server. The room logic runs in this process in place
/// of the service, while the game's own settings stay online, so the room plays under the online rules. An offline
/// game is made as the game makes one: `offlineMode` first, then `OfflineState::SwitchClient`.
class OfflineRoomTest : public support::WorldTest {
protected:
    static void EnterRoom(const RoomProperties& room = {}) {
        online::Network::SetNickName("Alpha");
        online::Network::SetOfflineMode(true);
        online::Network::CreateRoom("room", room.ToRoomOptions());
    }
};
