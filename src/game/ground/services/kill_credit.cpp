/*
 * Credits one kill: the feed line goes out first, then either the bots' records or the local
 * player's properties and match take the kill. Where no feed or no bot records exist, that part is
 * skipped.
 */
#include "game/ground/services/kill_credit.h"

#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/kill_lines.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "online/realtime/network.h"

using online::Network;

namespace {

// Needs a running match, since `match` is used unchecked. Kill and score are posted separately;
// with rewards of 100 and 50, a head shot posts 1 kill and 150 points.
void CreditLocalPlayer(const KillCredit& kill) {
    const auto match = kx_MatchServices::Instance();
    const auto& rewards = kx_GameData::Instance()->ScoreReward;
    kx_Extensions::PostKill(Network::LocalPlayer(), 1);
    if (kill.HeadShot) match->CountHeadshot();
    kx_Extensions::PostScore(Network::LocalPlayer(),
                             rewards.ScorePerKill + (kill.HeadShot ? rewards.ScorePerHeadShot : 0));
    kx_EventHandler::FireLocalKillEvent(
        {.Killer = kill.Killer, .Killed = kill.Killed, .KillMethod = kill.KillMethod, .byHeadShot = kill.HeadShot});
    match->OnLocalPlayerKill();
}

}  // namespace

void CreditKill(const KillCredit& kill) {
    // Tests whether an id is present, not its value, so id 0 and the negative ids of custom icons
    // are posted too.
    if (kill.FeedGunID) {
        if (const auto lines = kx_KillLines::Instance())
            lines->SendKillMessageEvent(kill.Killer, kill.Killed, *kill.FeedGunID, kill.KillerTeam, kill.HeadShot);
    }
    if (!kill.ByBot) return CreditLocalPlayer(kill);
    if (const auto bots = kx_BotRecords::Instance()) bots->SetBotKill(kill.Killer, kill.HeadShot);
}

Ref<kx_BotRecords> kx_BotRecords::Instance() {
    return engine::Singleton<kx_BotRecords>();
}
