/*
 * Sets the capture-the-flag mode up when the room plays it and hides its objects and panel when it
 * does not. Scores are kept outside this code, which reads them through ScoreOf and passes them on
 * to the panel.
 */
#include "game/match/modes/capture_of_flag.h"

#include "game/ground/network/extensions.h"
#include "game/match/manager/game_manager.h"
#include "game/match/modes/flag_point.h"
#include "game/match/modes/mode_panels.h"

void kx_CaptureOfFlag::Describe(engine::Type<kx_CaptureOfFlag>& type) {
    type.Field("ScorePerCapture", &kx_CaptureOfFlag::ScorePerCapture)
        .Field("CapturesToWin", &kx_CaptureOfFlag::CapturesToWin)
        .Field("Content", &kx_CaptureOfFlag::Content, engine::Required)
        .Field("Team1Flag", &kx_CaptureOfFlag::Team1Flag, engine::Required)
        .Field("Team2Flag", &kx_CaptureOfFlag::Team2Flag, engine::Required);
}

Ref<kx_CaptureOfFlag> kx_CaptureOfFlag::Instance() {
    return engine::Singleton<kx_CaptureOfFlag>();
}

void kx_CaptureOfFlag::OnCreate() {
    // Which mode is played is a matter of the room, so without a connection nothing is set up.
    if (isConnected()) Initialize();
}

void kx_CaptureOfFlag::Initialize() {
    const auto manager = kx_GameManager::Instance();
    const bool isPlayed = manager->IsGameMode(GameMode::CTF, this);
    Content->SetActive(isPlayed);
    // Content is already switched off at this point; the panel is a separate object and has to be
    // hidden too.
    if (!isPlayed) return kx_CaptureOfFlagUI::Instance()->Hide();

    const auto* mode = kx_Extensions::GetModeInfo(GameMode::CTF);
    // If the mode has no entry, one player is enough to start.
    manager->WaitForPlayers(mode ? mode->RequiredPlayersToStart : 1);
    kx_CaptureOfFlagUI::Instance()->ShowUp();
    // The panel starts from the scores as they stand, not from an assumed zero.
    ShowScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
}

void kx_CaptureOfFlag::SendFlagsHome() const {
    for (const auto& flag : {Team1Flag, Team2Flag}) {
        // Flags at home are skipped, so ReturnFlag runs only for one that is really away.
        if (!flag->IsHome()) flag->ReturnFlag();
    }
}

void kx_CaptureOfFlag::ShowScores(int team1, int team2) {
    kx_CaptureOfFlagUI::Instance()->SetScores(team1, team2);
}

REGISTER_COMPONENT(kx_CaptureOfFlag);
