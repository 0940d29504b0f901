/*
 * Shows, colours and fills the score panels of the match modes. The two team panels share hiding
 * and score setting through TeamScorePanel and differ in what ShowUp paints, while the
 * free-for-all panel stands alone and shows one player's kills. Showing and hiding switch Content,
 * not the component.
 */
#include "game/core/modes/mode_panels.h"

#include "engine/ui/text.h"
#include "game/core/network/extensions.h"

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
    // Brings in the base fields, so Content and both score texts are required here too. The
    // graphics lists are not; an empty one leaves nothing to paint.
    type.Base<TeamScorePanel>()
        .Field("Team1UI", &kx_TeamDeathMatchUI::Team1UI)
        .Field("Team2UI", &kx_TeamDeathMatchUI::Team2UI);
}

Ref<kx_TeamDeathMatchUI> kx_TeamDeathMatchUI::Instance() {
    // Inactive objects are searched as well, so the panel can be found before anything has shown
    // it.
    return engine::Singleton<kx_TeamDeathMatchUI>(engine::Inactive::Include);
}

void kx_TeamDeathMatchUI::ShowUp() {
    Content->SetActive(true);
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
    // Assignment runs from right to left: the flag image takes the team colour first, then the
    // score text takes the same one.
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
    Content->SetActive(false);
}

void kx_FreeForAllUI::SetScores(const online::Player& local) {
    // The text is a snapshot of the kill count and does not follow it, so this has to be called
    // again after a change.
    ScoreText->text = std::to_string(kx_Extensions::GetKills(local));
}

// Only the concrete panels are registered; TeamScorePanel serves them as a base.
REGISTER_COMPONENT(kx_TeamDeathMatchUI);
REGISTER_COMPONENT(kx_CaptureOfFlagUI);
REGISTER_COMPONENT(kx_FreeForAllUI);
