/*
 * Draws the waiting room: the room's settings, one row per player, the player count and the start
 * or ready button. WaitingRoom calls the update methods from its network callbacks, and each reads
 * the current room afresh, so they can be repeated in any order. Button presses go the other way,
 * to the WaitingRoom that the variant's Room() returns. The rows are kept in playerListCache,
 * which is emptied and refilled whenever the list is rebuilt.
 */
#include "game/lobby/waiting_room/waiting_room_ui.h"

#include "engine/ui/widgets.h"
#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/lobby/waiting_room/waiting_player_ui.h"
#include "game/lobby/waiting_room/waiting_room.h"

using online::Network;

namespace {

std::string OnOff(bool on) {
    return LocalizedText(on ? "roomon" : "roomoff");
}

}  // namespace

REGISTER_COMPONENT(kx_WaitingRoomUIField);
REGISTER_COMPONENT(kx_WaitingRoomUI);

void WaitingRoomUI::Describe(engine::Type<WaitingRoomUI>& type) {
    type.Field("Content", &WaitingRoomUI::Content, engine::Required)
        .Field("PlayerRowPrefab", &WaitingRoomUI::PlayerRowPrefab, engine::Required)
        .Field("LoadingMapUI", &WaitingRoomUI::LoadingMapUI, engine::Required)
        .Field("LeaveConfirmUI", &WaitingRoomUI::LeaveConfirmUI, engine::Required)
        .Field("PlayerListPanel", &WaitingRoomUI::PlayerListPanel, engine::Required)
        .Field("RoomNameText", &WaitingRoomUI::RoomNameText, engine::Required)
        .Field("MapNameText", &WaitingRoomUI::MapNameText, engine::Required)
        .Field("GameModeText", &WaitingRoomUI::GameModeText, engine::Required)
        .Field("TimeText", &WaitingRoomUI::TimeText, engine::Required)
        .Field("GoalText", &WaitingRoomUI::GoalText, engine::Required)
        .Field("BotsText", &WaitingRoomUI::BotsText, engine::Required)
        .Field("AutofireText", &WaitingRoomUI::AutofireText, engine::Required)
        .Field("PlayerCountText", &WaitingRoomUI::PlayerCountText, engine::Required)
        .Field("MapPreview", &WaitingRoomUI::MapPreview, engine::Required)
        .Field("PlayerListHeaders", &WaitingRoomUI::PlayerListHeaders)
        .Field("readyButtons", &WaitingRoomUI::readyButtons)
        .Action("SetLocalReady", &WaitingRoomUI::SetLocalReady)
        .Action("MasterStartTheGame", &WaitingRoomUI::MasterStartTheGame)
        .Action("LeaveRoom", &WaitingRoomUI::LeaveRoom);
}

void kx_WaitingRoomUIField::Describe(engine::Type<kx_WaitingRoomUIField>& type) {
    type.Base<WaitingRoomUI>();
}

void kx_WaitingRoomUI::Describe(engine::Type<kx_WaitingRoomUI>& type) {
    type.Base<WaitingRoomUI>()
        .Field("StartScreen", &kx_WaitingRoomUI::StartScreen, engine::Required)
        .Field("FriendlyFireText", &kx_WaitingRoomUI::FriendlyFireText, engine::Required);
}

void WaitingRoomUI::Show() {
    // Both are filled in before the content is shown, so the last room's data does not appear
    // first.
    UpdateRoomInfoUI();
    InstancePlayerList();
    ShowContent(true);
}

void WaitingRoomUI::Hide() {
    // Closes the leave question and the loading overlay too, or they would still be open in the
    // next room.
    LeaveConfirmUI->SetActive(false);
    LoadingMapUI->SetActive(false);
    ShowContent(false);
}

bool WaitingRoomUI::IsShown() const {
    return Content->ActiveSelf();
}

void WaitingRoomUI::UpdateRoomInfoUI() {
    if (!isRoomReady()) return;
    const online::Room& room = Network::CurrentRoom();
    const wire::Table& properties = room.Properties();
    // A room's name is free text, so it is escaped to keep tags in it from being read as markup.
    RoomNameText->text = engine::EscapeRichText(engine::ToUpper(RoomTitle(room.Name())));

    // Null when this device lacks the map. The preview is then cleared and hidden, and the name
    // comes from the room's own MapName property.
    const kx_GameData::SceneInfo* map = Room().FindRoomMap();
    MapPreview->sprite = map ? map->Preview : AssetRef<engine::Sprite>();
    MapPreview->Self().SetActive(map && map->Preview);
    MapNameText->text =
        engine::EscapeRichText(engine::ToUpper(map ? map->ShowName : properties.Get(RoomKeys::MapName, "")));

    const GameMode mode = GetGameModeUpdated();
    GameModeText->text = engine::ToUpper(ShownModeName(mode));
    // Whole minutes with fixed zeros: 300 seconds show as 5:00, and so do 330.
    TimeText->text = std::to_string(properties.Get(RoomKeys::RoundTime, 0) / 60) + ":00";
    BotsText->text = engine::Format(LocalizedText("roombots"), OnOff(properties.Get<bool>(RoomKeys::WithBots)));
    ShowMoreInfo(properties);
    AutofireText->text = engine::Format(LocalizedText("roomautofire"), OnOff(properties.Get<bool>(RoomKeys::AutoFire)));
    UpdatePlayerCount();

    const bool master = Network::IsMasterClient();
    // Button 0 starts the match and shows for the master; button 1 marks ready and shows for the
    // others. The list must hold both.
    readyButtons[0]->Self().SetActive(master);
    readyButtons[1]->Self().SetActive(!master);
    ShowReadyLabel();

    const auto* info = kx_Extensions::GetModeInfo(mode);
    // A mode without an entry gives an empty goal name, so only the number is certain to show.
    GoalText->text = std::to_string(properties.Get(RoomKeys::Goal, 0)) + " " +
                     engine::ToUpper(ShownContentName(info ? info->GoalName : std::string()));
}

void WaitingRoomUI::ShowReadyLabel() {
    // The label names what the next press does: cancel while ready, ready otherwise.
    readyButtons[1]->GetComponent<engine::Text>()->text =
        LocalizedText(Room().isLocalReady ? "roomcancel" : "roomready");
}

void WaitingRoomUI::InstancePlayerList() {
    for (const auto& row : playerListCache) {
        if (!row) continue;
        // Hidden first, so that an old row is out of sight even if its destruction takes effect
        // later. Rows that are already gone are skipped.
        row->Self().SetActive(false);
        engine::Destroy(row->Self());
    }
    playerListCache.clear();
    // Comes after the clearing, so outside a room the list ends up empty.
    if (!isRoomReady()) return;

    const bool solo = isOneTeamModeUpdate();
    for (const auto& header : PlayerListHeaders) header->SetActive(!solo);
    List<online::Player> second;
    for (const online::Player& player : Network::PlayerList()) {
        const Team team = kx_Extensions::GetPlayerTeam(player);
        if (solo) {
            // Writes only where the team differs. Each write comes back as a property update that
            // rebuilds this list, and without the condition that would never end.
            if (Network::IsMasterClient() && team != Team::All) kx_Extensions::SetPlayerTeam(player, Team::All);
            SetPlayerToList(player);
        } else if (team == Team::Team1) {
            SetPlayerToList(player);
        } else if (team == Team::Team2) {
            // Held back so that the Team2 rows come after the Team1 rows. A player in neither team
            // gets no row until his team arrives and the list is rebuilt.
            second.Add(player);
        }
    }
    if (!solo) {
        // Moves the second header behind the Team1 rows already added. With A and C in Team1 and B
        // in Team2, the order is A, C, header, B. A team mode therefore needs at least two
        // headers.
        PlayerListHeaders[1]->SetSiblingIndex(PlayerListPanel->ChildCount());
        for (const online::Player& player : second) SetPlayerToList(player);
    }
    UpdatePlayerCount();
}

void WaitingRoomUI::SetPlayerToList(const online::Player& player) {
    const Ref<Object> row = engine::InstantiateUnder(PlayerRowPrefab, PlayerListPanel);
    const Ref<WaitingPlayerUI> info = row->GetComponent<WaitingPlayerUI>();
    // The prefab must carry a WaitingPlayerUI, as it is used without a check.
    info->SetInfo(player, Room());
    playerListCache.Add(info);
}

void WaitingRoomUI::UpdatePlayerCount() {
    if (!isRoomReady()) return;
    const online::Room& room = Network::CurrentRoom();
    const auto* info = kx_Extensions::GetGameModeInfo(GetGameModeUpdated());
    // A mode without an entry counts as needing one player, so the master can start it.
    const int required = info ? info->RequiredPlayersToStart : 1;
    const bool master = Network::IsMasterClient();
    if (required <= 1) {
        // Else a mode that needs more players, chosen before, would leave the button off.
        readyButtons[0]->interactable = master;
        PlayerCountText->text = engine::Format(LocalizedText("roomplayercount"), room.PlayerCount(), room.MaxPlayers());
        return;
    }
    readyButtons[0]->interactable = master && room.PlayerCount() >= required;
    // The arguments are not in the order shown: 3 players in a room for 8 with 4 needed read "3 OF
    // 4 PLAYERS (8 MAX)", and the start button stays off until the fourth comes.
    PlayerCountText->text =
        engine::Format("{0} OF {2} PLAYERS ({1} MAX)", room.PlayerCount(), room.MaxPlayers(), required);
}

// Refreshes the existing rows without rebuilding them, which is enough when only ready marks have
// changed.
void WaitingRoomUI::UpdateAllPlayersStates() {
    for (const auto& row : playerListCache)
        if (row) row->UpdateState();
}

void WaitingRoomUI::SetLocalReady() {
    Room().SetLocalPlayerReady();
    // The local flag has already flipped, so the label changes at once, while the mark in the row
    // waits for the event.
    ShowReadyLabel();
}

void WaitingRoomUI::MasterStartTheGame() {
    Room().StartGame();
}

void WaitingRoomUI::LeaveRoom(bool comfirmed) {
    OnLeave(comfirmed);
}

WaitingRoom& kx_WaitingRoomUIField::Room() const {
    return *kx_WaitingRoomField::Instance();
}

std::string kx_WaitingRoomUIField::RoomTitle(const std::string& roomName) const {
    // Cuts the name at the first hyphen: "Arena-12" shows as "Arena". Without a hyphen, find
    // returns npos and the whole name stays.
    return roomName.substr(0, roomName.find('-'));
}

// Leaves at once whatever the argument says; this variant asks no question. The screen itself is
// hidden later, by OnLeftRoom.
void kx_WaitingRoomUIField::OnLeave(bool) {
    const Ref<WaitingRoomMenu> menu = Room().MenuScreens->GetComponent<WaitingRoomMenu>();
    menu->ShowTopPanel(true);
    Network::LeaveRoom();
    menu->SetLoading(kx_Localization::Instance()->GetText("loading"));
}

WaitingRoom& kx_WaitingRoomUI::Room() const {
    return *kx_WaitingRoom::Instance();
}

std::string kx_WaitingRoomUI::RoomTitle(const std::string& roomName) const {
    return roomName;
}

void kx_WaitingRoomUI::ShowMoreInfo(const wire::Table& properties) {
    FriendlyFireText->text =
        engine::Format(LocalizedText("roomfriendlyfire"), OnOff(properties.Get<bool>(RoomKeys::FriendlyFire)));
}

// Show and Hide both pass through here, so the start screen cannot get out of step with the
// content.
void kx_WaitingRoomUI::ShowContent(bool shown) {
    WaitingRoomUI::ShowContent(shown);
    StartScreen->SetActive(shown);
}

// Takes two calls: an unconfirmed one opens the question, and a confirmed one leaves. Hide closes
// the question once the room has been left.
void kx_WaitingRoomUI::OnLeave(bool confirmed) {
    if (confirmed) {
        Network::LeaveRoom();
    } else {
        LeaveConfirmUI->SetActive(true);
    }
}
