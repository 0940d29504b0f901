#include "server/accounts/account_service.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/http/http_server.h"

namespace server {
namespace {

constexpr long long kMostEnvelopeKeys = 200'000;
constexpr std::size_t kMaxSessionIdBytes = 20;
constexpr int kNotFound = 404;

wire::RsaKey LoadOrMakeKey(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) WritePrivateFile(file, wire::RsaKey::Generate().ToPrivatePem());
    std::ostringstream pem;
    pem << std::ifstream(file).rdbuf();
    const auto key = wire::RsaKey::FromPrivatePem(pem.str());
    if (!key) throw std::runtime_error("Cannot read the key " + file.string() + ".");
    return *key;
}

}  // namespace

AccountService::AccountService(const std::filesystem::path& dataFolder, std::string gameVersion, std::string publicUrl,
                               MailOptions mail)
    : store_(dataFolder),
      key_(LoadOrMakeKey(dataFolder / "account_key.pem")),
      mailer_(std::move(mail), dataFolder / "outbox"),
      gameVersion_(std::move(gameVersion)),
      publicUrl_(std::move(publicUrl)) {}

void AccountService::AddRoutes(HttpServer& http) {
    const auto handler = [this](const HttpRequest& request) {
        const auto reply =
            Answer(request.Field("script"), {{request.fields.begin(), request.fields.end()}, request.remoteAddress});
        return reply ? HttpReply{.body = *reply} : HttpReply{kNotFound};
    };
    const std::string route = std::string(wire::kAccountsPath) + "{script}";
    http.Get(route, handler);
    http.Post(route, handler);
}

std::optional<std::string> AccountService::Answer(std::string_view script, AccountRequest request) {
    using Handler = std::string (AccountService::*)(const AccountRequest&);
    static const std::map<std::string_view, Handler> handlers = {
        {"kx_Init.php", &AccountService::Init},
        {"encrypt.php", &AccountService::ExchangeKey},
        {"kx_Login.php", &AccountService::SignIn},
        {"kx_Register.php", &AccountService::SignUp},
        {"verify", &AccountService::Verify},
        {"kx_ResetPassword.php", &AccountService::ResetPassword},
        {"kx_ChangePassword.php", &AccountService::ChangePassword},
        {wire::kStaffScript, &AccountService::CheckStaff},
        {"kx_DataBase.php", &AccountService::Save},
        {"kx_Ranking.php", &AccountService::Ranking},
        {"kx_BanList.php", &AccountService::BanList},
        {"kx_Ban.php", &AccountService::Ban},
        {"kx_RequestUser.php", &AccountService::RequestUser},
        {"kx_Support.php", &AccountService::Support}};
    const auto found = handlers.find(script);
    if (found == handlers.end()) return std::nullopt;
    try {
        if (found->second != &AccountService::ExchangeKey && !request.Raw("session_id").empty()) OpenEnvelope(request);
        return (this->*found->second)(request);
    } catch (const Refusal& refusal) {
        return std::to_string(static_cast<int>(refusal.code));
    }
}

// Every way in which an envelope can be broken gives the same code, so that the reply tells nothing about the cipher.
void AccountService::OpenEnvelope(AccountRequest& request) {
    const auto rows =
        store_.Query("SELECT key, vector FROM envelope_keys WHERE session = ?", {request.Raw("session_id")});
    Require(!rows.empty());
    const wire::AesKey key{wire::FromBase64(rows[0].Text("key")).value_or(""),
                           wire::FromBase64(rows[0].Text("vector")).value_or("")};
    auto form = wire::OpenForm(request.Raw("data"), key);
    Require(form.has_value());
    request.form = std::move(*form);
}

std::string AccountService::ExchangeKey(const AccountRequest& request) {
    const std::string session = request.Word("session_id", kMaxSessionIdBytes);
    const auto key = wire::OpenKey(request.Raw("data"), key_);
    Require(key && !session.empty());
    store_.Change("INSERT OR REPLACE INTO envelope_keys (session, key, vector) VALUES (?, ?, ?)",
                  {session, wire::ToBase64(key->key), wire::ToBase64(key->vector)});
    store_.Change("DELETE FROM envelope_keys WHERE serial <= (SELECT max(serial) FROM envelope_keys) - ?",
                  {kMostEnvelopeKeys});
    return "success";
}

std::string AccountService::Init(const AccountRequest& request) {
    return wire::WriteRecord(wire::InitReply{request.address, gameVersion_});
}

Database::Row AccountService::Signer(const AccountRequest& request, const AccountStore::Account& account,
                                     std::string_view text) {
    Require(account && request.IsSigned(text, account->Text("session_key")) && account->Number("role") != Banned,
            AccountError::NotAllowed);
    return *account;
}

void AccountService::RequireStaff(const AccountRequest& request) {
    const auto staff = store_.Query("SELECT session_key FROM accounts WHERE role IN (?, ?)", {Admin, Moderator});
    const auto signs = [&](const Row& member) {
        return request.IsSigned(request.Raw("name"), member.Text("session_key"));
    };
    Require(std::ranges::any_of(staff, signs), AccountError::NotAllowed);
}

}  // namespace server
