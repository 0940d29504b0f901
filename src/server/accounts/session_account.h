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

/// Takes the proof of a game's hello (see wire::RoomsProof). Nothing for a proof that is malformed, forged, or from a
/// session that has ended since. It may be called from the rooms' thread while the web services run on theirs.
using SessionLookup = std::function<std::optional<SessionAccount>(std::string_view proof)>;

}  // namespace server
