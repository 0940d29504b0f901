#pragma once

#include "game/ground/network/extensions.h"
#include "tests/support/world_test.h"

/// A World in which the player "Alpha" can open an offline room.
class OfflineRoomTest : public support::WorldTest {
protected:
    static void EnterRoom(const RoomProperties& room = {}) {
        online::Network::SetNickName("Alpha");
        online::Network::SetOfflineMode(true);
        online::Network::CreateRoom("room", room.ToRoomOptions());
    }
};
