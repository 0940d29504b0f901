#pragma once

#include "engine/ui/widgets.h"
#include "game/accounts/services/level_manager.h"

/// The menu's list of all levels, with the player's progress.
class kx_LevelPreview : public engine::Component {
public:
    static void Describe(engine::Type<kx_LevelPreview>& type);

    void ShowList();

    Ref<Object> PreviewPrefab, Panel, LevelList;
    Ref<engine::Image> CurrentLevelImg, NextLevelImg;
    Ref<engine::Slider> ProgressSlider;
    Ref<engine::Text> ScoreText;
    Ref<engine::ScrollView> scrollRect;
    bool LevelToReachDetected = false;
    /// The row of the next level to reach.
    Ref<Object> selectedLevel;

private:
    void OnCreate() override;
    void BuildRows();
    engine::Routine RevealSelected();

    List<Ref<Object>> rows_;
    engine::RoutineHandle reveal_;
};

/// One level in that list.
class kx_LevelPreviewUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_LevelPreviewUI>& type);

    /// A negative score leaves the row empty.
    void Set(const LevelInfo& info, int score, kx_LevelPreview& manager);

    Ref<engine::Image> Icon, ProgressImg;
    Ref<engine::Text> NameText, XpText;
};
