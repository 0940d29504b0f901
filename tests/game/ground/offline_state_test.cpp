#include "game/ground/settings/offline_state.h"

#include "game/ground/settings/game_data.h"
#include "online/accounts/keystile_data_base.h"
#include "online/realtime/network.h"
#include "tests/support/world_test.h"

namespace {

using online::Network;

using OfflineMenus = support::WorldTest;

// Whatever mode the client was left in, each menu puts it in the mode of the settings; offline play without the
// service sets both settings, and a return to the service clears both.
TEST_F(OfflineMenus, EveryMenuPutsTheClientInTheModeOfTheSettings) {
    online::kx_KeystileDataBase::Instance()->ForceLoginScene = false;
    for (const char* menu : {"MainMenu", "OfflineMainMenu", "PlainMenu"}) {
        for (const bool offline : {true, false}) {
            Network::SetOfflineMode(!offline);
            OfflineState::PlayWithoutService(offline);
            Open(menu);
            EXPECT_EQ(Network::OfflineMode(), offline) << menu;
            EXPECT_EQ(OfflineState::Game(), offline) << menu;
            EXPECT_EQ(kx_GameData::Instance()->GlobalOffline, offline) << menu;
        }
    }
}

}  // namespace
