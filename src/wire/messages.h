#pragma once

#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "wire/room_types.h"

// Everything that a client and the server say to each other. A message travels as an array: its index in `Request` or
// `Reply`, then its fields in the order of `Fields()`. Times are the room's clock in milliseconds.
namespace wire {

/// Goes up whenever a message changes.
constexpr int kProtocolVersion = 3;

constexpr std::size_t kMaxNameLength = 200;
constexpr std::size_t kMaxFriendsPerLookup = 512;

enum class Service { Rooms, Chat };

/// The first message of every connection.
struct Hello {
    int protocol = kProtocolVersion;
    Service service = Service::Rooms;
    std::string appId = {}, gameVersion = {}, region = {}, userId = {};
    /// A signed-in player's proof of his account (see `RoomsProof`); empty for a guest. With a valid one the rooms know
    /// him by his account, and otherwise by an id of their own making, whatever `userId` says.
    std::string session = {};
    auto Fields() { return std::tie(protocol, service, appId, gameVersion, region, userId, session); }
};

struct Welcome {
    std::string userId = {};
    auto Fields() { return std::tie(userId); }
};

struct Ping {
    int serial = 0;
    auto Fields() { return std::tie(serial); }
};

struct Pong {
    int serial = 0;
    /// -1 outside a room.
    int time = -1;
    auto Fields() { return std::tie(serial, time); }
};

// Lobby and matchmaking.

struct SetInLobby {
    bool inLobby = true;
    auto Fields() { return std::tie(inLobby); }
};

struct RoomList {
    /// The whole list, which confirms the lobby join; otherwise only what changed.
    bool complete = false;
    std::vector<RoomInfo> rooms = {};
    auto Fields() { return std::tie(complete, rooms); }
};

struct Counts {
    int rooms = 0, playersInRooms = 0, playersOutsideRooms = 0;
    auto Fields() { return std::tie(rooms, playersInRooms, playersOutsideRooms); }
    bool operator==(const Counts&) const = default;
};

struct FindFriends {
    std::vector<std::string> userIds = {};
    auto Fields() { return std::tie(userIds); }
};

struct FriendList {
    std::vector<FriendInfo> friends = {};
    auto Fields() { return std::tie(friends); }
};

enum class EnterMode { Create, Join, JoinOrCreate, JoinRandom };

struct EnterRoom {
    EnterMode mode = EnterMode::Join;
    std::string name = {};
    /// For JoinRandom, `options.properties` is the filter.
    RoomOptions options = {};
    std::string nickName = {};
    Table playerProperties = {};
    auto Fields() { return std::tie(mode, name, options, nickName, playerProperties); }
};

struct EnterRefused {
    EnterMode mode = EnterMode::Join;
    RoomError error = RoomError::NotFound;
    auto Fields() { return std::tie(mode, error); }
};

struct PlayerEntered {
    int actor = 0;
    std::string nickName = {}, userId = {};
    Table properties = {};
    auto Fields() { return std::tie(actor, nickName, userId, properties); }
};

/// Confirms the entry. The room's cache follows it.
struct Entered {
    bool created = false;
    std::string name = {};
    RoomOptions options = {};
    int actor = 0, master = 0, time = 0;
    std::vector<PlayerEntered> players = {};
    auto Fields() { return std::tie(created, name, options, actor, master, time, players); }
};

/// Both the request and its confirmation.
struct LeaveRoom {
    auto Fields() { return std::tie(); }
};

// Inside a room.

struct PlayerLeft {
    int actor = 0, master = 0;
    auto Fields() { return std::tie(actor, master); }
};

/// Whose properties a message is about, when it is not an actor number.
constexpr int kRoomItself = 0;
constexpr int kSenderItself = -1;

struct SetProperties {
    int target = kRoomItself;
    Table changes = {}, expected = {};
    auto Fields() { return std::tie(target, changes, expected); }
};

struct AddToProperty {
    int target = kRoomItself;
    std::string key = {};
    int amount = 0;
    auto Fields() { return std::tie(target, key, amount); }
};

struct PropertiesChanged {
    int target = kRoomItself;
    Table changes = {};
    auto Fields() { return std::tie(target, changes); }
};

enum class RoomOption { Open, Visible, MaxPlayers };

/// Both the master's request and its announcement.
struct SetRoomOption {
    RoomOption option = RoomOption::Open;
    int value = 0;
    auto Fields() { return std::tie(option, value); }
};

/// Both the request and its announcement; the service fills in `actor`.
struct SetNickName {
    int actor = 0;
    std::string nickName = {};
    auto Fields() { return std::tie(actor, nickName); }
};

struct CloseConnection {
    int actor = 0;
    auto Fields() { return std::tie(actor); }
};

struct RemoveBufferedCalls {
    int view = 0;
    auto Fields() { return std::tie(view); }
};

struct CustomEvent {
    std::uint8_t code = 0;
    Value content = {};
    auto Fields() { return std::tie(code, content); }
};

struct RemoteCall {
    int view = 0;
    std::string name = {};
    Array arguments = {};
    auto Fields() { return std::tie(view, name, arguments); }
};

struct Instantiation {
    /// The ids of the template's views in tree order; the first names the object.
    std::vector<int> views = {};
    std::string templateName = {};
    glm::vec3 position{};
    glm::quat rotation{1, 0, 0, 0};
    Array data = {};
    auto Fields() { return std::tie(views, templateName, position, rotation, data); }
};

struct Destruction {
    int view = 0;
    auto Fields() { return std::tie(view); }
};

/// The sender takes the view; clients honour it for views that allow a takeover.
struct Takeover {
    int view = 0;
    auto Fields() { return std::tie(view); }
};

using Action = std::variant<CustomEvent, RemoteCall, Instantiation, Destruction, Takeover>;

/// Asks the room to pass an action on. Only events and calls choose their receivers and caching.
struct Raise {
    Action action = {};
    Receivers receivers = Receivers::Others;
    Caching caching = Caching::DoNotCache;
    std::vector<int> targets = {};
    auto Fields() { return std::tie(action, receivers, caching, targets); }
};

struct Raised {
    int sender = 0;
    bool senderWasMaster = false;
    int time = 0;
    Action action = {};
    auto Fields() { return std::tie(sender, senderWasMaster, time, action); }
};

/// View states (see view_states.h), sent unreliably to the others. The service fills in `sender` and `time`.
struct States {
    int sender = 0, time = 0;
    Bytes packed = {};
    auto Fields() { return std::tie(sender, time, packed); }
};

// Chat.

/// Both the request and its confirmation, which lists the channels that were granted.
struct Subscribe {
    std::vector<std::string> channels = {};
    int historyLength = 0;
    auto Fields() { return std::tie(channels, historyLength); }
};

/// Both the request and its confirmation.
struct Unsubscribe {
    std::vector<std::string> channels = {};
    auto Fields() { return std::tie(channels); }
};

/// The service fills in `sender`.
struct ChannelMessage {
    std::string channel = {}, sender = {};
    Value content = {};
    auto Fields() { return std::tie(channel, sender, content); }
};

/// Goes to the receiver and back to the sender. The service fills in `sender`.
struct PrivateMessage {
    std::string receiver = {}, sender = {};
    Value content = {};
    auto Fields() { return std::tie(receiver, sender, content); }
};

/// Goes to those who share a channel with the user. The service fills in `user`.
struct UserStatus {
    std::string user = {};
    int status = 0;
    Value message = {};
    auto Fields() { return std::tie(user, status, message); }
};

/// From a client to the server.
using Request = std::variant<Hello, Ping, SetInLobby, FindFriends, EnterRoom, LeaveRoom, SetProperties, AddToProperty,
                             SetRoomOption, SetNickName, CloseConnection, RemoveBufferedCalls, Raise, States, Subscribe,
                             Unsubscribe, ChannelMessage, PrivateMessage, UserStatus>;

/// From the server to a client.
using Reply = std::variant<Welcome, Pong, RoomList, Counts, FriendList, EnterRefused, Entered, LeaveRoom, PlayerEntered,
                           PlayerLeft, PropertiesChanged, SetRoomOption, SetNickName, Raised, States, Subscribe,
                           Unsubscribe, ChannelMessage, PrivateMessage, UserStatus>;

Bytes EncodeRequest(Request request);
Bytes EncodeReply(Reply reply);

/// Empty for anything but one whole, well-formed message.
std::optional<Request> DecodeRequest(std::span<const std::uint8_t> bytes);
std::optional<Reply> DecodeReply(std::span<const std::uint8_t> bytes);

}  // namespace wire
