/*
 * Lets the master edit the room's settings and lets players change teams. The Change methods only
 * move indices in the shared kx_Lobby and redraw one text; the room stays as it is until
 * ConfirmRoomSettings turns those indices into room properties. The waiting room then reacts to
 * the property change like any other client. The team buttons follow the players' team properties,
 * through the callbacks that are registered while the component is enabled.
 */
#include "game/lobby/waiting_room/waiting_room_pro.h"

#include "engine/ui/widgets.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/lobby/plain/lobby.h"
#include "game/lobby/rooms/room_recipes.h"
#include "game/lobby/waiting_room/waiting_room.h"

using online::Network;

REGISTER_COMPONENT(kx_WaitingRoomProField);
REGISTER_COMPONENT(kx_WaitingRoomPro);

namespace {

// Whole minutes only: 300 and 330 seconds both give 5.
std::string Minutes(int seconds) {
    return engine::ToString(seconds / 60) +
           engine::Format(" {0}", kx_Localization::Instance()->GetTextPlural("minute"));
}

}  // namespace

void WaitingRoomPro::Describe(engine::Type<WaitingRoomPro>& type) {
    type.Field("RoomSettingsButton", &WaitingRoomPro::RoomSettingsButton)
        .Field("MapNameText", &WaitingRoomPro::MapNameText, engine::Required)
        .Field("PlayersText", &WaitingRoomPro::PlayersText, engine::Required)
        .Field("GameModeText", &WaitingRoomPro::GameModeText, engine::Required)
        .Field("TimeText", &WaitingRoomPro::TimeText, engine::Required)
        .Field("GoalText", &WaitingRoomPro::GoalText, engine::Required)
        .Field("changeTeamButtons", &WaitingRoomPro::changeTeamButtons)
        .Field("WithBotsToggle", &WaitingRoomPro::WithBotsToggle, engine::Required)
        .Action("OpenRoomSettings", &WaitingRoomPro::OpenRoomSettings)
        .Action("ChangeMap", &WaitingRoomPro::ChangeMap)
        .Action("ChangeMaxPlayer", &WaitingRoomPro::ChangeMaxPlayer)
        .Action("ChangeRoundTime", &WaitingRoomPro::ChangeRoundTime)
        .Action("ChangeMaxKills", &WaitingRoomPro::ChangeMaxKills)
        .Action("ChangeGameMode", &WaitingRoomPro::ChangeGameMode)
        .Action("ConfirmRoomSettings", &WaitingRoomPro::ConfirmRoomSettings)
        .Action("ChangeTeam", &WaitingRoomPro::ChangeTeam);
}

void kx_WaitingRoomProField::Describe(engine::Type<kx_WaitingRoomProField>& type) {
    type.Base<WaitingRoomPro>();
}

void kx_WaitingRoomPro::Describe(engine::Type<kx_WaitingRoomPro>& type) {
    type.Base<WaitingRoomPro>().Field("FriendlyFireToggle", &kx_WaitingRoomPro::FriendlyFireToggle, engine::Required);
}

kx_Lobby& WaitingRoomPro::Lobby() {
    return *kx_Lobby::Instance();
}

void WaitingRoomPro::OnEnable() {
    Network::AddCallbackTarget(*this);
}

void WaitingRoomPro::OnDisable() {
    Network::RemoveCallbackTarget(*this);
}

void WaitingRoomPro::OnPlayerPropertiesUpdate(online::Player, const wire::Table& changed) {
    // Other player properties, such as the score, do not affect the buttons.
    if (changed.Has(PlayerKeys::Team)) UpdateChangeButtons();
}

void WaitingRoomPro::ShowSettingsButton() {
    // The button is an optional field, hence the check. This runs on joining and on a change of
    // master, so the button follows the role.
    if (RoomSettingsButton) RoomSettingsButton->SetActive(Network::IsMasterClient());
}

// The texts come from the lobby's current choices, not from the room's properties; only the bots
// toggle reads the room.
void WaitingRoomPro::OpenRoomSettings() {
    kx_Lobby& lobby = Lobby();
    const auto& scenes = kx_GameData::Instance()->AllScenes;
    GameModeText->text = ShownModeName(lobby.GetSelectedGameMode().gameMode);
    // The name that the arrows show, not the scene's file name.
    MapNameText->text = scenes.HasIndex(lobby.CurrentScene) ? scenes[lobby.CurrentScene].ShowName : "";
    PlayersText->text = engine::Format("{0} {1}", lobby.maxPlayers[lobby.players], kx_GameTexts::Players);
    TimeText->text = Minutes(lobby.RoomTime[lobby.r_Time]);
    GoalText->text = lobby.GetSelectedGoalFullName();
    // The toggle shows the room's bots as they are, or applying another change would take them away.
    const auto lobbyUI = kx_LobbyUI::Instance();
    // Outside a room the plain menu's toggle is copied if there is one, else the toggle keeps its
    // state. Setting it without notifying keeps its listeners from taking this for a player's
    // click.
    if (Network::InRoom())
        WithBotsToggle->SetOnWithoutNotify(Network::CurrentRoom().Properties().Get(RoomKeys::WithBots, false));
    else if (lobbyUI && lobbyUI->WithBotsToggle)
        WithBotsToggle->SetOnWithoutNotify(lobbyUI->WithBotsToggle->isOn);
    ShowBotsToggle();
}

// Hiding the toggle does not switch it off, so ConfirmRoomSettings asks TakesBots again before it
// writes the value.
void WaitingRoomPro::ShowBotsToggle() {
    WithBotsToggle->Self().SetActive(RoomRecipes::TakesBots(Lobby().GetSelectedGameMode().gameMode));
}

// "plus" means the previous map, the next size, the previous length and goal, and the next mode.
void WaitingRoomPro::ChangeMap(bool plus) {
    kx_Lobby& lobby = Lobby();
    const auto& scenes = kx_GameData::Instance()->AllScenes;
    lobby.CurrentScene = StepOption(lobby.CurrentScene, scenes.Count(), !plus);
    // The index is checked because the scene list may have no entry for it; the old text then
    // stays.
    if (scenes.HasIndex(lobby.CurrentScene)) MapNameText->text = scenes[lobby.CurrentScene].ShowName;
}

void WaitingRoomPro::ChangeMaxPlayer(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.players = StepOption(lobby.players, lobby.maxPlayers.Count(), plus);
    PlayersText->text = engine::Format("{0} {1}", lobby.maxPlayers[lobby.players],
                                       kx_Localization::Instance()->GetTextPlural("player"));
}

void WaitingRoomPro::ChangeRoundTime(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.r_Time = StepOption(lobby.r_Time, lobby.RoomTime.Count(), !plus);
    TimeText->text = Minutes(lobby.RoomTime[lobby.r_Time]);
}

void WaitingRoomPro::ChangeMaxKills(bool plus) {
    kx_Lobby& lobby = Lobby();
    // The goals belong to the selected mode, so the number of steps changes with it.
    lobby.CurrentGameGoal =
        StepOption(lobby.CurrentGameGoal, lobby.GetSelectedGameMode().GameGoalsOptions.Count(), !plus);
    GoalText->text = lobby.GetSelectedGoalFullName();
}

void WaitingRoomPro::ChangeGameMode(bool plus) {
    kx_Lobby& lobby = Lobby();
    lobby.CurrentGameMode = StepOption(lobby.CurrentGameMode, lobby.GameModes.Count(), plus);
    // The old index counts in the previous mode's goals: index 3 would lie outside a mode that has
    // two. It must be reset before the goal's text is read below.
    lobby.CurrentGameGoal = 0;
    ShowBotsToggle();
    GoalText->text = lobby.GetSelectedGoalFullName();
    GameModeText->text = ShownModeName(lobby.GetSelectedGameMode().gameMode);
}

// A new map carries its own shown name, and no shared-level package: only built-in maps are offered here.
void WaitingRoomPro::ConfirmRoomSettings() {
    // The role may have changed while the panel was open, so it is asked again here.
    if (!Network::IsMasterClient() || !Network::InRoom()) return;
    kx_Lobby& lobby = Lobby();
    const auto& scenes = kx_GameData::Instance()->AllScenes;
    // Checked before anything is written, so a bad index leaves the room untouched instead of half
    // changed.
    if (!scenes.HasIndex(lobby.CurrentScene)) return;
    const kx_GameData::SceneInfo& map = scenes[lobby.CurrentScene];
    const online::Room& room = Network::CurrentRoom();
    // The size is a setting of the room itself, not an entry in the property table, so it goes
    // separately.
    room.SetMaxPlayers(lobby.maxPlayers[lobby.players]);

    const GameMode mode = lobby.GetSelectedGameMode().gameMode;
    wire::Table changes{{RoomKeys::Scene, map.RealSceneName}};
    // The waiting room takes the mere presence of this key as a change of mode and then refits the
    // teams and rebuilds the list. It is therefore written only when the mode differs from the
    // room's.
    if (mode != GetGameModeUpdated()) changes.Set(RoomKeys::Mode, engine::EnumName(mode));
    changes.Set(RoomKeys::RoundTime, lobby.RoomTime[lobby.r_Time]);
    // The variant's own entries must be in the table before it is sent, so that all settings go
    // out in one change.
    AddSettings(changes);
    // The toggle may still be on while hidden, so a mode without bots writes false whatever it
    // says.
    changes.Set(RoomKeys::WithBots, RoomRecipes::TakesBots(mode) && WithBotsToggle->isOn);
    changes.Set(RoomKeys::Goal, lobby.GetSelectedRoomGoal());
    changes.Set(RoomKeys::MapName, map.ShowName);
    changes.Set(RoomKeys::ModId, -1);
    room.SetProperties(changes);
    AfterConfirm();
}

// The number is cast as it is, so each button must pass the value of the Team enum, not its place
// in changeTeamButtons.
void WaitingRoomPro::ChangeTeam(int teamID) {
    Room().JoinToTeam(static_cast<Team>(teamID));
}

// The mode is read afresh: the cached one is stale after a change of mode or room.
void WaitingRoomPro::UpdateChangeButtons() {
    // The code below uses buttons 0 and 1, so a shorter list ends here, as does a mode without two
    // teams.
    if (!isRoomReady() || isOneTeamModeUpdate() || changeTeamButtons.Count() < 2) return;
    const online::Room& room = Network::CurrentRoom();
    const bool full = room.PlayerCount() >= room.MaxPlayers();
    const auto players = Network::PlayerList();
    const int team1 = kx_Extensions::GetPlayersInTeam(players, Team::Team1).Count();
    const int team2 = kx_Extensions::GetPlayersInTeam(players, Team::Team2).Count();
    const Team mine = kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
    // Only the button to the other team shows, and a full room shows neither.
    changeTeamButtons[0]->Self().SetActive(!full && mine == Team::Team2);
    changeTeamButtons[1]->Self().SetActive(!full && mine == Team::Team1);
    // A player may leave a team that is at least as large as the one he joins. At 3 against 2, a
    // Team1 player can press the button to Team2, while a Team2 player sees the button to Team1
    // disabled. Equal teams allow both moves.
    changeTeamButtons[0]->interactable = team2 >= team1;
    changeTeamButtons[1]->interactable = team1 >= team2;
}

WaitingRoom& kx_WaitingRoomProField::Room() const {
    return *kx_WaitingRoomField::Instance();
}

WaitingRoom& kx_WaitingRoomPro::Room() const {
    return *kx_WaitingRoom::Instance();
}

void kx_WaitingRoomPro::OpenRoomSettings() {
    WaitingRoomPro::OpenRoomSettings();
    FriendlyFireToggle->SetOnWithoutNotify(Lobby().FriendlyFire);
    // The button stays hidden while the panel is open; AfterConfirm brings it back if the player
    // is still master.
    if (RoomSettingsButton) RoomSettingsButton->SetActive(false);
}

void kx_WaitingRoomPro::AddSettings(wire::Table& changes) {
    // Written on each confirm, changed or not, since the toggle was loaded from the lobby when the
    // panel opened.
    changes.Set(RoomKeys::FriendlyFire, FriendlyFireToggle->isOn);
}

void kx_WaitingRoomPro::AfterConfirm() {
    ShowSettingsButton();
}
