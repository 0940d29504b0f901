#pragma once

#include "server/accounts/account_store.h"
#include "server/accounts/limits.h"
#include "server/accounts/mailer.h"
#include "server/accounts/request.h"
#include "server/accounts/session_account.h"

namespace server {

class HttpServer;

struct AccountOptions {
    /// Off only for tests that bring many clients from one address.
    bool perAddressLimits = true;
    /// What a new account starts with, whatever the sign-up says.
    int startingCoins = 1000;
};

/// Answers the game's account scripts: sign-in, sign-up, passwords, saves, ranking, bans and support tickets.
class AccountService {
public:
    /// Makes the RSA key and the database in the folder on the first start. `publicUrl` goes into mailed links.
    AccountService(const std::filesystem::path& dataFolder, std::string gameVersion, std::string publicUrl,
                   MailOptions mail, AccountOptions options = {});

    void AddRoutes(HttpServer& http);
    /// The reply to a form, plain or enveloped; nothing for an unknown script. Any thread may call it.
    std::optional<std::string> Answer(std::string_view script, AccountRequest request);
    std::string PublicKey() const { return key_.ToPublicXml(); }
    AccountStore& Store() { return store_; }
    AccountLimits& Limits() { return limits_; }
    /// For the rooms: who signed in with this session, from that address (see SessionLookup). Any thread may call it.
    std::optional<SessionAccount> AccountOfSession(std::string_view proof, const std::string& address);
    /// For the rooms: whether a ban names the address. Any thread may call it.
    bool IsBannedAddress(const std::string& address);

private:
    using Row = base::Database::Row;

    void OpenEnvelope(AccountRequest& request);
    /// The account, if the request is signed over `text` with its key and it is not banned.
    static Row Signer(const AccountRequest& request, const AccountStore::Account& account, std::string_view text);
    /// The staff member whose key signs the request.
    Row RequireStaff(const AccountRequest& request);
    /// Refuses an act on an account of a higher role than the actor's, and a staff role given or taken by anyone but
    /// an admin.
    static void RequireRank(const Row& actor, const Row& target, std::optional<Role> newRole = std::nullopt);
    /// Refuses the form while the account or the address waits after wrong passwords, and counts this guess.
    bool CheckGuess(std::string_view form, const AccountRequest& request, const AccountStore::Account& account,
                    const std::string& given, const std::string& password);

    std::string Init(const AccountRequest& request);
    std::string ExchangeKey(const AccountRequest& request);
    std::string SignIn(const AccountRequest& request);
    std::string SignUp(const AccountRequest& request);
    std::string Verify(const AccountRequest& request);
    std::string ResetPassword(const AccountRequest& request);
    std::string MailResetCode(const AccountRequest& request);
    std::string ChangePassword(const AccountRequest& request);
    std::string CheckStaff(const AccountRequest& request);
    std::string FindPlayer(const AccountRequest& request);
    std::string Save(const AccountRequest& request);
    std::string Ranking(const AccountRequest& request);
    std::string BanList(const AccountRequest& request);
    std::string Ban(const AccountRequest& request);
    std::string RequestUser(const AccountRequest& request);
    std::string Support(const AccountRequest& request);
    std::string PlayerTicket(const AccountRequest& request);

    AccountOptions options_;
    AccountStore store_;
    AccountLimits limits_;
    wire::RsaKey key_;
    Mailer mailer_;
    std::string gameVersion_, publicUrl_;
};

}  // namespace server
