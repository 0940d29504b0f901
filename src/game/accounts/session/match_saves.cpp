/*
 * Reads the local player's match results from the network properties and passes them to the
 * session, saving statistics and play time separately; without a session it does nothing.
 */
#include "game/accounts/session/match_saves.h"

#include "game/accounts/session/data_base.h"
#include "game/ground/network/extensions.h"
#include "online/realtime/network.h"

void SaveMatchToAccount(int score) {
    const auto session = kx_DataBase::Instance();
    if (!session) return;
    const online::Player player = online::Network::LocalPlayer();
    session->SaveData(score, kx_Extensions::GetKills(player), kx_Extensions::GetDeaths(player));
    session->StopAndSaveTime();
}

void SaveMatchToAccount() {
    SaveMatchToAccount(kx_Extensions::GetPlayerScore(online::Network::LocalPlayer()));
}
