/*
 * Answers questions about the connection, the room's mode, the players' teams and the objects that
 * stand for players, reading the network's room and player properties. The game mode is the one
 * answer that is kept, separately in each behaviour; the others are looked up afresh on each call.
 */
#include "game/ground/update/realtime_helper.h"

#include "game/ground/network/property_keys.h"

using online::Network;

GameMode kx_RealtimeHelper::GetGameMode() const {
    if (!isRoomReady()) return GameMode::FFA;
    // The cache is filled only inside a room, so asking too early does not fix FFA for good. Once
    // filled it is not refreshed, and a later change of mode shows only through
    // GetGameModeUpdated.
    if (!gameModeDownloaded_) {
        gameMode_ = GetGameModeUpdated();
        gameModeDownloaded_ = true;
    }
    return gameMode_;
}

GameMode kx_RealtimeHelper::GetGameModeUpdated() const {
    if (!isRoomReady()) return GameMode::FFA;
    // A missing or unknown mode falls back to gameMode_, which is FFA until GetGameMode has stored
    // another.
    return engine::ParseEnum<GameMode>(Network::CurrentRoom().Properties().Get(RoomKeys::Mode, "")).value_or(gameMode_);
}

std::string kx_RealtimeHelper::LocalName() {
    return isConnected() ? Network::LocalPlayer().NickName() : "None";
}

bool kx_RealtimeHelper::isConnected() {
    return Network::IsConnected();
}

bool kx_RealtimeHelper::isRoomReady() {
    return Network::IsConnected() && Network::InRoom();
}

std::string kx_RealtimeHelper::myTeam() {
    return Network::LocalPlayer().Properties().Get(PlayerKeys::Team, "");
}

std::string kx_RealtimeHelper::GetTeam(const online::Player& player) {
    return isConnected() ? player.Properties().Get(PlayerKeys::Team, "") : std::string();
}

Team kx_RealtimeHelper::GetTeamEnum(const online::Player& player) {
    // While disconnected GetTeam gives empty text, which ends up as All just like an unknown name.
    const Team team = engine::ParseEnum<Team>(GetTeam(player)).value_or(Team::All);
    return team == Team::None ? Team::All : team;
}

List<online::Player> kx_RealtimeHelper::GetPlayersInTeam(std::string_view team) {
    List<online::Player> players = Network::PlayerList();
    // PlayerList gives a list of our own to thin out. Players without a team have empty text and
    // match only an empty `team`.
    players.RemoveAll([&](const online::Player& player) { return GetTeam(player) != team; });
    return players;
}

bool kx_RealtimeHelper::isMine() const {
    const auto view = FindView();
    // A behaviour without a view counts as not ours.
    return view && view->IsMine();
}

Ref<online::NetworkView> kx_RealtimeHelper::FindPlayerView(int viewId) {
    return online::NetworkView::Find(viewId);
}

Ref<Object> kx_RealtimeHelper::FindPlayerRoot(int viewId) {
    const auto view = FindPlayerView(viewId);
    return view ? &view->Self() : nullptr;
}

Ref<Object> kx_RealtimeHelper::FindNetworkPlayer(const online::Player& player) {
    return player ? engine::FindObject(player.NickName()) : nullptr;
}

Ref<online::NetworkView> kx_RealtimeHelper::GetNetworkView(Ref<Object> object) {
    return object->GetComponentInChildren<online::NetworkView>(engine::Inactive::Include);
}
