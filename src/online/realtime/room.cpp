/*
 * Finds players in the room's list and turns changes to the room into requests sent through the
 * client. The setters do not touch the room's fields themselves and do not report whether the
 * request was sent.
 */
#include "online/realtime/room.h"

#include "online/realtime/client.h"

namespace online {

Player Room::GetPlayer(int actorNumber) const {
    const auto found = std::ranges::find(players_, actorNumber, &Player::ActorNumber);
    // An unknown number gives a none player, which callers can still read from.
    return found == players_.end() ? Player() : *found;
}

void Room::SetProperties(const wire::Table& changes, const wire::Table& expected) const {
    // kRoomItself stands where a player's write has his actor number.
    Client::Get().SendToRoom(wire::SetProperties{wire::kRoomItself, changes, expected});
}

void Room::SetProperty(std::string_view key, wire::Value value) const {
    SetProperties({{std::string(key), std::move(value)}});
}

void Room::AddToProperty(std::string_view key, int amount) const {
    Client::Get().SendToRoom(wire::AddToProperty{wire::kRoomItself, std::string(key), amount});
}

void Room::SetOpen(bool open) const {
    Client::Get().SendToRoom(wire::SetRoomOption{wire::RoomOption::Open, open});
}

void Room::SetVisible(bool visible) const {
    Client::Get().SendToRoom(wire::SetRoomOption{wire::RoomOption::Visible, visible});
}

void Room::SetMaxPlayers(int maxPlayers) const {
    Client::Get().SendToRoom(wire::SetRoomOption{wire::RoomOption::MaxPlayers, maxPlayers});
}

}  // namespace online
