#include "game/lobby/rooms/room_join.h"

#include "game/ground/localization/localization.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "online/sharing/sharing.h"

using online::Network;

namespace RoomJoin {
namespace {

constexpr const char* PingTooHigh = "pingtoohigh";
constexpr const char* UpdateFailed = "errormodupdate";
/// What a room that names no ping limit allows.
constexpr int DefaultMaxPing = 1000;

void Fail() {
    const auto ui = kx_LobbyUIField::Instance();
    ui->StopLoading();
    ui->ShowPopUpWindow(UpdateFailed);
}

void InstallDependencies(const online::PackageProfile& profile, const std::function<void(bool)>& done) {
    const auto owner = kx_LobbyField::Instance();
    const auto dependencies = InstalledLevels::Dependencies(online::Sharing::InstallFolder(profile.id, profile.build));
    if (!dependencies) {
        Fail();
        return done(false);
    }
    const auto finish = [done](bool) {
        kx_LobbyUIField::Instance()->SetupModdedMaps();
        done(true);
    };
    if (dependencies->empty()) return finish(true);
    online::Sharing::DownloadOrUpdateAll(*dependencies, *owner, finish);
}

}  // namespace

int PackageOf(const wire::Table& properties) {
    return properties.Get(RoomKeys::ModId, -1);
}

bool IsFull(const wire::RoomInfo& room) {
    return room.maxPlayers > 0 && room.playerCount >= room.maxPlayers;
}

bool IsOpenToAutoMatch(const wire::RoomInfo& room) {
    return room.isOpen && !IsFull(room) && room.properties.Get(RoomKeys::Password, "").empty() &&
           Network::Ping() < room.properties.Get(RoomKeys::MaxPing, DefaultMaxPing);
}

void Join(const wire::RoomInfo& room) {
    if (Network::Ping() >= room.properties.Get(RoomKeys::MaxPing, DefaultMaxPing)) {
        return kx_LobbyUIField::Instance()->ShowPopUpWindow(PingTooHigh);
    }
    if (!room.properties.Get(RoomKeys::Password, "").empty()) {
        return kx_LobbyUIField::Instance()->CheckRoomPassword(room);
    }
    if (IsFull(room)) return;
    InstallAndJoin(room);
}

void JoinByName(const std::string& roomName) {
    const auto ui = kx_LobbyUIField::Instance();
    if (const auto listed = ui->cachedRoomList.find(roomName); listed != ui->cachedRoomList.end()) {
        return Join(listed->second);
    }
    Network::JoinRoom(roomName);
}

void InstallAndJoin(const wire::RoomInfo& room) {
    const int modId = PackageOf(room.properties);
    if (modId < 0) {
        Network::JoinRoom(room.name);
        return;
    }
    Install(modId, [name = room.name](bool installed) {
        if (installed) Network::JoinRoom(name);
    });
}

void Install(int modId, std::function<void(bool)> done) {
    const auto owner = kx_LobbyField::Instance();
    kx_LobbyUIField::Instance()->SetLoading(kx_Localization::Instance()->GetText("checkingupdates"));
    online::Sharing::DownloadOrUpdate(
        modId, *owner, [done](const online::PackageProfile& profile) { InstallDependencies(profile, done); },
        [done, modId](const std::string& error) {
            Log::Warning("The level of package {} could not be installed: {}", modId, error);
            Fail();
            done(false);
        });
}

}  // namespace RoomJoin
