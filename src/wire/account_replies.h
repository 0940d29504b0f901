#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The replies of the account scripts that carry records. A record is one line of fields separated by '|'; a list is
// records each ended by '\n'. Each layout is declared here once: the server writes it and the game reads it, so the
// two agree on every field's place. A layout is a struct of text fields with a static `Layout()` that gives the
// members in their order on the line; a slot without a member is written empty and never read. A layout whose line
// begins with a fixed word has a `kToken`, written as field 0 and checked on reading. Numbers stay text here: the
// readers decide how strictly to parse them.
namespace wire {

template <class Record>
using RecordField = std::string Record::*;

/// The answer to an init request: where the server sees the client, and the game version it expects.
struct InitReply {
    std::string address, gameVersion;

    static constexpr auto Layout() { return std::to_array({&InitReply::address, &InitReply::gameVersion}); }
};

/// The answer to a correct sign-in. The session key signs the account's later requests; the metadata is the JSON
/// that was saved under the key "meta", with no '|' or line break in it.
struct SignInReply {
    static constexpr std::string_view kToken = "success";

    std::string loginName, nick, kills, deaths, score, playTime, role, id, friends, coins, address;
    std::string sessionKey, email, meta;

    static constexpr auto Layout() {
        using S = SignInReply;
        return std::to_array<RecordField<S>>({&S::loginName, &S::nick, &S::kills, &S::deaths, &S::score, &S::playTime,
                                              &S::role, &S::id, &S::friends, &S::coins, &S::address, nullptr, nullptr,
                                              nullptr, &S::sessionKey, &S::email, &S::meta});
    }
};

/// One line of the ranking, best first.
struct RankingLine {
    /// The whole reply when there is no account.
    static constexpr std::string_view kNone = "009";

    std::string loginName, nick, kills, deaths, score, role;

    static constexpr auto Layout() {
        using S = RankingLine;
        return std::to_array({&S::loginName, &S::nick, &S::kills, &S::deaths, &S::score, &S::role});
    }
};

/// One banned account. The address is told only to a client that has it, and is empty for all others.
struct BanLine {
    /// The list follows this line; with no ban the whole reply is `kNone`.
    static constexpr std::string_view kHeader = "result", kNone = "empty";

    std::string loginName, reason, address, bannedBy;

    static constexpr auto Layout() {
        return std::to_array({&BanLine::loginName, &BanLine::reason, &BanLine::address, &BanLine::bannedBy});
    }
};

/// A staff member's look-up of one account.
struct AccountLookUp {
    static constexpr std::string_view kToken = "success";

    std::string loginName, kills, deaths, score, address, role, playTime, nick;

    static constexpr auto Layout() {
        using S = AccountLookUp;
        return std::to_array(
            {&S::loginName, &S::kills, &S::deaths, &S::score, &S::address, &S::role, &S::playTime, &S::nick});
    }
};

/// The server's figures: accounts, accounts seen lately, banned accounts, and seconds played by all.
struct ServerFigures {
    static constexpr std::string_view kToken = "info";

    std::string players, recentPlayers, bannedPlayers, playTime;

    static constexpr auto Layout() {
        using S = ServerFigures;
        return std::to_array({&S::players, &S::recentPlayers, &S::bannedPlayers, &S::playTime});
    }
};

/// One support ticket in the staff's list.
struct TicketLine {
    std::string title, message, reply, id, nick;

    static constexpr auto Layout() {
        using S = TicketLine;
        return std::to_array({&S::title, &S::message, &S::reply, &S::id, &S::nick});
    }
};

/// A player's own open ticket; the whole reply is `kNone` when he has none.
struct OwnTicket {
    static constexpr std::string_view kToken = "reply", kNone = "none";

    std::string message, reply, id;

    static constexpr auto Layout() { return std::to_array({&OwnTicket::message, &OwnTicket::reply, &OwnTicket::id}); }
};

/// The pieces of a line between '|', empty ones kept.
std::vector<std::string_view> SplitFields(std::string_view line);
/// The lines of a reply between '\n', empty ones kept.
std::vector<std::string_view> SplitLines(std::string_view reply);

template <class Record>
constexpr bool kHasToken = requires {
    Record::kToken;
};

/// The place of a member on the line, counting the token as 0.
template <class Record>
constexpr std::size_t PlaceOf(RecordField<Record> member) {
    const auto layout = Record::Layout();
    std::size_t place = 0;
    while (layout[place] != member) ++place;
    return place + (kHasToken<Record> ? 1 : 0);
}

/// How many fields the line has.
template <class Record>
constexpr std::size_t kFieldCount = Record::Layout().size() + (kHasToken<Record> ? 1 : 0);

/// One line, without its end.
template <class Record>
std::string WriteRecord(const Record& record) {
    std::string line;
    if constexpr (kHasToken<Record>) line.append(Record::kToken).push_back('|');
    for (const RecordField<Record> member : Record::Layout()) {
        if (member) line += record.*member;
        line += '|';
    }
    line.pop_back();
    return line;
}

/// Each record on its own line, ended by '\n'.
template <class Record>
std::string WriteRecords(const std::vector<Record>& records) {
    std::string lines;
    for (const Record& record : records) lines += WriteRecord(record) + '\n';
    return lines;
}

/// None for a line with fewer fields than the layout, or whose first field does not contain the token. Fields beyond
/// the layout's are ignored.
template <class Record>
std::optional<Record> ReadRecord(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields.size() < kFieldCount<Record>) return std::nullopt;
    std::size_t place = 0;
    if constexpr (kHasToken<Record>) {
        if (fields[place++].find(Record::kToken) == std::string_view::npos) return std::nullopt;
    }
    Record record;
    for (const RecordField<Record> member : Record::Layout()) {
        if (member) record.*member = fields[place];
        ++place;
    }
    return record;
}

/// The lines of a list that are records of this layout; any other line (a header, the empty end) is skipped.
template <class Record>
std::vector<Record> ReadRecords(std::string_view reply) {
    std::vector<Record> records;
    for (const std::string_view line : SplitLines(reply)) {
        if (auto record = ReadRecord<Record>(line)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace wire
