#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "wire/value.h"

namespace wire {

/// Why the service refused to create or join a room.
enum class RoomError {
    InvalidRequest = 1,
    NameTaken = 2,
    NotFound = 3,
    Full = 4,
    Closed = 5,
    NoMatch = 6,
    UserAlreadyInside = 7,
    AlreadyInRoom = 8,
};

/// The sentence shown to the player.
std::string_view MessageOf(RoomError error);

/// Why a connection ended.
enum class DisconnectCause {
    ServerUnreachable = 1,
    Timeout = 2,
    ServerShutdown = 3,
    InvalidRegion = 4,
    IncompatibleProtocol = 5,
    InvalidUserId = 6,
    ProtocolViolation = 7,
    LimitExceeded = 8,
    ClosedByMaster = 9,
    UserIdInUse = 10,
    DisconnectByClientLogic = 15,
};

/// The member's name.
std::string_view NameOf(DisconnectCause cause);

/// How a room is set up when it is created. Property changes always go to everybody, the writer included.
struct RoomOptions {
    bool isVisible = true;
    bool isOpen = true;
    /// 0 leaves only the service's own limit.
    int maxPlayers = 0;
    Table properties = {};
    /// The keys of the properties that the lobby's room list shows.
    std::vector<std::string> lobbyKeys = {};
    /// The keys of the room's properties that only its master may write, such as its map.
    std::vector<std::string> masterKeys = {};
    /// A leaver's objects, buffered calls and cached events go with him.
    bool cleanUpOnLeave = true;
    /// Players see each other's user ids.
    bool publishUserIds = false;
    /// How long the room outlives its last player.
    int emptyRoomTtlMs = 0;

    auto Fields() {
        return std::tie(isVisible, isOpen, maxPlayers, properties, lobbyKeys, masterKeys, cleanUpOnLeave,
                        publishUserIds, emptyRoomTtlMs);
    }
};

/// A room as the lobby lists it.
struct RoomInfo {
    std::string name = {};
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    /// The room has ended or was hidden: take it off the list. Only `name` is set then.
    bool removedFromList = false;
    Table properties = {};

    auto Fields() { return std::tie(name, playerCount, maxPlayers, isOpen, isVisible, removedFromList, properties); }
};

/// The friend lookup's answer for one user id.
struct FriendInfo {
    std::string userId = {};
    bool isOnline = false;
    bool isInRoom = false;
    std::string room = {};

    auto Fields() { return std::tie(userId, isOnline, isInRoom, room); }
};

enum class Receivers { Others, All, MasterClient };

/// Whether an event is kept for players who join later.
enum class Caching {
    DoNotCache,
    /// Until its sender leaves.
    Room,
    /// For as long as the room lasts.
    RoomGlobal,
};

}  // namespace wire
