#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/match_information_display.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/menu/room_camera.h"
#include "game/match/menu/room_menu.h"
#include "game/match/operators/player_selector.h"
#include "game/player/hud/crosshair.h"
#include "game/player/object/player_references.h"
#include "game/player/object/player_settings.h"

using online::Network;

bool kx_GameManager::SpawnPlayer(Team team) {
    if (spawnInQueque || !isRoomReady()) return false;
    if (const auto menu = kx_RoomMenu::Instance(); menu->SpectatorMode) {
        menu->WaitForSpectator = true;
        return false;
    }
    if (team == Team::Team2 && ReconSpawnPoint.empty() && !DeltaSpawnPoint.empty()) team = Team::Team1;
    if (team == Team::Team1 && DeltaSpawnPoint.empty() && !ReconSpawnPoint.empty()) team = Team::Team2;

    const bool hadBody = static_cast<bool>(LocalPlayer);
    DropLocalBody();
    if (GameFinish) {
        kx_UIReferences::Instance()->HideMobileUI(true);
        // A dead player's kill camera goes on showing him; one who has only just come sees the room.
        if (hadBody) kx_RoomCamera::Instance()->SetActive(false);
        return false;
    }
    // Before the property: offline its callback comes at once, and may start a match that asks for this.
    LocalPlayerTeam = team;
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), team);

    if (!SpawnChosenOperator(team)) return false;
    kx_EventHandler::SetEffectChange();
    return true;
}

bool kx_GameManager::SpawnChosenOperator(Team team) {
    using namespace KRTA::PlayerSelector;
    const auto catalogue = kx_PlayerSelectorData::Instance();
    if (!catalogue || catalogue->AllPlayers.empty() || catalogue->PlayerSelectorMode == PSType::InLobby) {
        if (!catalogue || catalogue->AllPlayers.empty() || OfflineState::Game()) {
            if (!SpawnPlayerModel(team)) return false;
            AfterSpawnSetup();
            return true;
        }
        return SpawnSelectedPlayer(catalogue->GetSelectedPlayerFromTeam(team), team);
    }
    const auto selector = kx_PlayerSelector::Instance();
    if (!selector) return SpawnSelectedPlayer(catalogue->GetSelectedPlayerFromTeam(team), team);
    // The last choice is worn again only in the team it was made for: a new round hands out no teams, and the other
    // team's operators are others.
    const bool reuse = selector->IsSelected() && !selector->isChangeOfTeam && selector->SelectTeam == team;
    if (reuse) {
        selector->SpawnSelected(team);
        return true;
    }
    // He chooses over the room's view, as before his first spawn, and not over the black left by his body's camera.
    kx_RoomCamera::Instance()->SetActive(true);
    selector->OpenSelection(team);
    return true;
}

bool kx_GameManager::SpawnSelectedPlayer(const KRTA::PlayerSelector::kx_PlayerSelectorInfo& info, Team playerTeam) {
    if (!Network::InRoom() || !info.Prefab) return false;
    if (!InstantiateLocalPlayer(info.Prefab, playerTeam)) return false;
    AfterSpawnSetup();
    AnnounceSpawn();
    return true;
}

bool kx_GameManager::SpawnPlayerModel(Team playerTeam) {
    const auto data = kx_GameData::Instance();
    if (!InstantiateLocalPlayer(playerTeam == Team::Team2 ? data->Player2 : data->Player1, playerTeam)) return false;
    AnnounceSpawn();
    return true;
}

bool kx_GameManager::InstantiateLocalPlayer(Ref<Object> playerTemplate, Team team) {
    const bool anyPoint = team != Team::Team1 && team != Team::Team2;
    Vector3 position;
    Quaternion rotation;
    if (!GetSpawn(SpawnPointsOf(team), position, rotation, anyPoint)) return false;

    LocalPlayer = Network::Instantiate(playerTemplate->Name(), position, rotation, {team});
    if (!LocalPlayer) return false;
    LocalPlayerReferences = LocalPlayer->GetComponent<kx_PlayerReferences>();
    LocalActor->Actor = LocalPlayer;
    LocalActor->ActorView = LocalPlayer->GetComponent<online::NetworkView>();
    LocalActor->Team = team;
    LocalActor->AimPosition = LocalPlayerReferences->playerSettings->AimPositionReference;
    return true;
}

void kx_GameManager::AnnounceSpawn() {
    if (const auto banner = kx_MatchInformationDisplay::Instance(); banner && !EnterInGamePlay) banner->DisplayInfo();
    EnterInGamePlay = true;
    kx_EventHandler::HideMobileUI(false);
    kx_EventHandler::PlayerLocalSpawnEvent();
    kx_UCrosshair::Instance()->Show(true);
}

void kx_GameManager::DropLocalBody() {
    if (!LocalPlayer) return;
    Network::Destroy(LocalPlayer);
    // Until he spawns again, as while he chooses the operator of a new team, it would tell of a body that has gone.
    kx_UIReferences::Instance()->OnLocalBodyGone();
}

void kx_GameManager::AfterSpawnSetup() {
    kx_RoomCamera::Instance()->SetActive(false);
    // The black of a respawn clears; the opening fade of the match goes on as it is.
    kx_UIReferences::Instance()->ClearFade();
    if (!kx_RoomMenu::Instance()->isMenuOpen()) kx_UtilityHelper::LockCursor(true);
    if (!Joined) StartPlayTime = Time::Now();
    Joined = true;
}

void kx_GameManager::SpawnPlayerWithCurrentTeam() {
    // In the end countdown he watches with the others, and joins when the next round offers the teams.
    if (GameFinish) return;
    // His team is settled, which takes the HUD out of its opening state.
    kx_UIReferences::Instance()->AutoTeam(false);
    // A round that began while the map loaded has spawned him already; he does not wait for the next one.
    if (!LocalPlayer) SpawnOrWaitForRound(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()));
    kx_RoomMenu::Instance()->OnAutoTeam();
}

void kx_GameManager::SpawnOrWaitForRound(Team team) {
    const auto* mode = kx_Extensions::GetModeInfo(GetGameMode());
    if (mode && mode->onRoundStartedSpawn == kx_GameData::OnRoundStartedSpawn::WaitUntilRoundFinish &&
        GameMatchState == MatchState::Playing) {
        kx_RoomMenu::Instance()->onWaitUntilRoundFinish(team);
        SetLocalPlayerToTeam(team);
    } else {
        SpawnPlayer(team);
    }
}

void kx_GameManager::SpawnPlayerIfAlreadyInstanced() {
    if (LocalPlayer) SpawnPlayer(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()));
}

void kx_GameManager::SetLocalPlayerToTeam(Team team) {
    LocalPlayerTeam = team;
    Joined = true;
    kx_Extensions::SetPlayerTeam(Network::LocalPlayer(), team);
}

void kx_GameManager::DestroyPlayer(bool activeCamera) {
    DropLocalBody();
    kx_RoomCamera::Instance()->SetActive(activeCamera);
}
