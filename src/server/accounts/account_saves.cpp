/*
 * Stores what a game sends about its own account, and lists the best scores. Save checks the
 * signature first, then lets the number in "typ" pick one update, each with its own reply word.
 * Ranking asks for no signature and only reads.
 */
#include <limits>

#include "server/accounts/account_service.h"

namespace server {
namespace {

// The numbers come in with the request, so the order matters: after PlayTime = 3, Nick is 4,
// Friends 5 and Coins 6.
enum SaveKind { Statistics = 1, PlayTime = 3, Nick, Friends, Coins, KeyedValue = 8 };

constexpr std::size_t kMaxFriendsBytes = 8192, kMaxKeyBytes = 64, kMaxValueBytes = 16384;
constexpr long long kMostValues = 32, kLongestRanking = 1000;
// More than a game runs between two saves of its play time.
constexpr long long kLongestPlayTimeSave = 7 * 24 * 60 * 60;

}  // namespace

std::string AccountService::Save(const AccountRequest& request) {
    const long long kind = request.Count("typ");
    // Held from the signature check to the write, so that the count of keyed values still holds
    // when the new one goes in.
    const auto lock = store_.Lock();
    // A coins save finds its account by id and is signed over that id; the other kinds use the
    // name for both.
    const Row account = kind == Coins ? Signer(request, store_.ById(request.Count("id")), request.Raw("id"))
                                      : Signer(request, store_.ByName(request.Raw("name")), request.Raw("name"));
    const long long id = account.Number("id");
    switch (kind) {
        case Statistics:
            store_.Change("UPDATE accounts SET kills = ?, deaths = ?, score = ? WHERE id = ?",
                          {request.Count("kills"), request.Count("deaths"), request.Count("score"), id});
            return "success";
        case PlayTime:
            Require(request.Count("playTime") <= kLongestPlayTimeSave);
            // Stops at the largest int: 2147483000 plus 1000 is stored as 2147483647.
            store_.Change("UPDATE accounts SET play_time = min(play_time + ?, ?) WHERE id = ?",
                          {request.Count("playTime"), std::numeric_limits<int>::max(), id});
            return "successpt";
        case Nick:
            // With OR IGNORE a nick that breaks a uniqueness rule changes no row, which becomes
            // NameTaken instead of a database error.
            Require(store_.Change("UPDATE OR IGNORE accounts SET nick = ? WHERE id = ?",
                                  {request.Name("nick", "/"), id}) > 0,
                    AccountError::NameTaken);
            return "successcn";
        case Friends:
            store_.Change("UPDATE accounts SET friends = ? WHERE id = ?",
                          {request.Word("flist", kMaxFriendsBytes), id});
            return "save";
        case Coins:
            store_.Change("UPDATE accounts SET coins = ? WHERE id = ?", {request.Count("coins"), id});
            return "save";
        case KeyedValue: {
            const std::string key = request.Word("key", kMaxKeyBytes), data = request.Raw("data");
            // Leaves out the key being saved: with 32 stored, one of them can still be overwritten
            // (31 others), while a 33rd is refused.
            const auto others =
                store_.Query("SELECT count(*) AS n FROM account_values WHERE account = ? AND key != ?", {id, key});
            Require(!key.empty() && data.size() <= kMaxValueBytes && others[0].Number("n") < kMostValues);
            store_.Change("INSERT OR REPLACE INTO account_values VALUES (?, ?, ?)", {id, key, data});
            return "save";
        }
    }
    // Reached by kinds without a case, such as 2 or 7, once the signature has passed.
    throw Refusal{AccountError::BadRequest};
}

std::string AccountService::Ranking(const AccountRequest& request) {
    std::vector<wire::RankingLine> lines;
    // Equal scores are ordered by id, so ties do not change places between two calls.
    for (const Row& row :
         store_.Query("SELECT name, nick, kills, deaths, score, role FROM accounts ORDER BY score DESC, id LIMIT ?",
                      {std::min(request.Count("top"), kLongestRanking)})) {
        lines.push_back({row.Text("name"), row.Text("nick"), row.Text("kills"), row.Text("deaths"), row.Text("score"),
                         row.Text("role")});
    }
    return lines.empty() ? std::string(wire::RankingLine::kNone) : wire::WriteRecords(lines);
}

}  // namespace server
