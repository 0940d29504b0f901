#pragma once

#include "game/core/hud/widgets_fwd.h"
#include "game/core/settings/game_data.h"
#include "game/core/update/realtime_helper.h"
#include "game/lobby/waiting_room/menu_link.h"

/// The plain menu's controller. Its choices for a new room are indices into its option lists; the waiting room's
/// settings panel of either menu steps them too.
class kx_Lobby : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_Lobby>& type);
    static Ref<kx_Lobby> Instance() { return engine::Singleton<kx_Lobby>(engine::Inactive::Include); }

    /// The enabled modes of the settings asset.
    void SetUpGameModes();
    kx_GameData::GameModesEnabled& GetSelectedGameMode() { return GameModes[CurrentGameMode]; }
    int GetSelectedRoomGoal() { return GetSelectedGameMode().GameGoalsOptions[CurrentGameGoal]; }
    /// "100 Kills", or the goal's name alone where the goal is no number above 0.
    std::string GetSelectedGoalFullName();
    /// A friend's room.
    void JoinByName(const std::string& roomName);

    std::string RoomNamePrefix = "Corwel {0}";
    std::string PlayerNamePrefix = "Guest {0}";
    List<int> maxPlayers = {6, 8, 2, 4};
    int players = 0;
    /// Seconds.
    List<int> RoomTime = {300, 600, 900, 1200};
    int r_Time = 0;
    int CurrentGameGoal = 0;
    List<int> MaxPing = {100, 200, 500, 800};
    int CurrentMaxPing = 0;
    List<kx_GameData::GameModesEnabled> GameModes;
    int CurrentGameMode = 0;
    int CurrentScene = 0;
    bool GamePerRounds = false;
    bool FriendlyFire = false;
    bool Autofire = false;

private:
    void OnCreate() override { SetUpGameModes(); }
};

/// The plain menu's screens. It covers the screen with a black layer while the player changes rooms.
class kx_LobbyUI : public engine::Component, public WaitingRoomMenu {
public:
    static void Describe(engine::Type<kx_LobbyUI>& type);
    static Ref<kx_LobbyUI> Instance() { return engine::Singleton<kx_LobbyUI>(engine::Inactive::Include); }

    void HideAll() override;
    void ShowLoadingScreen(const std::string& text) override;
    void SetLoadingScreenText(const std::string& text) override;
    void ShowJoinFailure(const std::string& message) override;
    engine::RoutineHandle DoBlackFade(bool fadeIn, float seconds) override;

    Ref<engine::Toggle> WithBotsToggle;
    /// The windows of the menu, which the waiting room hides.
    List<Ref<Object>> Windows;
    Ref<Object> LoadingScreen, DisconnectCauseUI;
    Ref<engine::Text> LoadingScreenText, DisconnectCauseText;
    Ref<engine::CanvasGroup> BlackScreen;
    engine::Curve FadeCurve = engine::Curve::Linear(0, 0, 1, 1);

private:
    Routine BlackFade(bool fadeIn, float seconds);

    engine::RoutineHandle fade_;
};

/// One step through a list of `count` options: "next" wraps from the last to the first, and "previous" from the first
/// to the last.
int StepOption(int index, int count, bool next);
