#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "online/realtime/callbacks.h"
#include "online/realtime/room.h"

namespace online {

class NetworkView;

/// The client of the realtime service. Requests return whether they were sent; their outcome comes through `Callbacks`.
class Network {
public:
    Network() = delete;

    /// Adding twice is harmless. Targets are called in the order in which they were added.
    static void AddCallbackTarget(Callbacks& target);
    static void RemoveCallbackTarget(Callbacks& target);

    // Who we are. The user id and the game version count from the next connection on.
    static ServiceSettings& Settings();
    static const std::string& NickName();
    static void SetNickName(std::string nickName);
    /// Offline, the local player's. Online the service decides: an account's nick for a valid session, and otherwise
    /// a guest id of its own making.
    static void SetUserId(std::string userId);
    /// The signed-in account's proof (wire::RoomsProof); empty for a guest.
    static void SetSession(std::string proof);
    static const std::string& GameVersion();
    static void SetGameVersion(std::string version);

    // The connection.
    static bool Connect();
    static bool ConnectToRegion(std::string region);
    /// Ends the connection at once; OnLeftRoom and OnDisconnected follow in the next frame.
    static void Disconnect();
    static ClientState State();
    /// True from Connect until the connection ends, and in offline mode.
    static bool IsConnected();
    /// Connected, and not in the middle of connecting, joining or leaving.
    static bool IsConnectedAndReady();
    static const std::string& Region();
    static std::string ServerAddress();
    /// Round trip in milliseconds.
    static int Ping();
    static Traffic TrafficTotals();

    /// Offline mode runs the room in this process, with the local player as master. Switching it on ends any connection
    /// and reports OnConnectedToMaster. Room requests and property writes are answered before they return; events come
    /// back in the next frame.
    static void SetOfflineMode(bool offline);
    static bool OfflineMode();

    // The lobby.
    static bool JoinLobby();
    static bool LeaveLobby();
    static bool InLobby();
    /// A lookup made while another is unanswered, or soon after one, is refused.
    static bool FindFriends(const std::vector<std::string>& userIds);
    static int CountOfRooms();
    static int CountOfPlayers();
    static int CountOfPlayersInRooms();
    static int CountOfPlayersOnMaster();

    // Rooms.
    static bool CreateRoom(std::string name, RoomOptions options = {});
    static bool JoinRoom(std::string name);
    static bool JoinOrCreateRoom(std::string name, RoomOptions options = {});
    /// Joins an open, visible room with a free place whose listed properties match the filter.
    static bool JoinRandomRoom(wire::Table filter = {});
    /// Also resumes a paused queue. Instantiated objects go at the end of the frame of OnLeftRoom.
    static bool LeaveRoom();
    static bool InRoom();
    static const Room& CurrentRoom();

    /// Never none.
    static Player LocalPlayer();
    static Player MasterClient();
    static bool IsMasterClient();
    static std::vector<Player> PlayerList();
    static std::vector<Player> PlayerListOthers();
    /// The master throws a player off the server.
    static bool CloseConnection(Player player);

    /// Seconds on the room's shared clock. It starts at 10,000 and stays small enough for a float.
    static double Time();

    static bool RaiseEvent(std::uint8_t code, wire::Value content, const EventOptions& options = {});

    /// Makes the template, whose root must have an instantiable NetworkView, on every client, also those who join
    /// later. `data` is there before the copy's first hook. None, with an error in the log, outside a room or for an
    /// unknown template.
    static engine::Ref<engine::Object> Instantiate(std::string_view templateName, const engine::Vector3& position,
                                                   const engine::Quaternion& rotation, wire::Array data = {});
    /// The same for an object that belongs to whoever is master. Only the master may call it.
    static engine::Ref<engine::Object> InstantiateRoomObject(std::string_view templateName,
                                                             const engine::Vector3& position,
                                                             const engine::Quaternion& rotation, wire::Array data = {});
    /// Destroys the object of a view on every client and drops its buffered calls. Allowed for its creator and the
    /// master. Harmless twice and on none; outside a room it destroys only this copy.
    static void Destroy(engine::Ref<engine::Object> object);
    /// The master gives a view a fresh id, which it must then announce so that the others can `SetViewId` theirs.
    static bool AllocateRoomViewId(NetworkView& view);
    /// The owner and the master remove all of the view's buffered calls, anybody else only his own.
    static void RemoveBufferedCalls(const NetworkView& view);

    /// A pause stops dispatch at once and loses nothing. After resuming, dispatch goes on once no scene is loading and
    /// the scene's objects have started.
    static void SetMessageQueueRunning(bool running);
    static bool IsMessageQueueRunning();

    /// How often a second waiting messages are sent: by default every frame.
    static void SetSendRate(int perSecond);
    /// How often a second owned views write their state: by default 10.
    static void SetSerializationRate(int perSecond);
    static int SerializationRate();
};

}  // namespace online
