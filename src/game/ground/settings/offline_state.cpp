/*
 * Reads and writes the offline flags on the settings asset; changing them leaves the realtime
 * client alone until SwitchClient is called.
 */
#include "game/ground/settings/offline_state.h"

#include "game/ground/settings/game_data.h"
#include "online/realtime/network.h"

bool OfflineState::Game() {
    return kx_GameData::Instance()->offlineMode;
}

void OfflineState::PlayWithoutService(bool without) {
    const auto data = kx_GameData::Instance();
    data->offlineMode = data->GlobalOffline = without;
}

void OfflineState::SwitchClient() {
    online::Network::SetOfflineMode(Game());
}
