/*
 * Each override raises the static event of its kind with the arguments it was given and keeps
 * nothing itself, so listeners subscribe to the class and need no instance. OnJoinedRoom raises
 * JoinRoom, the one pair whose names differ.
 */
#include "game/ground/network/realtime_callbacks.h"

void kx_RealtimeCallbacks::OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) {
    PlayerPropertiesUpdate(target, changed);
}

void kx_RealtimeCallbacks::OnPlayerLeftRoom(online::Player otherPlayer) {
    PlayerLeftRoom(otherPlayer);
}

void kx_RealtimeCallbacks::OnPlayerEnteredRoom(online::Player newPlayer) {
    PlayerEnteredRoom(newPlayer);
}

void kx_RealtimeCallbacks::OnRoomPropertiesUpdate(const wire::Table& changed) {
    RoomPropertiesUpdate(changed);
}

void kx_RealtimeCallbacks::OnLeftRoom() {
    LeftRoom();
}

void kx_RealtimeCallbacks::OnJoinedRoom() {
    JoinRoom();
}

void kx_RealtimeCallbacks::OnMasterClientSwitched(online::Player newMaster) {
    MasterClientSwitched(newMaster);
}

REGISTER_COMPONENT(kx_RealtimeCallbacks);
