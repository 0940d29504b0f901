/*
 * Carries a player from joining a room to loading its map, driven by the network callbacks.
 * Joining starts WaitUntilFullyJoin, which enters a match already running or else takes a team and
 * shows the waiting screen. The match starts through the room property WaitingStateKey: the master
 * writes it, and each client that sees it turn to Started runs MoveToMap. Ready marks travel as
 * events and are kept in readyPlayers, so the master hands them to newcomers. The flag
 * movingToMap_ lets a move begin once per room.
 */
#include "game/lobby/waiting_room/waiting_room.h"

#include "game/accounts/session/data_base.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/offline_state.h"
#include "game/lobby/waiting_room/waiting_room_ui.h"

using online::Network;

namespace {

constexpr float ScreenDelaySeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(kx_WaitingRoomField);
REGISTER_COMPONENT(kx_WaitingRoom);

void WaitingRoom::Describe(engine::Type<WaitingRoom>& type) {
    type.Field("MenuScreens", &WaitingRoom::MenuScreens, engine::Required)
        .Field("readyPlayers", &WaitingRoom::readyPlayers, engine::Transient)
        .Field("isLocalReady", &WaitingRoom::isLocalReady, engine::Transient)
        .Action("SetLocalPlayerReady", &WaitingRoom::SetLocalPlayerReady)
        .Action("StartGame", &WaitingRoom::StartGame);
}

void kx_WaitingRoomField::Describe(engine::Type<kx_WaitingRoomField>& type) {
    type.Base<WaitingRoom>();
}

void kx_WaitingRoom::Describe(engine::Type<kx_WaitingRoom>& type) {
    type.Base<WaitingRoom>();
}

void WaitingRoom::OnCreate() {
    readyPlayers.clear();
    Network::AddCallbackTarget(*this);
}

void WaitingRoom::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

// MenuScreens is a required field and is used here without a null check, so the object must carry
// a WaitingRoomMenu.
Ref<WaitingRoomMenu> WaitingRoom::Menu() const {
    return MenuScreens->GetComponent<WaitingRoomMenu>();
}

void WaitingRoom::OnJoinedRoom() {
    Menu()->ShowTopPanel(false);
    // With any other join method the top panel is still hidden, but no team is taken and no screen
    // opens from here.
    if (kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::WaitingRoom) StartRoutine(WaitUntilFullyJoin());
}

Routine WaitingRoom::WaitUntilFullyJoin() {
    // A flag left over from an earlier room would make MoveToMap return at once.
    movingToMap_ = false;
    while (!Network::InRoom()) co_await engine::NextFrame();
    // An offline game has nobody to wait for: it shows the loading screen now and goes to the map
    // as soon as the team is taken.
    const bool offline = OfflineState::Game();
    if (offline) co_await ShowLoadingScreen();

    const online::Room& room = Network::CurrentRoom();
    if (Network::IsMasterClient()) {
        SetWaitingState(WaitingState::Waiting);
    } else if (room.Properties().Get(WaitingStateKey, 0) == static_cast<int>(WaitingState::Started)) {
        // The match is on: this player takes his team in it.
        movingToMap_ = true;
        // This path bypasses MoveToMap, so the flag set above stops a later Started change from
        // loading a second time. CheckMap turns the queue on again if the map is absent.
        Network::SetMessageQueueRunning(false);
        co_return EnterStartedRoom();
    }

    // In server mode the master returns before AutoJoinToTeam and so takes no team here. If his
    // own write comes back through OnRoomPropertiesUpdate, the flag in MoveToMap makes the second
    // move return.
    if (Network::IsMasterClient() && room.Properties().Get<bool>(RoomKeys::ServerMode)) {
        SetWaitingState(WaitingState::Started);
        co_return co_await MoveToMap();
    }
    // The team comes before the screen, because in a team mode InstancePlayerList gives no row to
    // a player who is in neither team.
    AutoJoinToTeam();
    if (offline) co_return co_await MoveToMap();

    Menu()->HideAll();
    co_await engine::Seconds(ScreenDelaySeconds);
    Screen()->Show();
    co_await AfterShown();
}

Routine WaitingRoom::ShowLoadingScreen() {
    Menu()->ShowLoadingScreen(LocalizedText("loadinglevel"));
    // Gives the loading screen a frame before the rest of the join goes on.
    co_await engine::NextFrame();
}

void WaitingRoom::AutoJoinToTeam() {
    const online::Player local = Network::LocalPlayer();
    const auto session = kx_DataBase::Instance();
    local.SetProperty(PlayerKeys::TotalScore, session ? session->LocalUser.Score : 0);
    if (isOneTeamModeUpdate()) return JoinToTeam(Team::All);
    const auto players = Network::PlayerList();
    const auto team1 = kx_Extensions::GetPlayersInTeam(players, Team::Team1).Count();
    const auto team2 = kx_Extensions::GetPlayersInTeam(players, Team::Team2).Count();
    // A tie goes to Team1: 3 against 2 gives Team2, while 2 against 2 gives Team1.
    JoinToTeam(team2 < team1 ? Team::Team2 : Team::Team1);
}

void WaitingRoom::JoinToTeam(Team team) {
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), team);
}

// Only the local flag flips here. readyPlayers changes when the event arrives, which is why the
// receivers include the sender. OnReadyState reads the state from the content but takes the player
// from the event's sender.
void WaitingRoom::SetLocalPlayerReady() {
    isLocalReady = !isLocalReady;
    const wire::Table content{{WaitingStateKey, isLocalReady ? 1 : 0},
                              {PlayerIdKey, Network::LocalPlayer().ActorNumber()}};
    Network::RaiseEvent(EventCodes::ReadyState, content, {.receivers = online::Receivers::All});
}

// Loads nothing itself: the master's move begins, like the others', when the property change
// reaches OnRoomPropertiesUpdate.
void WaitingRoom::StartGame() {
    if (Network::IsMasterClient()) SetWaitingState(WaitingState::Started);
}

void WaitingRoom::SetWaitingState(WaitingState state) {
    const wire::Table& properties = Network::CurrentRoom().Properties();
    // The write holds only while the room still has the value read here, so a change made in
    // between wins over this one. Before the key exists the table stays empty and the write is
    // unconditional.
    wire::Table expected;
    if (properties.Has(WaitingStateKey)) expected.Set(WaitingStateKey, properties.At(WaitingStateKey));
    Network::CurrentRoom().SetProperties({{WaitingStateKey, static_cast<int>(state)}}, expected);
}

void WaitingRoom::OnPlayerEnteredRoom(online::Player newPlayer) {
    Screen()->UpdatePlayerCount();
    if (!Network::IsMasterClient()) return;
    // The newcomer missed the earlier ReadyState events, so the master alone sends him the marks
    // as one string: actors 2 and 5 travel as "2,5".
    List<std::string> ready;
    for (const int actor : readyPlayers) ready.Add(std::to_string(actor));
    Network::RaiseEvent(EventCodes::ReadyList, wire::Table{{PlayerIdKey, engine::Join(ready, ",")}},
                        {.targetActors = {newPlayer.ActorNumber()}});
}

void WaitingRoom::OnPlayerLeftRoom(online::Player otherPlayer) {
    Screen()->InstancePlayerList();
    // Without this the master would go on naming the departed player in the lists that he sends to
    // newcomers.
    readyPlayers.Remove(otherPlayer.ActorNumber());
}

// Any property may be the team, which decides where a row stands, so the whole list is rebuilt.
void WaitingRoom::OnPlayerPropertiesUpdate(online::Player, const wire::Table&) {
    Screen()->InstancePlayerList();
}

void WaitingRoom::OnMasterClientSwitched(online::Player) {
    Screen()->UpdateRoomInfoUI();
}

void WaitingRoom::OnRoomPropertiesUpdate(const wire::Table& changed) {
    if (changed.Has(WaitingStateKey)) {
        // The master's own write of Waiting also ends here, without redrawing anything.
        if (changed.Get(WaitingStateKey, 0) != static_cast<int>(WaitingState::Started)) return;
        Network::SetMessageQueueRunning(false);
        StartRoutine(MoveToMap());
        return;
    }
    if (changed.Has(RoomKeys::Mode)) {
        // Teams are written before the rows are rebuilt, since the rows are sorted by team.
        FitTeamsToMode();
        Screen()->InstancePlayerList();
    }
    Screen()->UpdateRoomInfoUI();
}

void WaitingRoom::FitTeamsToMode() {
    if (!Network::IsMasterClient()) return;
    const auto players = Network::PlayerList();
    if (isOneTeamModeUpdate()) {
        for (const online::Player& player : players) kx_Extensions::SetPlayerTeam(player, Team::All);
        return;
    }
    // The counts are taken once and then kept by hand in the loop. Three players coming from a
    // one-team mode start at 0 and 0 and go to Team1, Team2 and Team1. Players already in one of
    // the two teams stay there, even if the teams are uneven.
    auto team1 = kx_Extensions::GetPlayersInTeam(players, Team::Team1).Count();
    auto team2 = kx_Extensions::GetPlayersInTeam(players, Team::Team2).Count();
    for (const online::Player& player : players) {
        const Team team = kx_Extensions::GetPlayerTeam(player);
        if (team == Team::Team1 || team == Team::Team2) continue;
        const bool second = team2 < team1;
        kx_Extensions::SetPlayerTeam(player, second ? Team::Team2 : Team::Team1);
        ++(second ? team2 : team1);
    }
}

void WaitingRoom::OnEvent(const online::Event& event) {
    // Both handlers read the content as a table without asking again, so anything else must stop
    // here.
    if (!event.content.Is<wire::Table>()) return;
    if (event.code == EventCodes::ReadyState) OnReadyState(event);
    if (event.code == EventCodes::ReadyList) OnReadyList(event);
}

// Whose mark it is comes from the service's stamp, not from the claim inside the event.
void WaitingRoom::OnReadyState(const online::Event& event) {
    const auto& content = event.content.Get<wire::Table>();
    const auto state = content.Find<int>(WaitingStateKey);
    if (!state || !event.sender) return;
    const int actor = event.sender.ActorNumber();
    // The check keeps a repeated mark from entering twice, as Remove is called once when the mark
    // goes. A state other than 1 clears it.
    if (*state == 1 && !readyPlayers.Contains(actor)) readyPlayers.Add(actor);
    if (*state != 1) readyPlayers.Remove(actor);
    Screen()->UpdateAllPlayersStates();
}

// Takes the list only from a sender who was master, and merges it: marks already known stay, and
// pieces that are not numbers are skipped. With 5 known, "2,5" adds only 2.
void WaitingRoom::OnReadyList(const online::Event& event) {
    if (!event.senderWasMaster) return;
    for (const std::string& piece : engine::Split(event.content.Get<wire::Table>().Get(PlayerIdKey, ""), ',')) {
        const auto actor = engine::ParseInt(piece);
        if (actor && !readyPlayers.Contains(*actor)) readyPlayers.Add(*actor);
    }
    Screen()->UpdateAllPlayersStates();
}

void WaitingRoom::OnJoinRoomFailed(online::RoomError code, const std::string& message) {
    Log::Info("Join Failed {}: {}", static_cast<int>(code), message);
    OnJoinFailed(message);
}

void WaitingRoom::OnLeftRoom() {
    Screen()->Hide();
    // Actor numbers start again in the next room.
    readyPlayers.clear();
    // Left set, the flag would make the first press in the next room take the mark away instead of
    // giving it.
    isLocalReady = false;
    movingToMap_ = false;
    if (!Network::IsConnected()) {
        Log::Info("Disconnected from Pre-Match");
    } else if (Network::InLobby()) {
        Log::Info("Leave Pre Match but already connected to lobby.");
    } else {
        Network::JoinLobby();
    }
}

void kx_WaitingRoomField::OnJoinFailed(const std::string& message) {
    Menu()->ShowJoinFailure(message);
}

// Goes to LoadMap without the overlay and wait of MoveToMap. The empty text stands until
// LoadMapAsync names the map.
void kx_WaitingRoomField::EnterStartedRoom() {
    Menu()->ShowLoadingScreen("");
    LoadMap();
}

Ref<WaitingRoomUI> kx_WaitingRoomField::Screen() const {
    return kx_WaitingRoomUIField::Instance();
}

Ref<WaitingRoomUI> kx_WaitingRoom::Screen() const {
    return kx_WaitingRoomUI::Instance();
}

// MoveToMap waits for this, so the load begins only once the fade has finished.
Routine kx_WaitingRoom::BeforeLoad() {
    co_await Menu()->DoBlackFade(true, 0.3f).Finished();
}

Routine kx_WaitingRoom::AfterShown() {
    co_await Menu()->DoBlackFade(false, 0.4f).Finished();
}

// The fade is not awaited, so the failure message is up while the black is still clearing.
void kx_WaitingRoom::OnJoinFailed(const std::string& message) {
    Menu()->DoBlackFade(false, 0.3f);
    Menu()->ShowJoinFailure(message);
}
