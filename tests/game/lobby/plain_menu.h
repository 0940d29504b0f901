#pragma once

#include "online/accounts/keystile_data_base.h"
#include "tests/game/offline_room.h"

/// The plain menu for "Alpha", without the login scene first. With `offlineMenu` it is an offline game's menu, which
/// puts the client offline itself; without, it is an online menu whose rooms the test opens in this process
/// (`EnterRoom`), so that a room's waiting room is shown.
class PlainMenuTest : public OfflineRoomTest {
protected:
    void OpenPlainMenu(bool offlineMenu = true) {
        online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
        kx_GameData::Instance()->offlineMode = offlineMenu;
        online::Network::SetNickName("Alpha");
        Open("PlainMenu");
    }
};
