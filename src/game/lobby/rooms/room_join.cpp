/*
 * Takes a player from a chosen room to the join request. Join and JoinWithPassword make the
 * checks, InstallAndJoin fetches a shared level where the menu has them, and SendJoin ends each
 * successful path. Download results arrive through callbacks that hold the menu by reference, and
 * done carries the outcome on to the next step.
 */
#include "game/lobby/rooms/room_join.h"

#include "game/ground/localization/localization.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_password.h"
#include "online/realtime/network.h"
#include "online/sharing/sharing.h"

using online::Network;

namespace RoomJoin {
namespace {

constexpr const char* UpdateFailed = "errormodupdate";

void Fail(RoomMenu& menu) {
    menu.StopBusy();
    menu.ShowPopUp(UpdateFailed);
}

// The menu is reached again through its owner, which the sharing client keeps alive for the callbacks.
void InstallDependencies(RoomMenu& menu, const online::PackageProfile& profile, const std::function<void(bool)>& done,
                         std::shared_ptr<online::InstallBudget> budget) {
    // The list can be read only now, because it lies in the folder of the package just installed.
    // A list with a bad line fails the whole install.
    const auto dependencies = InstalledLevels::Dependencies(online::Sharing::InstallFolder(profile.id, profile.build));
    if (!dependencies) {
        Fail(menu);
        return done(false);
    }
    // The rescan runs before done, so the new level is already known when the join goes out. The
    // flag is not looked at.
    const auto finish = [&menu, done](bool) {
        menu.RescanLevels();
        done(true);
    };
    if (dependencies->empty()) return finish(true);
    online::Sharing::DownloadOrUpdateAll(*dependencies, menu.JoinOwner(), finish, std::move(budget));
}

void SendJoin(RoomMenu& menu, const std::string& name) {
    menu.BeforeJoin();
    Network::JoinRoom(name);
}

}  // namespace

int PackageOf(const wire::Table& properties) {
    return properties.Get(RoomKeys::ModId, -1);
}

// The service reads a limit of 0 as none.
bool IsFull(const wire::RoomInfo& room) {
    // With a maximum of 8, the room is full from 8 players on; with 0 it never is.
    return room.maxPlayers > 0 && room.playerCount >= room.maxPlayers;
}

bool PingTooHigh(const wire::RoomInfo& room) {
    // A ping equal to the limit is refused: 200 against 200 is too high, 199 is not.
    return room.properties.Has(RoomKeys::MaxPing) && Network::Ping() >= room.properties.Get(RoomKeys::MaxPing, 0);
}

bool IsOpenToAutoMatch(const wire::RoomInfo& room) {
    return room.isOpen && !IsFull(room) && room.properties.Get(RoomKeys::Password, "").empty() && !PingTooHigh(room);
}

void Join(RoomMenu& menu, const wire::RoomInfo& room) {
    if (PingTooHigh(room)) return menu.ShowPopUp(menu.Rooms().pingPopUp);
    // The password comes before the place check, so a full room with a password still opens the
    // window; JoinWithPassword checks the places afterwards.
    if (!room.properties.Get(RoomKeys::Password, "").empty()) return menu.AskPassword(room);
    if (IsFull(room)) return;
    InstallAndJoin(menu, room);
}

void JoinByName(RoomMenu& menu, const std::string& roomName) {
    const auto& listed = menu.ListedRooms();
    if (const auto found = listed.find(roomName); found != listed.end()) return Join(menu, found->second);
    // For an unlisted room there are no properties to check, so neither ping, password, places nor
    // package is looked at.
    SendJoin(menu, roomName);
}

bool JoinWithPassword(RoomMenu& menu, const wire::RoomInfo& room, const std::string& typed) {
    if (!RoomPassword::Matches(typed, room.properties.Get(RoomKeys::Password, "")) || IsFull(room)) return false;
    // A right password with too high a ping must not seem to join.
    if (PingTooHigh(room)) {
        menu.ShowPopUp(menu.Rooms().pingPopUp);
        return true;
    }
    InstallAndJoin(menu, room);
    return true;
}

void InstallAndJoin(RoomMenu& menu, const wire::RoomInfo& room) {
    const int modId = PackageOf(room.properties);
    // A menu without shared levels joins at once, and its waiting room names a map that it lacks.
    if (modId < 0 || !menu.Rooms().sharedLevels) return SendJoin(menu, room.name);
    // The name is copied because the room reference may be gone when the download ends. After a
    // failure nothing is sent, and Install has already told the player.
    Install(menu, modId, [&menu, name = room.name](bool installed) {
        if (installed) SendJoin(menu, name);
    });
}

void Install(RoomMenu& menu, int modId, std::function<void(bool)> done) {
    menu.ShowBusy(kx_Localization::Instance()->GetText("checkingupdates"));
    // The level and what it needs are one install, within one bound.
    auto budget = std::make_shared<online::InstallBudget>();
    online::Sharing::DownloadOrUpdate(
        modId, menu.JoinOwner(),
        [&menu, done, budget](const online::PackageProfile& profile) {
            InstallDependencies(menu, profile, done, budget);
        },
        [&menu, done, modId](const std::string& error) {
            Log::Warning("The level of package {} could not be installed: {}", modId, error);
            Fail(menu);
            done(false);
        },
        budget);
}

}  // namespace RoomJoin
