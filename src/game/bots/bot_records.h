#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"

/// A bot's line on the scoreboard. Its name is its key everywhere.
struct BotsStats {
    static void Describe(engine::Type<BotsStats>& type);
    bool operator==(const BotsStats&) const = default;

    std::string Name;
    int Kills = 0, Deaths = 0, Score = 0;
    ::Team Team = ::Team::None;
    /// Of the bot's current body.
    int ViewID = 0;
};

/// One place of a team. A player may take it from a bot; a bot needs it empty.
struct PlayersSlots {
    static void Describe(engine::Type<PlayersSlots>& type);
    bool operator==(const PlayersSlots&) const = default;
    bool IsEmpty() const { return Player.empty() && Bot.empty(); }

    std::string Player, Bot;
};

/// The texts in which the master sends records and places. Readers skip what is malformed.
namespace BotTexts {

/// Hides the separators "," "|" and "&" in a name.
std::string Escape(std::string_view name);
std::string Unescape(std::string_view text);
/// None for anything but the number of a team.
std::optional<Team> ReadTeam(std::string_view text);

std::string WriteRecords(const List<BotsStats>& records);
List<BotsStats> ReadRecords(std::string_view text);
std::string WriteSlots(const List<PlayersSlots>& slots);
/// Fills the places that `slots` has, and no more.
void ReadSlots(std::string_view text, List<PlayersSlots>& slots);

}  // namespace BotTexts
