#pragma once

#include <optional>
#include <string>

#include "game/ground/enums.h"
#include "game/prelude.h"

/// A kill, as the one machine that credits it knows it.
struct KillCredit {
    std::string Killer;
    Team KillerTeam = Team::None;
    /// The killer is a bot, whose record the bots keep; otherwise he is the local player.
    bool ByBot = false;
    std::string Killed;
    /// The kill feed's id of the weapon. Without one no kill line is posted.
    std::optional<int> FeedGunID;
    /// The weapon as the local player's kill pop-up names it.
    std::string KillMethod;
    bool HeadShot = false;
};

/// Credits a kill, for every kind of killer and victim: posts the kill line, and gives the killer the kill and its
/// score, with the head-shot bonus for a head shot. The local player's kill also counts his head shot, raises the
/// local-kill event and tells the mode; a bot's goes to its record.
void CreditKill(const KillCredit& kill);

/// The bots' records, which take a bot's kills. The bot manager implements it; `Instance()` reads as none in a match
/// without one.
class kx_BotRecords {
public:
    virtual ~kx_BotRecords() = default;
    static Ref<kx_BotRecords> Instance();

    /// Counts a kill of that bot, with its score, on every machine.
    virtual void SetBotKill(const std::string& killer, bool headShot) = 0;
};
