/*
 * Draws the score panels of four match modes. Three of them share the two team scores of
 * TeamScorePanel, while free-for-all shows a single kill count. A mode reaches its panel through
 * Instance, shows it, and then hands it new values whenever they change; the panels keep no scores
 * of their own. Team colours are applied as a panel is shown, so showing comes before the first
 * score.
 */
#include "game/match/modes/mode_panels.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/network/extensions.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/match_time_manager.h"
#include "game/player/hud/player_ui_bank.h"

// The three team panels take these fields in through Base, so a field added here reaches all of
// them.
void TeamScorePanel::Describe(engine::Type<TeamScorePanel>& type) {
    type.Field("Content", &TeamScorePanel::Content, engine::Required)
        .Field("Team1ScoreText", &TeamScorePanel::Team1ScoreText, engine::Required)
        .Field("Team2ScoreText", &TeamScorePanel::Team2ScoreText, engine::Required);
}

void TeamScorePanel::Hide() {
    Content->SetActive(false);
}

void TeamScorePanel::SetScores(int team1, int team2) {
    Team1ScoreText->text = std::to_string(team1);
    Team2ScoreText->text = std::to_string(team2);
}

void kx_TeamDeathMatchUI::Describe(engine::Type<kx_TeamDeathMatchUI>& type) {
    type.Base<TeamScorePanel>()
        .Field("Team1UI", &kx_TeamDeathMatchUI::Team1UI)
        .Field("Team2UI", &kx_TeamDeathMatchUI::Team2UI);
}

Ref<kx_TeamDeathMatchUI> kx_TeamDeathMatchUI::Instance() {
    // Inactive objects are searched too, so a panel can be found before it has been shown.
    return engine::Singleton<kx_TeamDeathMatchUI>(engine::Inactive::Include);
}

void kx_TeamDeathMatchUI::ShowUp() {
    Content->SetActive(true);
    // The tinted graphics are not marked as required; an empty list just leaves nothing to colour.
    for (const auto& graphic : Team1UI) graphic->color = kx_Extensions::GetTeamColor(Team::Team1);
    for (const auto& graphic : Team2UI) graphic->color = kx_Extensions::GetTeamColor(Team::Team2);
}

void kx_CaptureOfFlagUI::Describe(engine::Type<kx_CaptureOfFlagUI>& type) {
    type.Base<TeamScorePanel>()
        .Field("FlagImg1", &kx_CaptureOfFlagUI::FlagImg1, engine::Required)
        .Field("FlagImg2", &kx_CaptureOfFlagUI::FlagImg2, engine::Required);
}

Ref<kx_CaptureOfFlagUI> kx_CaptureOfFlagUI::Instance() {
    return engine::Singleton<kx_CaptureOfFlagUI>(engine::Inactive::Include);
}

void kx_CaptureOfFlagUI::ShowUp() {
    Content->SetActive(true);
    // The assignment runs from right to left, so the flag image and the score text get the same
    // colour.
    Team1ScoreText->color = FlagImg1->color = kx_Extensions::GetTeamColor(Team::Team1);
    Team2ScoreText->color = FlagImg2->color = kx_Extensions::GetTeamColor(Team::Team2);
}

void kx_FreeForAllUI::Describe(engine::Type<kx_FreeForAllUI>& type) {
    type.Field("Content", &kx_FreeForAllUI::Content, engine::Required)
        .Field("ScoreText", &kx_FreeForAllUI::ScoreText, engine::Required);
}

Ref<kx_FreeForAllUI> kx_FreeForAllUI::Instance() {
    return engine::Singleton<kx_FreeForAllUI>(engine::Inactive::Include);
}

void kx_FreeForAllUI::ShowUp() {
    Content->SetActive(true);
}

void kx_FreeForAllUI::Hide() {
    // Called by the free-for-all mode itself when the room plays something else.
    Content->SetActive(false);
}

void kx_FreeForAllUI::SetScores(const online::Player& local) {
    ScoreText->text = std::to_string(kx_Extensions::GetKills(local));
}

void kx_CovertPointUI::Describe(engine::Type<kx_CovertPointUI>& type) {
    type.Base<TeamScorePanel>()
        .Field("CoverBarUI", &kx_CovertPointUI::CoverBarUI, engine::Required)
        .Field("BarImage", &kx_CovertPointUI::BarImage, engine::Required)
        .Field("BarText", &kx_CovertPointUI::BarText, engine::Required)
        .Field("Team1NameText", &kx_CovertPointUI::Team1NameText, engine::Required)
        .Field("Team2NameText", &kx_CovertPointUI::Team2NameText, engine::Required)
        .Field("TimeText", &kx_CovertPointUI::TimeText, engine::Required)
        .Field("Team1Bar", &kx_CovertPointUI::Team1Bar, engine::Required)
        .Field("Team2Bar", &kx_CovertPointUI::Team2Bar, engine::Required)
        .Field("Team1UI", &kx_CovertPointUI::Team1UI)
        .Field("Team2UI", &kx_CovertPointUI::Team2UI)
        .Field("maxGoal", &kx_CovertPointUI::maxGoal);
}

Ref<kx_CovertPointUI> kx_CovertPointUI::Instance() {
    return engine::Singleton<kx_CovertPointUI>(engine::Inactive::Include);
}

void kx_CovertPointUI::SetUp() {
    Content->SetActive(true);
    for (const auto& graphic : Team1UI) graphic->color = kx_Extensions::GetTeamColor(Team::Team1);
    for (const auto& graphic : Team2UI) graphic->color = kx_Extensions::GetTeamColor(Team::Team2);
    Team1NameText->text = engine::ToUpper(kx_Extensions::GetTeamName(Team::Team1));
    Team2NameText->text = engine::ToUpper(kx_Extensions::GetTeamName(Team::Team2));
    // Both bars must be emptied here, because UpdateScore leaves a bar alone while its score is
    // zero.
    Team1Bar->SetFill(0.0f);
    Team2Bar->SetFill(0.0f);
    // The room's goal replaces the field's value; a room without one keeps what was there.
    maxGoal = online::Network::CurrentRoom().Properties().Get(RoomKeys::Goal, maxGoal);
    CoverBarUI->SetActive(false);

    const auto playerUI = kx_UIReferences::Instance()->PlayerUI();
    // This panel brings its own clock and score bars, so their counterparts on the player's HUD
    // are hidden. Either may be absent.
    if (playerUI->MaxKillsUI) playerUI->MaxKillsUI->SetActive(false);
    // The parent is switched off, not just the text, so whatever else sits under it disappears as
    // well.
    if (playerUI->TimeText && playerUI->TimeText->Self().Parent())
        playerUI->TimeText->Self().Parent()->SetActive(false);
    // The usual clock text may just have been hidden, so the match clock is pointed at the one on
    // this panel.
    kx_MatchTimeManager::Instance()->SetClockText(TimeText);
}

void kx_CovertPointUI::ShowBar(bool show, float percent, int time) {
    // Fill and text are set before the bar is switched, so it does not appear with old values.
    BarImage->SetFill(percent);
    // One is added so that the count ends on 1 and not on 0: a time of 4 is shown as 5.
    BarText->text = engine::Format(kx_GameTexts::CoverPointTime, time + 1);
    CoverBarUI->SetActive(show);
}

void kx_CovertPointUI::UpdateScore(int team1, int team2) {
    // At least 1, so that a goal of zero cannot cause a division by zero below.
    const int goal = std::max(maxGoal, 1);
    // Scores are held between zero and the goal: with a goal of 100, a score of 130 is shown as
    // 100 and fills the bar.
    const int shown1 = std::clamp(team1, 0, goal), shown2 = std::clamp(team2, 0, goal);
    SetScores(shown1, shown2);
    // Divided as floats: 25 of 100 fills a quarter, where whole numbers would give 0 until the
    // goal is reached.
    if (shown1 > 0) Team1Bar->SetFill(static_cast<float>(shown1) / static_cast<float>(goal));
    if (shown2 > 0) Team2Bar->SetFill(static_cast<float>(shown2) / static_cast<float>(goal));
}

REGISTER_COMPONENT(kx_TeamDeathMatchUI);
REGISTER_COMPONENT(kx_CovertPointUI);
REGISTER_COMPONENT(kx_CaptureOfFlagUI);
REGISTER_COMPONENT(kx_FreeForAllUI);
