/*
 * Holds the state of one match on this client and links the room's events to the game mode that
 * has the rules. OnCreate resets the match and sets up the network view; a mode then claims the
 * match through IsGameMode, which also subscribes it to the room events. Kills, points and the end
 * of time are passed on to that mode and have no effect on the rules while none is set. The
 * manager also decides which camera counts as the rendering one.
 */
#include "game/match/manager/game_manager.h"

#include "engine/render/camera.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/announced_view.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/chat/chat_lines.h"
#include "game/match/chat/chat_room.h"
#include "game/match/manager/room_settings.h"
#include "game/match/menu/room_camera.h"
#include "game/match/spawning/spawn_point.h"
#include "game/player/hud/crosshair.h"

using online::Network;

namespace {
constexpr float WaitingRoomSpawnDelay = 2.0f;
}

void kx_GameManager::Describe(engine::Type<kx_GameManager>& type) {
    type.Field("GameMatchState", &kx_GameManager::GameMatchState, engine::Transient)
        .Field("GameFinish", &kx_GameManager::GameFinish, engine::Transient)
        .Field("LocalPlayer", &kx_GameManager::LocalPlayer, engine::Transient)
        .Field("LocalPlayerTeam", &kx_GameManager::LocalPlayerTeam, engine::Transient)
        .Field("Headshots", &kx_GameManager::Headshots, engine::Transient)
        .Call("RPCMatchState", &kx_GameManager::RPCMatchState, online::From::Master)
        .Call("RPCSyncGame", &kx_GameManager::RPCSyncGame, online::From::Master);
}

Ref<kx_GameManager> kx_GameManager::Instance() {
    return engine::Singleton<kx_GameManager>();
}

void kx_GameManager::OnCreate() {
    kx_RealtimeNetwork::Ensure();
    Network::AddCallbackTarget(*this);
    // OnDisconnected stops the queue before it changes the scene, so a new match has to start it
    // again. The manager registers first, so that it is already listening when held-back events
    // arrive.
    Network::SetMessageQueueRunning(true);

    kx_UtilityHelper::BlockCursorForUser = false;
    Joined = false;
    SuicideCount = 0;
    // PlayedTime counts from here, so the time before the player's first spawn is included.
    StartPlayTime = Time::Now();
    LocalActor->isRealPlayer = true;
    LocalActor->Name = Network::NickName();
    if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->Show(false);

    // A player who already got a team in the waiting room is spawned without choosing again. With
    // Team::None nothing is scheduled here.
    if (kx_GameData::Instance()->lobbyJoinMethod == LobbyJoinMethod::WaitingRoom &&
        kx_Extensions::GetPlayerTeam(Network::LocalPlayer()) != Team::None) {
        Invoke("SpawnPlayerWithCurrentTeam", WaitingRoomSpawnDelay, &kx_GameManager::SpawnPlayerWithCurrentTeam);
    }
    // In a level scene the spawn points come from the level itself. Each is registered for play
    // and its marker is hidden.
    if (kx_UtilityHelper::IsLevelScene()) {
        for (const auto& point : kx_SpawnPointEditor::SpawnPoints) {
            RegisterEditorSpawnPoint(*point);
            point->HideMarker();
        }
    }
    AllocateViewId();
}

void kx_GameManager::AllocateViewId() {
    // This and OnEvent belong together: the view's id is announced under this event code, and
    // Adopt picks it out of the incoming events by the same code.
    AnnouncedView::Allocate(View(), EventCodes::GameManagerView);
}

void kx_GameManager::OnEvent(const online::Event& event) {
    AnnouncedView::Adopt(View(), EventCodes::GameManagerView, event);
}

void kx_GameManager::OnEnable() {
    Network::AddCallbackTarget(*this);
    kx_EventHandler::RemoteActorsChange.Add(this, &kx_GameManager::OnRemoteActorChange);
}

void kx_GameManager::OnStart() {
    if (!GameModeLogic) Log::Warning("No Game Mode has been assigned yet!");
}

void kx_GameManager::OnDisable() {
    Network::RemoveCallbackTarget(*this);
    kx_EventHandler::RemoteActorsChange.RemoveAll(this);
    // These four undo the subscriptions made in IsGameMode, which are registered under the manager
    // and not under the mode.
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
    kx_RealtimeCallbacks::RoomPropertiesUpdate.RemoveAll(this);
    kx_RealtimeCallbacks::PlayerLeftRoom.RemoveAll(this);
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
}

void kx_GameManager::OnQuit() {
    Network::Disconnect();
}

void kx_GameManager::OnPlayerEnteredRoom(online::Player newPlayer) {
    Log::Info("Player connected: {}", newPlayer.NickName());
    // Only the master answers, and only to the newcomer. If every client did, he would get the
    // state once from each of them.
    if (Network::IsMasterClient()) View().Call("RPCSyncGame", newPlayer, GameMatchState);
}

void kx_GameManager::OnPlayerLeftRoom(online::Player otherPlayer) {
    Log::Info("Player disconnected: {}", otherPlayer.NickName());
}

void kx_GameManager::OnMasterClientSwitched(online::Player newMaster) {
    Log::Info("The old masterclient left, we have a new masterclient: {}", newMaster.NickName());
    if (const auto chat = kx_ChatRoom::Instance())
        chat->AddLine(engine::Format(LocalizedText("newmaster"), SafeChatText(newMaster.NickName())));
    // The old master may have left before he had loaded the map.
    AllocateViewId();
}

void kx_GameManager::OnDisconnected(online::DisconnectCause cause) {
    Log::Info("Clean up a bit after server quit, cause: {}", online::NameOf(cause));
    // Stopped before the scene changes, so that no further network messages are handled by objects
    // about to be unloaded.
    Network::SetMessageQueueRunning(false);
    // OnQuit disconnects too, and loading a scene while the program closes would be pointless.
    if (!engine::IsQuitting()) kx_UtilityHelper::LoadLevel(kx_GameData::Instance()->OnDisconnectScene);
}

// More than a question: the first logic whose mode matches the room's is stored as the rules of
// the match and subscribed to its events. False means the caller is not in charge, either because
// another mode is played or because one has already claimed the match.
bool kx_GameManager::IsGameMode(GameMode mode, Ref<IGameMode> logic) {
    if (GetGameMode() != mode) return false;
    if (GameModeLogic) {
        Log::Error("A GameMode has been assigned before, only 1 game mode can be assigned per match.");
        return false;
    }
    GameModeLogic = logic;
    // Builds one handler per event. The logic is tested on each call, since it may be gone before
    // the manager is. Registering under the manager lets OnDisable remove the handlers without
    // knowing the mode.
    const auto forward = [this, logic](auto& event, auto operation) {
        event.Add(this, [logic, operation](const auto&... arguments) {
            if (logic) (*logic.*operation)(arguments...);
        });
    };
    forward(kx_RealtimeCallbacks::PlayerEnteredRoom, &IGameMode::OnOtherPlayerEnter);
    forward(kx_RealtimeCallbacks::RoomPropertiesUpdate, &IGameMode::OnRoomPropertiesUpdate);
    forward(kx_RealtimeCallbacks::PlayerLeftRoom, &IGameMode::OnOtherPlayerLeave);
    forward(kx_EventHandler::onLocalPlayerDeath, &IGameMode::OnLocalPlayerDeath);
    return true;
}

void kx_GameManager::OnGameTimeFinish(bool gameOver) {
    // Set before the mode is told, so its code already sees the match as finished.
    GameFinish = true;
    if (GameModeLogic) GameModeLogic->OnFinishTime(gameOver);
}

void kx_GameManager::OnLocalPlayerKill() {
    if (GameModeLogic) GameModeLogic->OnLocalPlayerKill();
}

void kx_GameManager::SetPoint(int points, GameMode mode, Team team) {
    // The caller names the mode its points belong to, and points for a mode other than the room's
    // are dropped.
    if (GameModeLogic && GetGameMode() == mode) GameModeLogic->OnLocalPoint(points, team);
}

void kx_GameManager::SetPointFromLocalPlayer(int points, GameMode mode) {
    SetPoint(points, mode, kx_Extensions::GetPlayerTeam(Network::LocalPlayer()));
}

bool kx_GameManager::isLocalPlayerWinner() const {
    // With no mode assigned nobody counts as the winner.
    return GameModeLogic && GameModeLogic->isLocalPlayerWinner();
}

std::optional<GameMode> kx_GameManager::RulesMode() const {
    // Without room settings there is no mode to report, so the result is empty instead of a
    // default mode.
    const auto room = kx_RoomSettings::Instance();
    return room ? std::optional(room->currentGameMode) : std::nullopt;
}

float kx_GameManager::PlayedTime() const {
    return Time::Now() - StartPlayTime;
}

Ref<Object> kx_GameManager::m_RoomCamera() {
    const auto camera = kx_RoomCamera::Instance();
    return camera ? &camera->Self() : nullptr;
}

Ref<engine::Camera> kx_GameManager::CameraRendered() const {
    // The stored camera may have been destroyed or disabled since it was set; the engine's main
    // camera then stands in.
    return cameraRender_ && cameraRender_->IsActiveAndEnabled() ? cameraRender_ : engine::Camera::Main();
}

void kx_GameManager::SetCameraRendered(Ref<engine::Camera> camera) {
    // The deeper active camera stays, and a tie goes to the one already set: against depth 1, a
    // camera of depth 1 is refused and one of depth 2 takes over. An inactive camera gives way to
    // any other, and null clears the choice.
    if (camera && cameraRender_ && cameraRender_->IsActiveAndEnabled() && cameraRender_->depth >= camera->depth) return;
    cameraRender_ = camera;
}

REGISTER_COMPONENT(kx_GameManager);
