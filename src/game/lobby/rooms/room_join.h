#pragma once

#include <functional>
#include <map>

#include "game/lobby/rooms/room_choices.h"
#include "wire/room_types.h"

namespace engine {
class Entity;
}

/// What the way into a room asks of the menu that it runs in. Each menu's controller answers it.
class RoomMenu {
public:
    virtual ~RoomMenu() = default;

    /// The menu's rules, where the two menus differ.
    virtual const RoomRules& Rooms() const = 0;
    /// The rooms that the lobby lists now, by name.
    virtual const std::map<std::string, wire::RoomInfo>& ListedRooms() const = 0;
    /// Owns the downloads, so that they outlive the row that started them.
    virtual const engine::Entity& JoinOwner() const = 0;
    virtual void ShowPopUp(const std::string& name) = 0;
    /// Opens the password window for the room.
    virtual void AskPassword(const wire::RoomInfo& room) = 0;
    /// The small busy sign while a level is fetched, and its end.
    virtual void ShowBusy(const std::string& text) = 0;
    virtual void StopBusy() = 0;
    /// After the installed levels have changed.
    virtual void RescanLevels() = 0;
    /// Just before the join request goes out.
    virtual void BeforeJoin() {}
};

/// The one way into a listed room, for the room lists of both menus, their password windows and the friends: the ping,
/// password and place checks, the download of the room's shared level and of the packs that it needs, and the join.
namespace RoomJoin {

/// From the first check on. A room with a password opens the password window instead.
void Join(RoomMenu& menu, const wire::RoomInfo& room);
/// The listed room of that name, as above; one that is not listed is asked for by name.
void JoinByName(RoomMenu& menu, const std::string& roomName);
/// The password window's answer: false for a wrong password or a full room. A right one with too high a ping says so
/// and joins nothing.
bool JoinWithPassword(RoomMenu& menu, const wire::RoomInfo& room, const std::string& typed);
/// After the checks: installs what the room needs and joins it.
void InstallAndJoin(RoomMenu& menu, const wire::RoomInfo& room);
/// Installs a shared level's package and the packs that it lists, then scans the installed levels again. `done` is
/// told whether the level can be played; on a failure the player has been told.
void Install(RoomMenu& menu, int modId, std::function<void(bool)> done);

/// "mId", or -1 when a room does not carry it.
int PackageOf(const wire::Table& properties);
/// Players >= limit; a limit of 0 is none. The lists' rows keep two more places of a server-mode room free.
bool IsFull(const wire::RoomInfo& room);
/// A room that names no ping limit takes every ping.
bool PingTooHigh(const wire::RoomInfo& room);
/// Open, with a free place, no password and a ping limit above this client's ping.
bool IsOpenToAutoMatch(const wire::RoomInfo& room);

}  // namespace RoomJoin
