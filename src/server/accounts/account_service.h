#pragma once

#include "server/accounts/account_store.h"
#include "server/accounts/mailer.h"
#include "server/accounts/request.h"

namespace server {

class HttpServer;

/// Answers the game's account scripts: sign-in, sign-up, passwords, saves, ranking, bans and support tickets.
class AccountService {
public:
    /// Makes the RSA key and the database in the folder on the first start. `publicUrl` goes into mailed links.
    AccountService(const std::filesystem::path& dataFolder, std::string gameVersion, std::string publicUrl,
                   MailOptions mail);

    void AddRoutes(HttpServer& http);
    /// The reply to a form, plain or enveloped; nothing for an unknown script. Any thread may call it.
    std::optional<std::string> Answer(std::string_view script, AccountRequest request);
    std::string PublicKey() const { return key_.ToPublicXml(); }
    AccountStore& Store() { return store_; }

private:
    using Row = Database::Row;

    void OpenEnvelope(AccountRequest& request);
    /// The account, if the request is signed over `text` with its key and it is not banned.
    static Row Signer(const AccountRequest& request, const AccountStore::Account& account, std::string_view text);
    void RequireStaff(const AccountRequest& request);

    std::string Init(const AccountRequest& request);
    std::string ExchangeKey(const AccountRequest& request);
    std::string SignIn(const AccountRequest& request);
    std::string SignUp(const AccountRequest& request);
    std::string Verify(const AccountRequest& request);
    std::string ResetPassword(const AccountRequest& request);
    std::string MailResetCode(const AccountRequest& request);
    std::string ChangePassword(const AccountRequest& request);
    std::string CheckStaff(const AccountRequest& request);
    std::string Save(const AccountRequest& request);
    std::string Ranking(const AccountRequest& request);
    std::string BanList(const AccountRequest& request);
    std::string Ban(const AccountRequest& request);
    std::string RequestUser(const AccountRequest& request);
    std::string Support(const AccountRequest& request);
    std::string PlayerTicket(const AccountRequest& request);

    AccountStore store_;
    wire::RsaKey key_;
    Mailer mailer_;
    std::string gameVersion_, publicUrl_;
};

}  // namespace server
