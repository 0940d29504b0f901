#include "game/core/network/extensions.h"
#include "online/realtime/network.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using online::Network;

/// Both teams' scores and each player's kills, deaths and score, as this client knows them.
Answer Scores(const Node&) {
    std::map<std::string, std::vector<int>> players;
    for (const online::Player& player : Network::PlayerList()) {
        players[player.NickName()] = {kx_Extensions::GetKills(player), kx_Extensions::GetDeaths(player),
                                      kx_Extensions::GetPlayerScore(player)};
    }
    const std::vector teams = {kx_Extensions::GetRoomScore(Network::CurrentRoom(), Team::Team1),
                               kx_Extensions::GetRoomScore(Network::CurrentRoom(), Team::Team2)};
    return {{"teams", engine::Write(teams)}, {"players", engine::Write(players)}};
}

const bool registered = Register("scores", Scores);

}  // namespace
}  // namespace pilot
