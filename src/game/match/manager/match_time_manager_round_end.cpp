/*
 * Takes a round from its end to what follows. FinishRound freezes the clock through isFinish and
 * starts a countdown that FinalCountdown lowers each second. At 0 FinishGame shows the results of
 * a single match or calls StartNextRound, which saves, resets and reopens everything.
 * StartNewRoundAndKeepData is the shorter way, without saving or resetting scores.
 */
#include "game/accounts/session/match_saves.h"
#include "game/bots/ai_manager.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_finish.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/manager/room_settings.h"
#include "game/match/menu/room_menu.h"
#include "game/match/modes/capture_of_flag.h"
#include "game/player/hud/crosshair.h"

using online::Network;

namespace {
constexpr const char* FinalCountdownCall = "FinalCountdown";
}

void kx_MatchTimeManager::FinishRound() {
    if (!isConnected()) return;
    // The event goes out on each call, ahead of the check; what follows the check runs once per
    // round.
    kx_EventHandler::OnRoundEndEvent();
    if (std::exchange(isFinish, true)) return;
    if (const auto menu = kx_RoomMenu::Instance()) menu->isFinish = true;

    const auto manager = kx_GameManager::Instance();
    manager->OnGameTimeFinish(roundStyle == RoundStyle::OneMatch);
    // Collected as the round ends, though FinishGame shows it only after the countdown.
    if (roundStyle == RoundStyle::OneMatch) kx_GameFinish::Instance()->CollectData();

    const auto hud = kx_UIReferences::Instance();
    // Shows 10 at once. The first repeat comes a second later with 9, so FinishGame runs after ten
    // seconds.
    hud->SetCountDown(endCountdown_);
    hud->HideMobileUI(true);
    hud->ShowMenu(false);
    kx_UCrosshair::Instance()->Show(false);

    InvokeRepeating(FinalCountdownCall, 1.0f, 1.0f, &kx_MatchTimeManager::FinalCountdown);
    manager->SetGameState(MatchState::Finishing);
}

void kx_MatchTimeManager::FinalCountdown() {
    if (!Network::InRoom()) return CancelInvoke(FinalCountdownCall);
    const auto hud = kx_UIReferences::Instance();
    hud->SetCountDown(--endCountdown_);
    hud->ShowMenu(false);
    if (endCountdown_ > 0) return;

    CancelInvoke(FinalCountdownCall);
    // Made ready for the end of the next round, since FinishRound shows this value without setting
    // it.
    endCountdown_ = EndCountdownSeconds;
    FinishGame();
}

void kx_MatchTimeManager::FinishGame() {
    kx_UtilityHelper::LockCursor(false);
    kx_EventHandler::HideMobileUI(true);
    if (roundStyle == RoundStyle::OneMatch) {
        kx_GameFinish::Instance()->Show();
    } else {
        StartNextRound();
    }
}

void kx_MatchTimeManager::StartNextRound() {
    // Has to come before ResetRoom, which zeroes the player's kills, deaths and score.
    SaveMatchToAccount();
    GetTime(true);
    // Until the master's new start time arrives, the old one must read as stale and not as a round that has run out.
    CurrentTime = 0.0f;
    if (const auto bots = kx_AIMananger::Instance()) bots->StartNextRound();
    kx_RoomSettings::Instance()->ResetRoom();
    // A flag that was carried when the round ended would otherwise lie where its carrier vanished.
    if (const auto flags = kx_CaptureOfFlag::Instance()) flags->SendFlagsHome();

    const auto manager = kx_GameManager::Instance();
    manager->GameFinish = false;
    manager->DestroyPlayer(true);
    // Set by hand, because MarkInitialized does so only for the first start of the clock.
    manager->SetGameState(MatchState::Playing);
    if (manager->GameModeLogic) manager->GameModeLogic->OnMatchRestart();
    ReopenMenu();

    const auto hud = kx_UIReferences::Instance();
    hud->ResetRound();
    hud->OnKillCam(false);
    if (!Network::IsMasterClient()) return;
    Network::CurrentRoom().SetOpen(true);
    Network::CurrentRoom().SetVisible(true);
}

void kx_MatchTimeManager::StartNewRoundAndKeepData() {
    if (useCountDown) {
        // Does nothing on a client that is not the master; his clock starts with the count of 0 in
        // RpcCountDown.
        StartCountDown();
    } else {
        GetTime(true);
        Pause = false;
    }
    ReopenMenu();
    kx_GameManager::Instance()->SpawnPlayer(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()));
}

void kx_MatchTimeManager::ReopenMenu() {
    // From here OnFixedUpdate counts again and FinishRound can end a round again. Both callers
    // therefore deal with the old clock or start the countdown first.
    isFinish = false;
    const auto menu = kx_RoomMenu::Instance();
    menu->isFinish = false;
    menu->isPlaying = false;
    kx_UtilityHelper::LockCursor(false);
}
