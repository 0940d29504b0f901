/*
 * Declares static events for the room callbacks and the overrides that raise them. The events
 * belong to the class, so a subscription outlasts the scene's component and has to be removed by
 * the listener.
 */
#pragma once

#include "game/prelude.h"
#include "online/realtime/network_behaviour.h"

/// Passes the realtime client's room callbacks on as static events. Each match scene has one.
class kx_RealtimeCallbacks : public online::CallbackBehaviour {
public:
    // The table comes by reference from the callback's own argument; a listener that needs it
    // after the call must copy it.
    static inline Event<online::Player, const wire::Table&> PlayerPropertiesUpdate;
    static inline Event<online::Player> PlayerLeftRoom;
    static inline Event<online::Player> PlayerEnteredRoom;
    static inline Event<const wire::Table&> RoomPropertiesUpdate;
    static inline Event<> LeftRoom;
    static inline Event<> JoinRoom;
    static inline Event<online::Player> MasterClientSwitched;

    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) override;
    void OnPlayerLeftRoom(online::Player otherPlayer) override;
    void OnPlayerEnteredRoom(online::Player newPlayer) override;
    void OnRoomPropertiesUpdate(const wire::Table& changed) override;
    void OnLeftRoom() override;
    void OnJoinedRoom() override;
    void OnMasterClientSwitched(online::Player newMaster) override;
};
