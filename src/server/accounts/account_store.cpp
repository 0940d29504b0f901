/*
 * Keeps the accounts and the tables around them in one SQLite database, and hashes and checks
 * passwords. The look-ups share First, which gives a whole row or an empty optional, so a caller
 * must test the result before reading a column. LiftBan builds on ByName and SetRole and holds the
 * lock across both. The password functions are static and touch no table: HasPassword takes an
 * account that was looked up before.
 */
#include "server/accounts/account_store.h"

#include <sodium.h>

#include <ctime>
#include <stdexcept>

#include "wire/crypto/crypto.h"

namespace server {
namespace {

// libsodium writes the passes, the memory (19 MiB, or 19,922,944 bytes) and the salt into each
// hash string, so hashes made under earlier values still verify after a change here.
constexpr unsigned long long kHashPasses = 2;
constexpr std::size_t kHashBytes = 19 * 1024 * 1024, kNobodysPasswordLength = 16;

// An account that never signed in has an empty session key, which signs nothing. Codes and tokens are kept as digests.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    nick TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password TEXT NOT NULL,
    email TEXT NOT NULL COLLATE NOCASE,
    address TEXT NOT NULL,
    kills INTEGER NOT NULL, deaths INTEGER NOT NULL, score INTEGER NOT NULL, coins INTEGER NOT NULL,
    play_time INTEGER NOT NULL DEFAULT 0,
    role INTEGER NOT NULL DEFAULT 0,
    friends TEXT NOT NULL DEFAULT '',
    session_key TEXT NOT NULL DEFAULT '',
    last_seen INTEGER NOT NULL,
    verification TEXT NOT NULL,
    reset_code TEXT NOT NULL DEFAULT '', reset_until INTEGER NOT NULL DEFAULT 0, reset_tries INTEGER NOT NULL DEFAULT 0,
    ban_reason TEXT NOT NULL DEFAULT '', ban_address TEXT NOT NULL DEFAULT '', banned_by TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS accounts_by_score ON accounts (score DESC);
CREATE INDEX IF NOT EXISTS accounts_by_role ON accounts (role);
CREATE INDEX IF NOT EXISTS accounts_by_email ON accounts (email);
CREATE TABLE IF NOT EXISTS account_values (
    account INTEGER NOT NULL, key TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (account, key));
CREATE TABLE IF NOT EXISTS tickets (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL UNIQUE,
    title TEXT NOT NULL, message TEXT NOT NULL, reply TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS envelope_ciphers (
    serial INTEGER PRIMARY KEY AUTOINCREMENT, session TEXT NOT NULL, key TEXT NOT NULL, vector TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS envelope_ciphers_by_session ON envelope_ciphers (session);
CREATE TABLE IF NOT EXISTS envelope_nonces (cipher INTEGER NOT NULL, nonce TEXT NOT NULL, UNIQUE (cipher, nonce));
CREATE TRIGGER IF NOT EXISTS envelope_nonces_go_with_their_cipher AFTER DELETE ON envelope_ciphers
    BEGIN DELETE FROM envelope_nonces WHERE cipher = old.serial; END;
CREATE TABLE IF NOT EXISTS exchanged_keys (digest TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS signed_in_through (account INTEGER PRIMARY KEY, session TEXT NOT NULL);
-- The keys of older databases, one for each session, move over.
CREATE TABLE IF NOT EXISTS envelope_keys (
    serial INTEGER PRIMARY KEY AUTOINCREMENT, session TEXT NOT NULL UNIQUE, key TEXT NOT NULL, vector TEXT NOT NULL);
INSERT INTO envelope_ciphers (session, key, vector) SELECT session, key, vector FROM envelope_keys ORDER BY serial;
DROP TABLE envelope_keys;
)";

}  // namespace

// The schema creates envelope_keys just before copying from it, so the copy also works in a
// database that never had the table. Dropping it afterwards keeps its rows from being copied
// twice.
AccountStore::AccountStore(const std::filesystem::path& dataFolder)
    : base::Database(dataFolder / "accounts.db", kSchema) {
    // sodium_init gives 1 when the library is already initialised, so a second store passes; a
    // negative result means failure.
    if (sodium_init() < 0) throw std::runtime_error("The system has no random source.");
}

AccountStore::Account AccountStore::First(const char* statement, Value key) {
    const auto rows = Query(statement, {std::move(key)});
    return rows.empty() ? Account() : rows.front();
}

// The column's NOCASE collation lets "Bob" find "bob". SQLite folds ASCII letters only, so "É" and
// "é" stay two names.
AccountStore::Account AccountStore::ByName(const std::string& name) {
    return First("SELECT * FROM accounts WHERE name = ?", name);
}
AccountStore::Account AccountStore::ByNick(const std::string& nick) {
    return First("SELECT * FROM accounts WHERE nick = ?", nick);
}
// AUTOINCREMENT does not hand out a deleted account's id again, so an old id cannot reach a newer
// account.
AccountStore::Account AccountStore::ById(long long id) {
    return First("SELECT * FROM accounts WHERE id = ?", id);
}

bool AccountStore::SetRole(const std::string& name, Role role) {
    // The ban columns are emptied whatever the role, so Banned set this way would carry no reason;
    // AccountService::Ban has its own statement for that.
    return Change("UPDATE accounts SET role = ?, ban_reason = '', ban_address = '', banned_by = '' WHERE name = ?",
                  {static_cast<long long>(role), name}) > 0;
}

bool AccountStore::LiftBan(const std::string& name) {
    // Held from reading the role to writing it; otherwise a role given in between could be
    // overwritten with NormalUser.
    const auto lock = Lock();
    const Account account = ByName(name);
    // A missing account gives false. One that is not banned gives true and is left alone, so a
    // Moderator stays a Moderator.
    return account && (account->Number("role") != Banned || SetRole(name, NormalUser));
}

std::string AccountStore::HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(hash, password.data(), password.size(), kHashPasses, kHashBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("out of memory for a password hash");
    }
    return hash;
}

// A missing account is checked against a hash of its own, so that it answers in the time of a wrong password.
bool AccountStore::HasPassword(const Account& account, const std::string& password) {
    // Made once, by the first call, and through HashPassword, so that verifying against it costs
    // the same passes and memory as a stored hash.
    static const std::string kNobodysHash = HashPassword(wire::RandomText(kNobodysPasswordLength, "abcdefgh"));
    const std::string& hash = account ? account->Text("password") : kNobodysHash;
    // The slow verification stands before the test of the account on purpose: the other way round,
    // && would skip it for a missing account and answer sooner.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0 && account;
}

long long AccountStore::Now() {
    // Wall-clock seconds, which keep their meaning in the database after a restart, unlike those
    // of SteadySeconds.
    return std::time(nullptr);
}

}  // namespace server
