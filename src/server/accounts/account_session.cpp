/*
 * Tells the rooms who a player is from the proof that the game shows, and whether an address is
 * banned. Both functions only read the store; sign-in writes the key and the address that a proof
 * is checked against.
 */
#include <charconv>

#include "server/accounts/account_service.h"

namespace server {

std::optional<SessionAccount> AccountService::AccountOfSession(std::string_view proof, const std::string& address) {
    long long id = 0;
    const auto [end, error] = std::from_chars(proof.data(), proof.data() + proof.size(), id);
    // The proof must start with the id and a colon, as in "42:...". The test for the end comes
    // before `*end`, which would otherwise read past the text when it is only "42".
    if (error != std::errc() || end == proof.data() + proof.size() || *end != ':') return std::nullopt;
    const auto account = store_.ById(id);
    // A signed-out account has no key; one that never signed in has none either.
    if (!account || account->Text("session_key").empty() ||
        !wire::SecretsEqual(proof, wire::RoomsProof(id, account->Text("session_key")))) {
        return std::nullopt;
    }
    // Signing in wrote down where from.
    if (account->Text("address") != address) return std::nullopt;
    const auto role = static_cast<int>(account->Number("role"));
    // A banned account is still returned, with the flag set, so the caller has to look at it.
    return SessionAccount{.id = id, .nick = account->Text("nick"), .role = role, .banned = role == Banned};
}

bool AccountService::IsBannedAddress(const std::string& address) {
    // An empty address is answered without a query, so it cannot match banned accounts that have
    // no address on record.
    return !address.empty() &&
           !store_.Query("SELECT id FROM accounts WHERE role = ? AND ban_address = ? LIMIT 1", {Banned, address})
                .empty();
}

}  // namespace server
