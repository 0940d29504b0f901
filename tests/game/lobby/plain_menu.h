#pragma once

#include "online/accounts/keystile_data_base.h"
#include "tests/game/offline_room.h"

/// The plain menu for "Alpha", without the login scene first. Its rooms are offline ones; with `offlineMenu` false
/// the menu treats them as it does the server's, so that a room's waiting room is shown.
class PlainMenuTest : public OfflineRoomTest {
protected:
    void OpenPlainMenu(bool offlineMenu = true) {
        online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
        kx_GameData::Instance()->offlineMode = offlineMenu;
        online::Network::SetNickName("Alpha");
        online::Network::SetOfflineMode(true);
        Open("PlainMenu");
    }
};
