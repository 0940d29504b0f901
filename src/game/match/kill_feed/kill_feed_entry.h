#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

NAMED_ENUM(KillFeedMessageType, WeaponKillEvent, TeamHighlightMessage, Message);
/// Whether the local player's kills pop up one after the other or pile up in a list.
NAMED_ENUM(LocalKillDisplay, Individual, Multiple);

/// One received line of the kill feed.
struct KillFeed {
    std::string Killer = {};
    std::string Killed = {};
    std::string Message = {};
    bool HeadShot = false;
    /// A weapon's id, or minus the index of a custom icon.
    int GunID = 0;
    Team KillerTeam = Team::None;
    KillFeedMessageType messageType = KillFeedMessageType::Message;
};
