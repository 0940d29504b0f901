/*
 * Brings the room's rules into the match. On creation it resets the counters, then copies the
 * room's properties into its own fields and the round style into the match clock, and where the
 * room chooses teams it joins one after a short delay. The match clock calls ResetRoom again
 * before each further round.
 */
#include "game/match/manager/room_settings.h"

#include "game/accounts/services/level_manager.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/menu/room_menu.h"

using online::Network;

namespace {

constexpr float AutoTeamDelay = 3.0f;

// Equal teams give Team1: 3 against 2 leads to Team2, 2 against 2 to Team1.
Team SmallerTeam() {
    const auto players = Network::PlayerList();
    const int team1 = kx_Extensions::GetPlayersInTeam(players, Team::Team1).Count();
    return team1 > kx_Extensions::GetPlayersInTeam(players, Team::Team2).Count() ? Team::Team2 : Team::Team1;
}

}  // namespace

void kx_RoomSettings::Describe(engine::Type<kx_RoomSettings>& type) {
    type.Field("AutoTeamSelection", &kx_RoomSettings::AutoTeamSelection, engine::Transient)
        .Field("GameGoal", &kx_RoomSettings::GameGoal, engine::Transient)
        .Field("currentGameMode", &kx_RoomSettings::currentGameMode, engine::Transient);
}

Ref<kx_RoomSettings> kx_RoomSettings::Instance() {
    return engine::Singleton<kx_RoomSettings>();
}

void kx_RoomSettings::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Without a ready room the fields keep their defaults and no team is chosen.
    if (!isRoomReady()) return;
    ResetRoom();
    GetRoomInfo();
}

void kx_RoomSettings::ResetRoom() {
    // In one write: a client that saw only one score reset would end the new round on the other.
    if (Network::IsMasterClient()) {
        Network::CurrentRoom().SetProperties({{RoomKeys::Team1Score, 0}, {RoomKeys::Team2Score, 0}});
    }
    const auto data = kx_GameData::Instance();
    // Each client zeroes only his own counters, so the reset is complete once all of them have run
    // it.
    wire::Table counters{{PlayerKeys::Kills, 0},
                         {PlayerKeys::Deaths, 0},
                         {PlayerKeys::Score, 0},
                         {PlayerKeys::UserRole, data->RolePrefix()}};
    // Here the team is chosen inside the match, so it is cleared with the counters. With other
    // ways of joining, the team is left as it is.
    if (data->lobbyJoinMethod == LobbyJoinMethod::DirectToMap)
        counters.Set(PlayerKeys::Team, engine::EnumName(Team::None));
    Network::LocalPlayer().SetProperties(counters);
    Network::LocalPlayer().SetProperty(PlayerKeys::TotalScore, kx_LevelManager::GetSavedScore());
}

void kx_RoomSettings::GetRoomInfo() {
    const RoomProperties room(Network::CurrentRoom());
    // An invalid room is left, and none of its values reach the fields below.
    if (!room.isValid) return Invoke("LeaveRoom", 0.0f, [] { Network::LeaveRoom(); });

    currentGameMode = room.gameMode;
    // Decides in FinishRound and FinishGame whether results or another round follow.
    kx_MatchTimeManager::Instance()->roundStyle = room.roundStyle;
    AutoTeamSelection = room.autoTeamSelection;
    GameGoal = room.goal;

    const bool hasNoTeam = kx_Extensions::GetPlayerTeam(Network::LocalPlayer()) == Team::None;
    // When players come straight to the map, the room's setting alone decides. Otherwise only one
    // who arrives without a team gets one, and a master in server mode does not.
    const bool chooseForHim = kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::DirectToMap
                                  ? AutoTeamSelection
                                  : hasNoTeam && !kx_Extensions::IsServerModeMaster();
    if (!chooseForHim) return;
    kx_UIReferences::Instance()->AutoTeam(true);
    Invoke("SelectTeamAutomatically", AutoTeamDelay, &kx_RoomSettings::SelectTeamAutomatically);
}

// Runs three seconds after GetRoomInfo, so the room and the round are checked anew. A mode with a
// single team puts everybody into Team::All; otherwise the team sizes of this moment count.
void kx_RoomSettings::SelectTeamAutomatically() {
    if (!isRoomReady()) return;
    const auto hud = kx_UIReferences::Instance();
    // One who came during the end countdown chooses with the others when the next round begins.
    if (kx_MatchTimeManager::Instance()->isFinish) return hud->AutoTeamUI->SetActive(false);
    hud->AutoTeam(false);
    // As if he had pressed the button of that team.
    kx_RoomMenu::Instance()->JoinTeam(static_cast<int>(isOneTeamMode() ? Team::All : SmallerTeam()));
}

REGISTER_COMPONENT(kx_RoomSettings);
