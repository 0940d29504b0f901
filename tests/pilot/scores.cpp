/*
 * Registers a "scores" handler that reads the network layer and the bot manager when asked and
 * answers with three written-out parts: teams, players and bots.
 */
#include "game/bots/ai_manager.h"
#include "game/ground/network/extensions.h"
#include "online/realtime/network.h"
#include "tests/pilot/pilot.h"

namespace pilot {
namespace {

using online::Network;

/// Both teams' scores and each player's and bot's kills, deaths and score, as this client knows them.
Answer Scores(const Node&) {
    std::map<std::string, std::vector<int>> players, bots;
    for (const online::Player& player : Network::PlayerList()) {
        // Rows are keyed by nickname, so of two players who share one the later in the list wins.
        players[player.NickName()] = {kx_Extensions::GetKills(player), kx_Extensions::GetDeaths(player),
                                      kx_Extensions::GetPlayerScore(player)};
    }
    // Without a manager the bots part is still sent, just empty.
    if (const Ref<kx_AIMananger> manager = kx_AIMananger::Instance()) {
        for (const BotsStats& bot : manager->BotsStatistics) {
            // Bot rows end with a fourth number, the team, which player rows lack.
            bots[bot.Name] = {bot.Kills, bot.Deaths, bot.Score, static_cast<int>(bot.Team)};
        }
    }
    const std::vector teams = {kx_Extensions::GetRoomScore(Network::CurrentRoom(), Team::Team1),
                               kx_Extensions::GetRoomScore(Network::CurrentRoom(), Team::Team2)};
    return {{"teams", engine::Write(teams)}, {"players", engine::Write(players)}, {"bots", engine::Write(bots)}};
}

const bool registered = Register("scores", Scores);

}  // namespace
}  // namespace pilot
