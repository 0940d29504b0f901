/*
 * Keeps one scoreboard row for each player in a team and each active bot, and counts players
 * without a team as spectators. UpdateScoreboard does the main work: it refreshes the rows it has,
 * adds those that are lacking and sorts the panels. It runs every second while the repeating call
 * is on, and also at each change of player or room properties.
 */
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "game/bots/ai_manager.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/player_scoreboard_ui.h"
#include "game/match/hud/ui_references.h"

namespace {

constexpr const char* RefreshCall = "UpdateScoreboard";
constexpr float RefreshSeconds = 1.0f;
constexpr const char* SpectatorCountTextId = "spectatorcount";

}  // namespace

void kx_UIReferences::DescribeScoreboard(engine::Type<kx_UIReferences>& type) {
    type.Field("ScoreboardUI", &kx_UIReferences::ScoreboardUI, engine::Required)
        .Field("TDMScoreboardsRoot", &kx_UIReferences::TDMScoreboardsRoot, engine::Required)
        .Field("FFAScoreboardRoot", &kx_UIReferences::FFAScoreboardRoot, engine::Required)
        .Field("PlayerScoreboardPrefab", &kx_UIReferences::PlayerScoreboardPrefab, engine::Required)
        .Field("Team1Panel", &kx_UIReferences::Team1Panel, engine::Required)
        .Field("Team2Panel", &kx_UIReferences::Team2Panel, engine::Required)
        .Field("TeamFFAPanel", &kx_UIReferences::TeamFFAPanel, engine::Required)
        .Field("SpectatorsCountText", &kx_UIReferences::SpectatorsCountText, engine::Required)
        .Field("ScoreBoardPopUp", &kx_UIReferences::ScoreBoardPopUp, engine::Required);
}

// Cancelling first keeps a second start from leaving two repeating calls.
void kx_UIReferences::StartScoreboardRefresh() {
    StopScoreboardRefresh();
    UpdateScoreboard();
    InvokeRepeating(RefreshCall, RefreshSeconds, RefreshSeconds, &kx_UIReferences::UpdateScoreboard);
}

void kx_UIReferences::StopScoreboardRefresh() {
    CancelInvoke(RefreshCall);
}

void kx_UIReferences::OnPlayerPropertiesUpdate(online::Player, const wire::Table&) {
    UpdateScoreboard();
}

void kx_UIReferences::OnRoomPropertiesUpdate(const wire::Table&) {
    UpdateScoreboard();
}

// A pop-up about the player who left is closed too, as it would refer to nobody.
void kx_UIReferences::OnPlayerLeftRoom(online::Player otherPlayer) {
    if (const auto row = FindRow(otherPlayer)) row->Destroy();
    if (PlayerPopUp == otherPlayer) OpenScoreboardPopUp(false);
}

// Refreshing comes before adding, so a row dropped as out of date can be replaced in the same
// pass, in the panel of the current team.
void kx_UIReferences::UpdateScoreboard() {
    // A copy, because a row that is out of date takes itself off the list.
    for (const auto& row : List(cachePlayerScoreboard)) row->Refresh();

    int spectators = 0;
    for (const online::Player& player : online::Network::PlayerList()) {
        const Team team = kx_Extensions::GetPlayerTeam(player);
        if (team == Team::None) {
            ++spectators;
        } else if (!FindRow(player)) {
            AddRow(team)->Init(player, this);
        }
    }
    if (const auto bots = kx_AIMananger::Instance(); bots && bots->BotsActive()) {
        for (const BotsStats& bot : bots->BotsStatistics) {
            // Bots have no network player to compare, so the name decides, and only among bot
            // rows: a person of the same name does not stand in for the bot.
            const auto showsIt = [&](const auto& row) { return row->Bot && row->Name == bot.Name; };
            if (!cachePlayerScoreboard.Exists(showsIt)) AddRow(bot.Team)->Init(bot, this);
        }
    }
    SpectatorsCountText->text =
        engine::Format(kx_Localization::Instance()->GetTextPlural(SpectatorCountTextId), spectators);
    SortScoreboard();
}

// The row is on the list before the caller runs Init on it. In a two-team mode anything other than
// Team1 lands in Team2Panel.
Ref<kx_PlayerScoreboardUI> kx_UIReferences::AddRow(Team team) {
    const Ref<Object> panel = isOneTeamMode() ? TeamFFAPanel : team == Team::Team1 ? Team1Panel : Team2Panel;
    cachePlayerScoreboard.Add(
        engine::InstantiateUnder(PlayerScoreboardPrefab, panel)->GetComponent<kx_PlayerScoreboardUI>());
    return cachePlayerScoreboard.back();
}

Ref<kx_PlayerScoreboardUI> kx_UIReferences::FindRow(online::Player player) const {
    const auto* row = cachePlayerScoreboard.Find([&](const auto& other) { return other->cachePlayer == player; });
    return row ? *row : nullptr;
}

void kx_UIReferences::SortScoreboard() {
    // Sorts a copy, so the list keeps the order in which rows were added. Scores A 5, B 9, C 5
    // sort to A, C, B, and moving each to the top in turn shows B, C, A.
    auto rows = cachePlayerScoreboard;
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->GetScore(); });
    // Each goes to the top of its own panel, so the best ends up there and, of equals, the one listed last.
    for (const auto& row : rows) row->Self().SetSiblingIndex(0);
}

// Rows with a network player are passed over, so a person with the bot's name keeps his.
void kx_UIReferences::RemoveUIBot(const std::string& name) {
    const auto* found =
        cachePlayerScoreboard.Find([&](const auto& row) { return !row->cachePlayer && row->Name == name; });
    if (found) (*found)->Destroy();
}

void kx_UIReferences::RemoveUIPlayer(Ref<kx_PlayerScoreboardUI> row) {
    cachePlayerScoreboard.Remove(row);
}

void kx_UIReferences::OpenScoreboardPopUp(bool active, online::Player player) {
    PlayerPopUp = player;
    ScoreBoardPopUp->SetActive(active);
    if (active) engine::RectTransform::Of(*ScoreBoardPopUp).SetScreenPosition(engine::Input::MousePosition());
}
