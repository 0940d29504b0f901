#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/realtime/player.h"
#include "wire/room_types.h"

namespace online {

using wire::Caching;
using wire::DisconnectCause;
using wire::FriendInfo;
using wire::NameOf;
using wire::Receivers;
using wire::RoomError;
using wire::RoomInfo;
using wire::RoomOptions;

enum class ClientState { Disconnected, Connecting, ConnectedToMaster, JoiningLobby, InLobby, Joining, InRoom, Leaving };

/// Who receives a remote call. The All targets run on the sender at once, except AllViaServer. Buffered calls are
/// also replayed to players who join later.
enum class Target { All, Others, MasterClient, AllBuffered, OthersBuffered, AllViaServer };

/// Who may send a remote call. The master counts as the owner of room objects and scene views.
enum class From { Anyone, Owner, Master, OwnerOrMaster };

/// What the service stamps on every call, event and state.
struct MessageInfo {
    /// The player may have left since.
    Player sender;
    bool senderWasMaster = false;
    /// Network time, in seconds.
    double sentTime = 0;
    /// The view that a call or state came through; 0 for an event.
    int viewId = 0;
};

/// A custom event. Events are always delivered reliably and in order.
struct Event : MessageInfo {
    std::uint8_t code = 0;
    wire::Value content;
};

struct EventOptions {
    Receivers receivers = Receivers::Others;
    Caching caching = Caching::DoNotCache;
    /// Actor numbers. When there are any, only they receive the event and it is not cached.
    std::vector<int> targetActors = {};
};

/// Totals since the program started. Bytes count payload, without the transport's headers.
struct Traffic {
    std::int64_t bytesIn = 0, bytesOut = 0;
    std::int64_t packetsIn = 0, packetsOut = 0;
    std::int64_t messagesIn = 0, messagesOut = 0;
};

struct ServiceSettings {
    /// Clients meet only if their application id and game version agree.
    std::string appId = "korvane";
    std::string chatAppId = "korvane";
    /// The region that `Network::Connect` uses; the server's default region when empty.
    std::string fixedRegion;
};

}  // namespace online
