#include "game/accounts/services/level_preview.h"

#include "game/accounts/session/data_base.h"

namespace {

int ShownScore() {
    constexpr int SampleScore = 10000;
    return kx_DataBase::Instance() ? kx_LevelManager::GetSavedScore() : SampleScore;
}

}  // namespace

REGISTER_COMPONENT(kx_LevelPreview);
REGISTER_COMPONENT(kx_LevelPreviewUI);

void kx_LevelPreview::Describe(engine::Type<kx_LevelPreview>& type) {
    type.Field("PreviewPrefab", &kx_LevelPreview::PreviewPrefab, engine::Required)
        .Field("Panel", &kx_LevelPreview::Panel, engine::Required)
        .Field("LevelList", &kx_LevelPreview::LevelList, engine::Required)
        .Field("CurrentLevelImg", &kx_LevelPreview::CurrentLevelImg, engine::Required)
        .Field("NextLevelImg", &kx_LevelPreview::NextLevelImg, engine::Required)
        .Field("ProgressSlider", &kx_LevelPreview::ProgressSlider, engine::Required)
        .Field("ScoreText", &kx_LevelPreview::ScoreText, engine::Required)
        .Field("scrollRect", &kx_LevelPreview::scrollRect, engine::Required)
        .Action("ShowList", &kx_LevelPreview::ShowList);
}

void kx_LevelPreview::OnCreate() {
    LevelList->SetActive(false);
}

void kx_LevelPreview::BuildRows() {
    for (const Ref<Object>& row : std::exchange(rows_, {})) {
        row->SetActive(false);
        engine::Destroy(row);
    }
    LevelToReachDetected = false;
    for (const LevelInfo& level : kx_LevelManager::Instance()->Levels) {
        rows_.Add(engine::InstantiateUnder(PreviewPrefab, Panel));
        rows_.back()->GetComponent<kx_LevelPreviewUI>()->Set(level, LevelToReachDetected ? -1 : ShownScore(), *this);
    }
}

// The rows are made now and not when the menu opens: a sign-in or a save may have changed the score since.
void kx_LevelPreview::ShowList() {
    LevelList->SetActive(true);
    BuildRows();
    const auto levels = kx_LevelManager::Instance();
    const int score = ShownScore();
    CurrentLevelImg->SetSprite(levels->GetLevel(score).Icon);
    NextLevelImg->SetSprite(levels->GetNextLevel(score).Icon);
    ScoreText->text = engine::Format("{0} XP", score);
    ProgressSlider->value = levels->ProgressOf(score);
    // The ladder opens at its start, with the reached level whole, and moves once the new rows are laid out just
    // far enough to show the level to reach beside it.
    scrollRect->SetPosition(0.0f);
    reveal_.Stop();
    if (selectedLevel) reveal_ = StartRoutine(RevealSelected());
}

engine::Routine kx_LevelPreview::RevealSelected() {
    co_await engine::NextFrame();
    if (selectedLevel) scrollRect->Reveal(engine::RectTransform::Of(*selectedLevel));
}

void kx_LevelPreviewUI::Describe(engine::Type<kx_LevelPreviewUI>& type) {
    type.Field("Icon", &kx_LevelPreviewUI::Icon, engine::Required)
        .Field("NameText", &kx_LevelPreviewUI::NameText, engine::Required)
        .Field("XpText", &kx_LevelPreviewUI::XpText, engine::Required)
        .Field("ProgressImg", &kx_LevelPreviewUI::ProgressImg, engine::Required);
}

void kx_LevelPreviewUI::Set(const LevelInfo& info, int score, kx_LevelPreview& manager) {
    Icon->SetSprite(info.Icon);
    NameText->text = engine::ToUpper(info.Name);
    XpText->text = engine::Format("{0}XP", info.ScoreNeeded);
    Self().SetName(info.Name);
    if (score < 0) {
        ProgressImg->fill = 0;
    } else if (info.ScoreNeeded < 1) {
        ProgressImg->fill = 1;
    } else if (score < info.ScoreNeeded) {
        ProgressImg->fill = static_cast<float>(score) / static_cast<float>(info.ScoreNeeded);
        if (!std::exchange(manager.LevelToReachDetected, true)) manager.selectedLevel = Self();
    }
}
