#pragma once

#include <deque>

#include "engine/scene/world.h"
#include "online/realtime/connection.h"
#include "online/realtime/offline_service.h"
#include "online/realtime/room.h"
#include "online/realtime/room_clock.h"
#include "online/realtime/views.h"

namespace online {

/// What a Player is a handle to.
struct PlayerRecord {
    int actor = -1;
    std::string nickName, userId;
    wire::Table properties;
    bool hasLeft = false;
};

/// The state behind `Network`: it sends requests to the server or the offline service and turns their replies into
/// the room's local copy and into callbacks. Game code does not use it directly.
class Client : public engine::System {
public:
    static Client& Get() { return engine::SystemOf<Client>(); }

    void Run(engine::Phase phase) override;

    bool Connect(std::string region);
    void Disconnect();
    void SetOfflineMode(bool offline);
    bool SetInLobby(bool inLobby);
    bool FindFriends(const std::vector<std::string>& userIds);
    bool Enter(wire::EnterMode mode, std::string name, RoomOptions options);
    bool Leave();
    void SetQueueRunning(bool running);
    void SetNickName(std::string nickName);
    void SetProperties(PlayerRecord& player, const wire::Table& changes, const wire::Table& expected);
    /// False, with nothing sent, outside a room.
    bool SendToRoom(wire::Request request, wire::Delivery delivery = wire::Delivery::Reliable);

    ClientState State() const { return state_; }
    bool InRoom() const { return state_ == ClientState::InRoom; }
    bool IsOffline() const { return offline_.has_value(); }
    bool IsQueueRunning() const { return queueRunning_; }
    const Room& CurrentRoom() const { return room_; }
    Player LocalPlayer() const { return Player(local_); }
    Player Master() const { return room_.GetPlayer(room_.masterActor_); }
    /// A stand-in that knows only its number for a player who has left.
    Player Sender(int actor) const;
    bool CleansUpOnLeave() const { return cleanUpOnLeave_; }
    const std::string& Region() const { return region_; }
    std::string ServerAddress() const;
    const wire::Counts& Counts() const { return counts_; }
    Traffic TrafficTotals() const;
    double RoomTime() const;
    double RoundTrip() const { return clock_.RoundTrip(); }

    ServiceSettings settings;
    std::string userId, gameVersion;
    /// Proves the account on connecting.
    std::string session;
    /// 0: every frame.
    int sendRate = 0;
    int serializationRate = 10;
    Views views;

private:
    bool Send(wire::Request request, wire::Delivery delivery = wire::Delivery::Reliable);
    /// Takes what cannot wait for the queue, and queues the rest.
    void Accept(wire::Reply reply);
    void DispatchQueue();
    void Dispatch(wire::Reply& reply);
    void SendDue();
    void EndConnection(DisconnectCause cause);
    void ReportEndedConnection();
    void ReportLeftRoom();
    std::shared_ptr<PlayerRecord> RecordOf(int actor) const;
    Player AddPlayer(wire::PlayerEntered& entry, std::shared_ptr<PlayerRecord> record);

    void On(wire::Welcome& welcome);
    void On(wire::RoomList& list);
    void On(wire::FriendList& list);
    void On(wire::EnterRefused& refusal);
    void On(wire::Entered& entered);
    void On(wire::LeaveRoom& confirmation);
    void OnInRoom(wire::PlayerEntered& entry);
    void OnInRoom(wire::PlayerLeft& left);
    void OnInRoom(wire::PropertiesChanged& change);
    void OnInRoom(wire::SetRoomOption& change);
    void OnInRoom(wire::SetNickName& change);
    void OnInRoom(wire::Raised& raised);

    std::unique_ptr<Connection> connection_;
    std::optional<OfflineService> offline_;
    ClientState state_ = ClientState::Disconnected;
    ClientState stateBeforeJoining_ = ClientState::ConnectedToMaster;
    std::optional<DisconnectCause> unreportedEnd_;
    std::string region_;
    wire::Counts counts_;
    Traffic earlierTraffic_;
    RoomClock clock_;

    std::deque<wire::Reply> queue_;
    bool queueRunning_ = true;
    /// The queue was resumed and the scene's objects may not have started yet.
    bool settling_ = false;
    double nextFlushAt_ = 0, nextStatesAt_ = 0, nextFriendLookupAt_ = 0;

    Room room_;
    bool cleanUpOnLeave_ = true;
    std::shared_ptr<PlayerRecord> local_ = std::make_shared<PlayerRecord>();
    std::map<int, std::shared_ptr<PlayerRecord>> records_;
};

}  // namespace online
