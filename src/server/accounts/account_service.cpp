/*
 * Takes a form from the HTTP route to the handler for its script and turns the outcome into a
 * reply body. A form with a session id is first decrypted with a key that ExchangeKey stored for
 * that session, and from then on the handler sees the inner form as if it had come plain. Handlers
 * refuse by throwing Refusal, which Answer turns into a number. Signer, RequireStaff, RequireRank
 * and CheckGuess are the shared checks for who asks, what they may do and whether a password is
 * right.
 */
#include "server/accounts/account_service.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/files.h"
#include "server/http/http_server.h"

namespace server {
namespace {

constexpr long long kMostEnvelopeKeys = 200'000, kMostRememberedExchanges = 2'000'000;
constexpr std::size_t kMaxSessionIdBytes = 20, kMaxNonceBytes = 64, kKeysPerSession = 8;
constexpr int kNotFound = 404;

// A key made just now is read back from the file like an old one, so both go through the same
// parse. An unreadable file throws and is left as it is, since a new key would not match the
// public key that was given out before.
wire::RsaKey LoadOrMakeKey(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        base::WriteFileAtomically(file, wire::RsaKey::Generate().ToPrivatePem(), base::FileAccess::OwnerOnly);
    std::ostringstream pem;
    pem << std::ifstream(file).rdbuf();
    const auto key = wire::RsaKey::FromPrivatePem(pem.str());
    if (!key) throw std::runtime_error("Cannot read the key " + file.string() + ".");
    return *key;
}

}  // namespace

AccountService::AccountService(const std::filesystem::path& dataFolder, std::string gameVersion, std::string publicUrl,
                               MailOptions mail, AccountOptions options)
    : options_(options),
      store_(dataFolder),
      limits_(options.perAddressLimits),
      key_(LoadOrMakeKey(dataFolder / "account_key.pem")),
      mailer_(std::move(mail), dataFolder / "outbox"),
      gameVersion_(std::move(gameVersion)),
      publicUrl_(std::move(publicUrl)) {}

void AccountService::AddRoutes(HttpServer& http) {
    // The handler keeps a bare pointer to this service, so the service must outlive the server's
    // use of the routes.
    const auto handler = [this](const HttpRequest& request) {
        const auto reply =
            Answer(request.Field("script"), {{request.fields.begin(), request.fields.end()}, request.remoteAddress});
        // Only an unknown script becomes a 404. A refusal is an ordinary reply whose body is the
        // error number.
        return reply ? HttpReply{.body = *reply} : HttpReply{kNotFound};
    };
    const std::string route = std::string(wire::kAccountsPath) + "{script}";
    http.Get(route, handler);
    http.Post(route, handler);
}

std::optional<std::string> AccountService::Answer(std::string_view script, AccountRequest request) {
    using Handler = std::string (AccountService::*)(const AccountRequest&);
    // Built once, at the first call, and only read after that, so concurrent calls can share it.
    static const std::map<std::string_view, Handler> handlers = {
        {"kx_Init.php", &AccountService::Init},
        {"encrypt.php", &AccountService::ExchangeKey},
        {"kx_Login.php", &AccountService::SignIn},
        {"kx_Register.php", &AccountService::SignUp},
        {"verify", &AccountService::Verify},
        {"kx_ResetPassword.php", &AccountService::ResetPassword},
        {"kx_ChangePassword.php", &AccountService::ChangePassword},
        {wire::kStaffScript, &AccountService::CheckStaff},
        {wire::kFindPlayerScript, &AccountService::FindPlayer},
        {"kx_DataBase.php", &AccountService::Save},
        {"kx_Ranking.php", &AccountService::Ranking},
        {"kx_BanList.php", &AccountService::BanList},
        {"kx_Ban.php", &AccountService::Ban},
        {"kx_RequestUser.php", &AccountService::RequestUser},
        {"kx_Support.php", &AccountService::Support}};
    const auto found = handlers.find(script);
    if (found == handlers.end()) return std::nullopt;
    try {
        // ExchangeKey is left out because its data is sealed with the RSA key, not with a session
        // key, and the session may have none yet. A request without a session id goes to its
        // handler as it came.
        if (found->second != &AccountService::ExchangeKey && !request.Raw("session_id").empty()) OpenEnvelope(request);
        return (this->*found->second)(request);
    } catch (const Refusal& refusal) {
        // Catches refusals from opening the envelope as well as from the handler; other exceptions
        // pass through to the caller.
        return std::to_string(static_cast<int>(refusal.code));
    }
}

// Every way in which an envelope can be broken gives the same code, so that the reply tells nothing about the cipher.
// A session may have several keys (see ExchangeKey): the newest is the likeliest.
void AccountService::OpenEnvelope(AccountRequest& request) {
    const std::string session = request.Raw("session_id");
    const auto keys = store_.Query(
        "SELECT serial, key, vector FROM envelope_ciphers WHERE session = ? ORDER BY serial DESC", {session});
    for (const Row& row : keys) {
        const wire::AesKey key{wire::FromBase64(row.Text("key")).value_or(""),
                               wire::FromBase64(row.Text("vector")).value_or("")};
        auto form = wire::OpenForm(request.Raw("data"), key);
        // A key that does not open the form only means that an older one may. Once one opens it,
        // the search is over: a repeated nonce is refused without trying the rest.
        if (!form) continue;
        // A captured envelope sent again is refused: each nonce counts once for as long as its key lives.
        const std::string nonce = wire::FieldOf(*form, "nonce");
        Require(nonce.size() <= kMaxNonceBytes &&
                store_.Change("INSERT OR IGNORE INTO envelope_nonces (cipher, nonce) VALUES (?, ?)",
                              {row.Number("serial"), nonce}) > 0);
        // The whole form is replaced, so fields that stood outside the envelope do not reach the
        // handler. The session is kept apart in `envelope`, where SignIn and ChangePassword read
        // it.
        request.form = std::move(*form);
        request.envelope = session;
        return;
    }
    throw Refusal{AccountError::BadRequest};
}

// A second key for a session is kept beside the first rather than in its place: whoever learnt a session's id can
// then use a key of his own, but never take the owner's away. The keys used longest ago make room.
std::string AccountService::ExchangeKey(const AccountRequest& request) {
    const std::string session = request.Word("session_id", kMaxSessionIdBytes);
    const auto key = wire::OpenKey(request.Raw("data"), key_);
    Require(key && !session.empty());
    const auto lock = store_.Lock();
    // A key exchange sent again would bring its key back with no nonce remembered, and every envelope made with it
    // could be sent again too. A game makes a new key for every exchange.
    Require(store_.Change("INSERT OR IGNORE INTO exchanged_keys (digest) VALUES (?)",
                          {wire::ToHex(wire::Sha256(key->key + key->vector))}) > 0);
    // Keeps the latest exchanges by row number: when the highest is 2,000,005, rows 1 to 5 go.
    store_.Change("DELETE FROM exchanged_keys WHERE rowid <= (SELECT max(rowid) FROM exchanged_keys) - ?",
                  {kMostRememberedExchanges});
    limits_.BeforeKeyExchange(session, request.address);
    store_.Change("INSERT INTO envelope_ciphers (session, key, vector) VALUES (?, ?, ?)",
                  {session, wire::ToBase64(key->key), wire::ToBase64(key->vector)});
    const auto older = store_.Query(
        "SELECT serial FROM envelope_ciphers WHERE session = ? ORDER BY"
        " coalesce((SELECT max(rowid) FROM envelope_nonces WHERE cipher = serial), 0) DESC, serial DESC",
        {session});
    // The list starts with the key used last, so indexes 0 to 7 stay and deletion begins at the
    // ninth.
    for (std::size_t index = kKeysPerSession; index < older.size(); ++index)
        store_.Change("DELETE FROM envelope_ciphers WHERE serial = ?", {older[index].Number("serial")});
    // This limit spans all sessions: with 200,010 as the highest serial, serials up to 10 are
    // deleted, whoever holds them.
    store_.Change("DELETE FROM envelope_ciphers WHERE serial <= (SELECT max(serial) FROM envelope_ciphers) - ?",
                  {kMostEnvelopeKeys});
    return "success";
}

std::string AccountService::Init(const AccountRequest& request) {
    return wire::WriteRecord(wire::InitReply{request.address, gameVersion_});
}

base::Database::Row AccountService::Signer(const AccountRequest& request, const AccountStore::Account& account,
                                           std::string_view text) {
    // The test for an account comes first because the others read from it. All three failures give
    // the same code, so the reply does not tell a ban from a bad signature.
    Require(account && request.IsSigned(text, account->Text("session_key")) && account->Number("role") != Banned,
            AccountError::NotAllowed);
    return *account;
}

base::Database::Row AccountService::RequireStaff(const AccountRequest& request) {
    const auto staff = store_.Query("SELECT * FROM accounts WHERE role IN (?, ?)", {Admin, Moderator});
    // The name is only the signed text here and is not looked up. The signer is whichever staff
    // member's key fits the signature.
    const auto signer = std::ranges::find_if(
        staff, [&](const Row& member) { return request.IsSigned(request.Raw("name"), member.Text("session_key")); });
    Require(signer != staff.end(), AccountError::NotAllowed);
    return *signer;
}

namespace {

/// Who may act on whom. An official server is trusted as an admin is.
int Rank(long long role) {
    switch (role) {
        case Admin:
        case OfficialServer:
            return 3;
        case Moderator:
            return 2;
        case Banned:
            return 0;
        default:
            return 1;
    }
}

// Leaves out OfficialServer, which ranks with an admin but may not hand out or take away staff
// roles.
bool IsStaff(long long role) {
    return role == Admin || role == Moderator;
}

}  // namespace

void AccountService::RequireRank(const Row& actor, const Row& target, std::optional<Role> newRole) {
    const long long actorRole = actor.Number("role"), targetRole = target.Number("role");
    // Equal ranks pass: an admin may act on an admin, while a moderator (2) may not act on an
    // admin (3).
    Require(Rank(targetRole) <= Rank(actorRole), AccountError::NotAllowed);
    // Looks at the old role as well as the new one. A moderator who bans another moderator passes
    // the rank test, 2 against 2, but is stopped here because the ban would take a staff role
    // away. Setting the role that the target already has is no change and passes.
    if (newRole && (IsStaff(*newRole) || IsStaff(targetRole)) && *newRole != targetRole)
        Require(actorRole == Admin, AccountError::NotAllowed);
}

bool AccountService::CheckGuess(std::string_view form, const AccountRequest& request,
                                const AccountStore::Account& account, const std::string& given,
                                const std::string& password) {
    // Guesses count against the account's own name however it was found, so trying by name, nick
    // and id does not give three separate counts. Without an account, the text given stands in.
    const std::string who = account ? account->Text("name") : given;
    // Must come before the password is looked at, so that a guess made during the wait learns
    // nothing. AfterGuess then hears of right and wrong guesses alike.
    limits_.BeforeGuess(form, who, request.address);
    const bool right = AccountStore::HasPassword(account, password);
    limits_.AfterGuess(form, right, who, request.address);
    return right;
}

}  // namespace server
