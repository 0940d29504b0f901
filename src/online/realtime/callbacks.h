#pragma once

#include <string>
#include <vector>

#include "online/realtime/types.h"

namespace online {

/// What the realtime client reports, on the main thread. Derive from it beside your base class and register with
/// `Network::AddCallbackTarget(*this)`. A target that is destroyed unregisters itself.
class Callbacks {
public:
    virtual ~Callbacks();

    virtual void OnConnected() {}
    /// Ready for lobby and room requests: after connecting, and again after leaving a room.
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}

    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    /// Every room after joining the lobby, later only those that changed or went.
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*rooms*/) {}
    virtual void OnFriendListUpdate(const std::vector<FriendInfo>& /*friends*/) {}

    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(RoomError /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(RoomError /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(RoomError /*code*/, const std::string& /*message*/) {}
    /// Also before OnDisconnected, when the connection ends inside a room.
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEnteredRoom(Player /*newPlayer*/) {}
    /// He is off the player list already; his objects still exist.
    virtual void OnPlayerLeftRoom(Player /*otherPlayer*/) {}
    /// Comes before the OnPlayerLeftRoom of the old master.
    virtual void OnMasterClientSwitched(Player /*newMaster*/) {}
    virtual void OnRoomPropertiesUpdate(const wire::Table& /*changed*/) {}
    /// A change of nickname is reported with an empty table.
    virtual void OnPlayerPropertiesUpdate(Player /*target*/, const wire::Table& /*changed*/) {}

    virtual void OnEvent(const Event& /*event*/) {}
};

}  // namespace online
