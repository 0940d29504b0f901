/*
 * Answers the staff's requests about bans, roles, accounts and support tickets, and the players'
 * requests about their own ticket. A numeric field of the request picks the case, and the reply is
 * a bare word or text written by wire. Rights are settled before anything is written: Ban and the
 * staff's half of Support pass RequireStaff, while PlayerTicket works on the account that Signer
 * returns. A kind that no case knows ends in a refusal.
 */
#include "server/accounts/account_service.h"

namespace server {
namespace {

// These enums are compared with numbers taken from the request, so renumbering one changes what a
// client's request means.
enum BanListKind { WholeList = 0, OneAccount };
enum BanKind { Impose = 1, Lift, ChangeRole };
enum UserKind { LookUp = 2, Figures };
enum TicketKind { Submit = 1, Check, ListAll, Reply, Close };

constexpr std::size_t kMaxLineBytes = 400, kMaxMessageBytes = 8000, kMaxAddressBytes = 45;
constexpr long long kRecentSeconds = 30 * 24 * 60 * 60;

}  // namespace

std::string AccountService::BanList(const AccountRequest& request) {
    if (request.Count("typ") == OneAccount) {
        const auto account = store_.ByName(request.Raw("name"));
        // A name without an account gets the same "no" as an account that is not banned.
        return account && account->Number("role") == Banned ? "yes" : "no";
    }
    Require(request.Count("typ") == WholeList);
    std::vector<wire::BanLine> bans;
    for (const Row& ban :
         store_.Query("SELECT name, ban_reason, ban_address, banned_by FROM accounts WHERE role = ?", {Banned})) {
        // An address is only ever told to whoever has it.
        const std::string address = ban.Text("ban_address") == request.address ? request.address : "";
        bans.push_back({ban.Text("name"), ban.Text("ban_reason"), address, ban.Text("banned_by")});
    }
    using wire::BanLine;
    return bans.empty() ? std::string(BanLine::kNone) : std::string(BanLine::kHeader) + "\n" + wire::WriteRecords(bans);
}

std::string AccountService::Ban(const AccountRequest& request) {
    const Row actor = RequireStaff(request);
    const std::string name = request.Raw("name");
    const auto target = store_.ByName(name);
    Require(target.has_value(), AccountError::UnknownUser);
    const long long kind = request.Count("type");
    std::optional<Role> newRole;
    if (kind == ChangeRole) {
        // Roles 0 to 2 pass; Banned (3) and OfficialServer (99) lie above Moderator and are
        // refused, so a ban has to go through Impose, which records its reason. The check must
        // come before the cast.
        Require(request.Count("status") <= Moderator);
        newRole = static_cast<Role>(request.Count("status"));
    }
    // A ban takes a staff role away as surely as a change of role does.
    if (kind == Impose) newRole = Banned;
    // For Lift and for an unknown kind newRole is still empty. The check stands before the switch
    // so that no case can write without it.
    RequireRank(actor, *target, newRole);
    switch (kind) {
        case Impose:
            // One statement sets the role and the ban's details together, so no reader finds a
            // banned account without them.
            store_.Change(
                "UPDATE accounts SET role = ?, ban_reason = ?, ban_address = ?, banned_by = ? WHERE name = ?",
                {Banned, request.Prose("reason", kMaxLineBytes),
                 CanonicalAddress(request.Word("myIP", kMaxAddressBytes)), request.Prose("mBy", kMaxLineBytes), name});
            return "success";
        case Lift:
            store_.LiftBan(name);
            return "success";
        case ChangeRole:
            // SetRole also empties the ban columns, so changing the role of a banned account lifts
            // its ban. The dereference holds because newRole was set above for this kind.
            store_.SetRole(name, *newRole);
            return "update";
    }
    throw Refusal{AccountError::BadRequest};
}

std::string AccountService::RequestUser(const AccountRequest& request) {
    if (request.Count("type") == Figures) {
        // Aggregates without GROUP BY give exactly one row even for an empty table, so [0] exists;
        // coalesce turns the null sum of no rows into 0.
        const Row all = store_.Query(
            "SELECT count(*) AS players, count(*) FILTER (WHERE last_seen > ?) AS recent,"
            " count(*) FILTER (WHERE role = ?) AS banned, coalesce(sum(play_time), 0) AS time FROM accounts",
            {AccountStore::Now() - kRecentSeconds, Banned})[0];
        return wire::WriteRecord(
            wire::ServerFigures{all.Text("players"), all.Text("recent"), all.Text("banned"), all.Text("time")});
    }
    Require(request.Count("type") == LookUp);
    RequireStaff(request);
    const auto account = store_.ByName(request.Raw("name"));
    Require(account.has_value(), AccountError::UnknownUser);
    const auto of = [&](const char* column) -> const std::string& { return account->Text(column); };
    return wire::WriteRecord(wire::AccountLookUp{.loginName = of("name"),
                                                 .kills = of("kills"),
                                                 .deaths = of("deaths"),
                                                 .score = of("score"),
                                                 .address = of("address"),
                                                 .role = of("role"),
                                                 .playTime = of("play_time"),
                                                 .nick = of("nick")});
}

std::string AccountService::Support(const AccountRequest& request) {
    const long long kind = request.Count("type");
    // An unknown type goes to PlayerTicket too, whose switch refuses it.
    if (kind != ListAll && kind != Reply) return PlayerTicket(request);
    RequireStaff(request);
    if (kind == Reply) {
        // An id that matches no ticket changes no row and is refused. A second reply replaces the
        // first.
        Require(store_.Change("UPDATE tickets SET reply = ? WHERE id = ?",
                              {request.Prose("reply", kMaxMessageBytes), request.Count("id")}) > 0);
        return "success";
    }
    std::vector<wire::TicketLine> tickets;
    for (const Row& row : store_.Query(
             "SELECT tickets.*, nick FROM tickets JOIN accounts ON account = accounts.id ORDER BY tickets.id")) {
        tickets.push_back(
            {row.Text("title"), row.Text("message"), row.Text("reply"), row.Text("id"), row.Text("nick")});
    }
    return wire::WriteRecords(tickets);
}

std::string AccountService::PlayerTicket(const AccountRequest& request) {
    // The request's "name" is a nick here, while Ban and RequestUser look it up as an account
    // name.
    const long long account = Signer(request, store_.ByNick(request.Raw("name")), request.Raw("name")).Number("id");
    switch (request.Count("type")) {
        case Submit:
            // The account column of tickets is UNIQUE, so a second ticket inserts nothing and is
            // refused until the first is closed. For the same reason Check needs to read one row
            // at most.
            Require(store_.Change("INSERT OR IGNORE INTO tickets (account, title, message) VALUES (?, ?, ?)",
                                  {account, request.Prose("title", kMaxLineBytes),
                                   request.Prose("content", kMaxMessageBytes)}) > 0);
            return "success";
        case Check: {
            const auto open = store_.Query("SELECT * FROM tickets WHERE account = ?", {account});
            return open.empty() ? std::string(wire::OwnTicket::kNone)
                                : wire::WriteRecord(wire::OwnTicket{open[0].Text("message"), open[0].Text("reply"),
                                                                    open[0].Text("id")});
        }
        case Close:
            // Matching the account as well as the id keeps a player from deleting somebody else's
            // ticket.
            Require(store_.Change("DELETE FROM tickets WHERE id = ? AND account = ?", {request.Count("id"), account}) >
                    0);
            return "success";
    }
    throw Refusal{AccountError::BadRequest};
}

}  // namespace server
