#pragma once

#include <functional>

#include "wire/room_types.h"

/// The one way into a listed room, for the room list, the password window and the friends: the ping, password and
/// place checks, the download of the room's shared level and of the packs that it needs, and the join. It runs on the
/// menu's controller, so that it outlives the row that started it.
namespace RoomJoin {

/// From the first check on. A room with a password opens the password window instead.
void Join(const wire::RoomInfo& room);
/// The listed room of that name, as above; one that is not listed is asked for by name.
void JoinByName(const std::string& roomName);
/// After the checks: installs what the room needs and joins it.
void InstallAndJoin(const wire::RoomInfo& room);
/// Installs a shared level's package and the packs that it lists, then scans the installed levels again. `done` is
/// told whether the level can be played; on a failure the player has been told.
void Install(int modId, std::function<void(bool)> done);

/// "mId", or -1 when a room does not carry it.
int PackageOf(const wire::Table& properties);
bool IsFull(const wire::RoomInfo& room);
/// Open, with a free place, no password and a ping limit above this client's ping.
bool IsOpenToAutoMatch(const wire::RoomInfo& room);

}  // namespace RoomJoin
