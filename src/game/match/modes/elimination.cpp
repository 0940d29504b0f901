/*
 * Runs elimination rounds: the master starts one by a call to everybody, and each client then
 * fills its panel and spawns its own player. A client reports its own player's death, and every
 * receiver strikes the sender off its own list of the living before it checks for the end of the
 * round. A round ends through the master's call, the round clock or the end of the match time, and
 * all three lead to EndRound. Somebody who enters during a round is sent the living by the master.
 */
#include "game/match/modes/elimination.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/modes/round_panel.h"

using online::Network;
using online::Target;

// The names given to Call are the strings that View().Call sends, so the two must change together.
// Deaths are open to anyone because the dying player's own client sends them; the other calls
// belong to the master.
void kx_Elimination::Describe(engine::Type<kx_Elimination>& type) {
    type.Field("FinishRoundWait", &kx_Elimination::FinishRoundWait)
        .Field("RoundFinishSound", &kx_Elimination::RoundFinishSound)
        .Field("ModeContent", &kx_Elimination::ModeContent, engine::Required)
        .Field("SpectatorCamera", &kx_Elimination::SpectatorCamera)
        .Field("UI", &kx_Elimination::UI)
        .Field("NumberOfRounds", &kx_Elimination::NumberOfRounds, engine::Transient)
        .Field("InitializatedRound", &kx_Elimination::InitializatedRound, engine::Transient)
        .Field("finalized", &kx_Elimination::finalized, engine::Transient)
        .Call("RPCStartElimRound", &kx_Elimination::RPCStartElimRound, online::From::Master)
        .Call("RPCPlayerDeathElim", &kx_Elimination::RPCPlayerDeathElim, online::From::Anyone)
        .Call("OnFinishRoundElim", &kx_Elimination::OnFinishRoundElim, online::From::Master)
        .Call("SyncElimGame", &kx_Elimination::SyncElimGame, online::From::Master);
}

Ref<kx_Elimination> kx_Elimination::Instance() {
    return engine::Singleton<kx_Elimination>(engine::Inactive::Include);
}

void kx_Elimination::OnCreate() {
    // A panel assigned in the scene wins; the search is only the fallback.
    if (!UI) UI = kx_EliminationUI::Instance();
    if (isConnected()) Initialize();
}

void kx_Elimination::Initialize() {
    // When SetUp refuses, the panel is left uninitialised.
    if (!SetUp(GameMode::ELIM, ModeContent)) return;
    UI->Init();
}

void kx_Elimination::OnDisable() {
    TearDown();
}

RoundPlayersPanel& kx_Elimination::Panel() const {
    return *UI;
}

void kx_Elimination::StartRound() {
    Log::Info("Elim started");
    // Target::All includes the master, so it starts its round by the same route as the others.
    if (Network::IsMasterClient()) View().Call("RPCStartElimRound", Target::All);
}

void kx_Elimination::RPCStartElimRound() {
    BeginRound();
    UI->InstancePlayers();
    UI->WaitingForRoundUI->SetActive(false);
    const auto manager = kx_GameManager::Instance();
    manager->spawnInQueque = false;
    const Team team = kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
    // A player in neither team is not spawned, but his client still starts the round and shows the
    // panel.
    if (team == Team::Team1 || team == Team::Team2) manager->SpawnPlayer(team);
    RoundStarted();
}

void kx_Elimination::OnLocalPlayerDeath() {
    View().Call("RPCPlayerDeathElim", Target::All);
}

void kx_Elimination::RPCPlayerDeathElim(const online::MessageInfo& info) {
    // A death that arrives before this client has set up a round is dropped, as is one without a
    // sender, since the sender is the only sign of who died.
    if (!InitializatedRound || !info.sender) return;
    // He must be off the list before CheckRoundEnd looks at who is left.
    RemoveAlive(info.sender);
    UI->OnPlayerDeath(info.sender);
    CheckRoundEnd();
}

void kx_Elimination::CallRoundFinish() {
    View().Call("OnFinishRoundElim", Target::All);
    kx_GameManager::Instance()->SetGameState(MatchState::Waiting);
}

void kx_Elimination::OnFinishRoundElim() {
    // The call carries no winner: each client works it out from its own state.
    EndRound(GetWinner());
}

bool kx_Elimination::OnRoundClockOut() {
    // The round is over without a winner; only the last one ends the match. One who waits for the next round
    // counts it too, since every client starts the next round from its own count.
    if (!IsPlayed() || finalized) return false;
    EndRound(Team::None);
    return true;
}

void kx_Elimination::OnFinishTime(bool) {
    // A match already finalized does not end its round a second time.
    if (!finalized) OnFinishRoundElim();
}

void kx_Elimination::GameOver() {
    kx_MatchTimeManager::Instance()->FinishRound();
    const Team winner = GetWinner();
    kx_UIReferences::Instance()->SetFinalText(winner == Team::None ? kx_GameTexts::NoOneWonName
                                                                   : kx_Extensions::GetTeamName(winner));
}

void kx_Elimination::OnOtherPlayerEnter(online::Player newPlayer) {
    // Only the master answers, so a newcomer gets one list and not one from each client. Between
    // rounds nothing is sent.
    if (!Network::IsMasterClient() || !IsPlayed()) return;
    // Both teams go into one list of actor numbers: 1 and 4 of the first team and 2 of the second
    // make three entries, with no mark of the team.
    List<int> alive;
    for (const auto& [actor, player] : Team1AlivePlayers) alive.Add(actor);
    for (const auto& [actor, player] : Team2AlivePlayers) alive.Add(actor);
    View().Call("SyncElimGame", newPlayer, elimState, alive);
}

void kx_Elimination::SyncElimGame(ElimState state, List<int> alivePlayers) {
    elimState = state;
    UI->InstancePlayersFromServer(alivePlayers);
}

void kx_Elimination::OnOtherPlayerLeave(online::Player otherPlayer) {
    OnPlayerLeftMatch(otherPlayer);
}

void kx_Elimination::OnRoomPropertiesUpdate(const wire::Table& propertiesThatChanged) {
    const auto& room = Network::CurrentRoom();
    if (propertiesThatChanged.Has(RoomKeys::Team1Score)) {
        // The changed table only tells which score moved; the number shown is read from the room.
        UI->Team1ScoreText->text = std::to_string(kx_Extensions::GetRoomScore(room, Team::Team1));
    } else if (propertiesThatChanged.Has(RoomKeys::Team2Score)) {
        UI->Team2ScoreText->text = std::to_string(kx_Extensions::GetRoomScore(room, Team::Team2));
    }
}

REGISTER_COMPONENT(kx_Elimination);
