#pragma once

#include "game/prelude.h"
#include "online/realtime/player.h"

namespace engine {
class Graphic;
class Image;
class Text;
}  // namespace engine

/// A HUD panel with the two teams' scores.
class TeamScorePanel : public engine::Component {
public:
    static void Describe(engine::Type<TeamScorePanel>& type);

    void Hide();
    void SetScores(int team1, int team2);

    Ref<Object> Content;
    Ref<engine::Text> Team1ScoreText, Team2ScoreText;
};

class kx_TeamDeathMatchUI : public TeamScorePanel {
public:
    static void Describe(engine::Type<kx_TeamDeathMatchUI>& type);
    static Ref<kx_TeamDeathMatchUI> Instance();

    void ShowUp();

    /// Painted in the teams' colours.
    List<Ref<engine::Graphic>> Team1UI, Team2UI;
};

class kx_CaptureOfFlagUI : public TeamScorePanel {
public:
    static void Describe(engine::Type<kx_CaptureOfFlagUI>& type);
    static Ref<kx_CaptureOfFlagUI> Instance();

    void ShowUp();

    Ref<engine::Graphic> FlagImg1, FlagImg2;
};

/// The HUD panel with the local player's kills.
class kx_FreeForAllUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_FreeForAllUI>& type);
    static Ref<kx_FreeForAllUI> Instance();

    void ShowUp();
    void Hide();
    void SetScores(const online::Player& local);

    Ref<Object> Content;
    Ref<engine::Text> ScoreText;
};

/// Cover point's panel: the two scores racing to the goal around the clock, and the bar of a capture that the local
/// player takes part in.
class kx_CovertPointUI : public TeamScorePanel {
public:
    static void Describe(engine::Type<kx_CovertPointUI>& type);
    static Ref<kx_CovertPointUI> Instance();

    void SetUp();
    /// `time` is the whole seconds left; the text shows one more.
    void ShowBar(bool show, float percent, int time);
    void UpdateScore(int team1, int team2);

    Ref<Object> CoverBarUI;
    Ref<engine::Image> BarImage;
    Ref<engine::Text> BarText, Team1NameText, Team2NameText, TimeText;
    Ref<engine::Image> Team1Bar, Team2Bar;
    List<Ref<engine::Graphic>> Team1UI, Team2UI;
    int maxGoal = 1000;
};
