#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"

/// The banner that names the map, the mode and the player's team after his first spawn.
class kx_MatchInformationDisplay : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_MatchInformationDisplay>& type);
    static Ref<kx_MatchInformationDisplay> Instance();

    void DisplayInfo();
    /// At once, also in the middle of its showing.
    void Hide();

    float Delay = 1.2f;
    float VisibleTime = 3.5f;
    float FadeDuration = 1.0f;
    std::string fakeDate = "DAY 21 10:25:36";
    Ref<engine::CanvasGroup> RootAlpha;
    Ref<engine::Text> MapNameText, DateText, GameModeText, TeamText;

private:
    Routine Display();
};
