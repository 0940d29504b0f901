/*
 * Carries the menu's connection from the first connect through region changes to the lobby, and
 * back to a menu in offline play when the link is lost. ConnectRealtime starts it, and the
 * service's callbacks move it on: once connected to the master it joins the lobby, and there the
 * menu opens. A region change on a live connection runs in two halves, a delayed disconnect and a
 * reconnect that OnDisconnected starts. PendingRegion, serverchangeRequested and
 * FirstConnectionMade carry the choice from one half to the other.
 */
#include "engine/platform/preferences.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/menu/lobby_ui_field.h"

using engine::Preferences;
using online::Network;

namespace {

constexpr float RegionChangeDelaySeconds = 0.2f;

std::string Localized(std::string_view key) {
    return kx_Localization::Instance()->GetText(key);
}

/// Regions are offered unless the settings pin one.
bool UsesRegions() {
    return Network::Settings().fixedRegion.empty();
}

}  // namespace

void kx_LobbyField::ConnectRealtime() {
    if (Network::IsConnected()) return;
    Network::SetUserId(Network::NickName());
    // Both ways of connecting need it, or players of different versions would meet.
    Network::SetGameVersion(kx_GameData::Instance()->GameVersion);
    // A region picked before the first connection waits in PendingRegion, where -1 means none.
    // FirstConnectionMade is raised before the call, or ChangeServerCloud would store the id again
    // instead of connecting.
    if (PendingRegion != -1 && UsesRegions()) {
        FirstConnectionMade = true;
        ChangeServerCloud(PendingRegion);
    } else {
        Network::Connect();
    }
    kx_LobbyUIField::Instance()->SetLoading(Localized("connectserver"));
}

// Takes one of three ways. On a live online connection it disconnects first, and OnDisconnected
// calls it again. Otherwise, after a first connection, it connects at once. Before that it just
// remembers the region for ConnectRealtime.
void kx_LobbyField::ChangeServerCloud(int id) {
    if (Network::IsConnected() && !Network::OfflineMode() && FirstConnectionMade) {
        serverchangeRequested = true;
        kx_LobbyUIField::Instance()->SetLoading(Localized("connectserver"));
        PendingRegion = id;
        Invoke("DelayDisconnect", RegionChangeDelaySeconds, [this] { DelayDisconnect(); });
        return;
    }
    if (Network::Settings().appId.empty()) {
        Log::Warning("An application id is needed to change the server.");
        return;
    }
    if (FirstConnectionMade) {
        // Cleared before connecting, because PendingRegion keeps its value: a later disconnect by
        // the client would otherwise be taken for another region change.
        serverchangeRequested = false;
        ConnectToRegion(id);
        return;
    }
    PendingRegion = id;
    serverchangeRequested = true;
}

void kx_LobbyField::ConnectToRegion(int id) {
    // The member name serves both as the service's token and as the stored preference that the
    // region dropdown reads back.
    const std::string region(engine::EnumName(RegionOfDropdown(id)));
    Network::SetUserId(Network::NickName());
    Network::SetGameVersion(kx_GameData::Instance()->GameVersion);
    Network::ConnectToRegion(region);
    Preferences::SetString(RegionKey, region);
}

void kx_LobbyField::OnConnected() {
    FirstConnectionMade = true;
    if (!UsesRegions()) {
        Log::Info("Server connection established to: {} (realtime)", Network::ServerAddress());
        return;
    }
    Log::Info("Server connection established to: {}", Network::Region());
    // What follows a slash is not part of the token: "eu/x" has to become "eu" before it can be
    // parsed.
    const std::string region = engine::Split(Network::Region(), '/')[0];
    const auto ui = kx_LobbyUIField::Instance();
    if (const auto code = engine::ParseEnum<ServerRegionCode>(region); code && ui->RegionDropdown) {
        ui->SetRegionWithoutNotify(DropdownOfRegion(*code));
    }
}

void kx_LobbyField::OnConnectedToMaster() {
    if (!Network::OfflineMode()) Network::JoinLobby();
}

void kx_LobbyField::OnDisconnected(online::DisconnectCause cause) {
    if (cause == online::DisconnectCause::DisconnectByClientLogic) {
        if (AppQuit) {
            Log::Info("Disconnect from Server!");
        } else if (PendingRegion == -1) {
            Log::Info("Disconnect from cloud!");
        } else if (!serverchangeRequested) {
            Log::Info("Disconnect from Server.");
        } else {
            Log::Info("Changing server!");
            ChangeServerCloud(PendingRegion);
        }
        return;
    }
    const std::string causeName(online::NameOf(cause));
    const auto ui = kx_LobbyUIField::Instance();
    // The menu is loaded anew, offline, and shows the box there.
    kx_LobbyUIField::PendingModal = {{Localized("connectionfailed"), causeName}};
    // The load is asynchronous, so the box is shown in this menu too; the static PendingModal
    // carries it into the next one, where OnStart takes it.
    ui->ShowModal(Localized("connectionfailed"), causeName);
    ui->StopLoading();
    OfflineState::PlayWithoutService(true);
    kx_UtilityHelper::LoadLevelAsync(kx_GameData::Instance()->MainMenuScene);
    Log::Warning("Failed to connect to server, cause: {}", causeName);
}

void kx_LobbyField::OnJoinedLobby() {
    Log::Info("Player <b>{}</b> joined to the lobby", Network::LocalPlayer().UserId());
    const auto ui = kx_LobbyUIField::Instance();
    ui->SetPlayerNameText(Network::NickName());
    ui->StopLoading();
    ui->ShowTopPanel(true);
    // Rooms that went while we were away are not reported as gone.
    ui->ClearRoomList();
    ConnectLobbyChat();
    ResetValues();
    alreadyLoadHome = true;
    ui->Home();
    const auto session = kx_DataBase::SignedIn();
    // An account with the Server status goes straight on to host its official room.
    if (session && session->LocalUser.UserStatus == LoginUserInfo::Status::Server) CreateServerRoom();
}

void kx_LobbyField::OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) {
    Log::Info("Room list updated, total rooms: {}", rooms.size());
    ServerList(rooms);
}
