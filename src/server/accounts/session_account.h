#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The account behind a signed-in game's session, as the rooms need it.
struct SessionAccount {
    long long id = 0;
    /// What the game and its friends know the player by.
    std::string nick;
    int role = 0;
    bool banned = false;
};

/// Takes the proof of a game's hello (see wire::RoomsProof) and the address that it came from. Nothing for a proof
/// that is malformed, forged, from a session that has ended since, or from another address than the one that the
/// session signed in from: the rooms' messages travel in the clear, and a proof seen on the way proves nothing. It
/// may be called from the rooms' thread while the web services run on theirs.
using SessionLookup = std::function<std::optional<SessionAccount>(std::string_view proof, const std::string& address)>;
/// Whether a ban names the address. The same threads may call it.
using BanLookup = std::function<bool(const std::string& address)>;

}  // namespace server
