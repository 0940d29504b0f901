/*
 * Turns scoreboard records and team places into flat text and back. Each entry ends in "|" and its
 * fields are parted by ",", so names are escaped before they are joined and unescaped only after
 * the text is split.
 */
#include "game/bots/bot_records.h"

#include <ranges>

void BotsStats::Describe(engine::Type<BotsStats>& type) {
    type.Field("Name", &BotsStats::Name)
        .Field("Kills", &BotsStats::Kills)
        .Field("Deaths", &BotsStats::Deaths)
        .Field("Score", &BotsStats::Score)
        .Field("Team", &BotsStats::Team)
        .Field("ViewID", &BotsStats::ViewID);
}

void PlayersSlots::Describe(engine::Type<PlayersSlots>& type) {
    type.Field("Player", &PlayersSlots::Player).Field("Bot", &PlayersSlots::Bot);
}

namespace BotTexts {
namespace {

/// The escape character itself comes first.
constexpr std::pair<std::string_view, std::string_view> Escapes[] = {
    {"%", "%25"}, {",", "%2C"}, {"|", "%7C"}, {"&", "%26"}};

// Takes the fields in the order WriteRecords puts them. One bad field drops the whole record,
// never just a part of it.
std::optional<BotsStats> ReadRecord(std::string_view text) {
    constexpr int FieldCount = 6;
    const List<std::string> fields = engine::Split(text, ',');
    if (fields.Count() != FieldCount || fields[0].empty()) return std::nullopt;
    const auto kills = engine::ParseInt(fields[1]), deaths = engine::ParseInt(fields[2]);
    const auto score = engine::ParseInt(fields[3]), view = engine::ParseInt(fields[5]);
    const auto team = ReadTeam(fields[4]);
    if (!kills || !deaths || !score || !team || !view) return std::nullopt;
    return BotsStats{Unescape(fields[0]), *kills, *deaths, *score, *team, *view};
}

}  // namespace

// "A,B" becomes "A%2CB", and a name that already holds "%2C" becomes "%252C", so the two stay
// apart.
std::string Escape(std::string_view name) {
    std::string text(name);
    for (const auto& [plain, hidden] : Escapes) text = engine::Replace(text, plain, hidden);
    return text;
}

// Goes backwards so that "%" is restored last. Restored first, "%252C" would turn into "%2C" and
// then wrongly into a comma.
std::string Unescape(std::string_view text) {
    std::string name(text);
    for (const auto& [plain, hidden] : Escapes | std::views::reverse) name = engine::Replace(name, hidden, plain);
    return name;
}

std::optional<Team> ReadTeam(std::string_view text) {
    const std::optional<int> number = engine::ParseInt(text);
    // The cast accepts any number, so the trip through the name is what refuses one that is no
    // team.
    return number ? engine::ParseEnum<Team>(engine::EnumName(static_cast<Team>(*number))) : std::nullopt;
}

std::string WriteRecords(const List<BotsStats>& records) {
    std::string text;
    for (const BotsStats& bot : records) {
        text += engine::Format("{0},{1},{2},{3},{4},{5}|", Escape(bot.Name), bot.Kills, bot.Deaths, bot.Score,
                               static_cast<int>(bot.Team), bot.ViewID);
    }
    return text;
}

List<BotsStats> ReadRecords(std::string_view text) {
    List<BotsStats> records;
    for (const std::string& piece : engine::Split(text, '|')) {
        // The closing "|" can leave an empty last piece, which ReadRecord refuses.
        if (const auto record = ReadRecord(piece)) records.Add(*record);
    }
    return records;
}

std::string WriteSlots(const List<PlayersSlots>& slots) {
    std::string text;
    for (const PlayersSlots& slot : slots) text += engine::Format("{0},{1}|", Escape(slot.Player), Escape(slot.Bot));
    return text;
}

// Places are matched by position. A malformed piece leaves its place unchanged without shifting
// the later ones, and places beyond the end of the text keep their names. An empty place travels
// as ",".
void ReadSlots(std::string_view text, List<PlayersSlots>& slots) {
    const List<std::string> pieces = engine::Split(text, '|');
    for (int index = 0; pieces.HasIndex(index) && slots.HasIndex(index); ++index) {
        const List<std::string> names = engine::Split(pieces[index], ',');
        if (names.Count() == 2) slots[index] = {Unescape(names[0]), Unescape(names[1])};
    }
}

}  // namespace BotTexts
