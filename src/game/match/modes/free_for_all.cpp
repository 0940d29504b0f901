/*
 * Runs free-for-all: a changed kill count sorts the players again, refreshes the local score and
 * ends the round once the scorer or a bot has reached the room's goal. Initialize listens for
 * player updates only in rooms of this mode, and OnDisable stops listening. The winner's name
 * comes from a bot at the goal if there is one, otherwise from the top of the sorted list.
 */
#include "game/match/modes/free_for_all.h"

#include "game/bots/ai_manager.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/manager/room_settings.h"
#include "game/match/modes/mode_panels.h"

using online::Network;

namespace {

/// The name of the bot that has reached the goal.
std::optional<std::string> WinningBot() {
    const auto bots = kx_AIMananger::Instance();
    // The empty list is ruled out first, so the best bot is only looked up when there is one.
    if (!bots || !bots->BotsActive() || bots->BotsStatistics.empty()) return std::nullopt;
    const BotsStats best = bots->GetBotWithMoreKills();
    return best.Kills >= kx_RoomSettings::Instance()->GameGoal ? std::optional(best.Name) : std::nullopt;
}

}  // namespace

void kx_FreeForAll::OnCreate() {
    if (Network::IsConnected()) Initialize();
}

void kx_FreeForAll::Initialize() {
    const auto manager = kx_GameManager::Instance();
    // In any other mode the panel is hidden and no listener is added, so kill counts are ignored
    // here.
    if (!manager->IsGameMode(GameMode::FFA, this)) return kx_FreeForAllUI::Instance()->Hide();
    manager->SetGameState(MatchState::Starting);
    kx_RealtimeCallbacks::PlayerPropertiesUpdate.Add(this, &kx_FreeForAll::OnPlayerPropertiesUpdate);
    kx_FreeForAllUI::Instance()->ShowUp();
}

void kx_FreeForAll::OnDisable() {
    // The listener holds this object, so it must not stay registered after the mode is switched
    // off.
    kx_RealtimeCallbacks::PlayerPropertiesUpdate.RemoveAll(this);
}

void kx_FreeForAll::OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changedProps) {
    if (changedProps.Has(PlayerKeys::Kills)) CheckScore(target);
}

void kx_FreeForAll::OnLocalPoint(int, Team) {
    // No scorer is passed, so this check can end the round only through a bot.
    CheckScore();
}

void kx_FreeForAll::CheckScore(const online::Player& scorer) {
    SortPlayers();
    kx_FreeForAllUI::Instance()->SetScores(Network::LocalPlayer());

    // Only the player whose count has just changed: as a round begins, the others' may still be last round's.
    const int goal = kx_RoomSettings::Instance()->GameGoal;
    // With a goal of 30, the thirtieth kill ends the round. In an offline game the player's own
    // count never does; only a bot's can.
    const bool scorerWon = scorer && kx_Extensions::GetKills(scorer) >= goal && !OfflineState::Game();
    if (scorerWon || WinningBot()) kx_MatchTimeManager::Instance()->FinishRound();
}

void kx_FreeForAll::SortPlayers() {
    FFAPlayerSort = Network::PlayerList();
    // Stable, so that every client breaks a tie the same way.
    std::ranges::stable_sort(FFAPlayerSort, [](const online::Player& first, const online::Player& second) {
        // A negative result puts the first player ahead of the second.
        return kx_UtilityHelper::GetSortPlayerByKills(first, second) < 0;
    });
}

online::Player kx_FreeForAll::GetBestPlayer() const {
    // Before the first sort the list is empty, and the local player stands in.
    return FFAPlayerSort.empty() ? Network::LocalPlayer() : FFAPlayerSort[0];
}

std::string kx_FreeForAll::WinnerName() const {
    return WinningBot().value_or(GetBestPlayer().NickName());
}

void kx_FreeForAll::OnFinishTime(bool) {
    // Sorted afresh, as the list dates from the last score check, if there was one.
    SortPlayers();
    kx_UIReferences::Instance()->SetFinalText(WinnerName());
}

bool kx_FreeForAll::isLocalPlayerWinner() const {
    return WinnerName() == Network::NickName();
}

REGISTER_COMPONENT(kx_FreeForAll);
