#pragma once

#include <array>

#include "engine/ui/widgets.h"
#include "game/ground/update/realtime_helper.h"

/// A small panel of the menu with the realtime service's counts of rooms and players, and the ping. It shows only
/// while the game is connected.
class kx_RealtimeStatistics : public kx_RealtimeHelper, public online::Callbacks {
public:
    static void Describe(engine::Type<kx_RealtimeStatistics>& type);

    /// The counts spin for a moment before the service's are read. The panel shows only counts that the service
    /// gave, zero before its first answer: a spinning count reads as a real one.
    void Refresh();
    void GetPing();
    /// Green up to 150 ms, yellow below 225, red from there.
    static Color PingColor(int ping);
    /// The share of the ping bar that is lit.
    static float PingFill(int ping);

    float RandomTime = 2.0f;
    float UpdateEach = 10.0f;
    List<int> LocalizatedKeysID = {48, 49, 50, 51};
    List<std::string> LocalizedTexts;
    int AllRooms = 0, AllPlayers = 0, AllPlayerInRoom = 0, AllPlayerInLobby = 0;
    float GetTime = 0.0f;
    bool Started = false;
    Ref<Object> RootUI;
    Ref<engine::Text> AllRoomText, AllPlayerText, AllPlayerInRoomText, AllPlayerInLobbyText, PingText;
    Ref<engine::Image> PingImage;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnConnected() override { ShowRoot(true); }
    void OnConnectedToMaster() override { ShowRoot(true); }
    void OnDisconnected(online::DisconnectCause) override { ShowRoot(false); }
    void ShowRoot(bool shown);
    void FetchTexts();
    void ShowCounts();
    Routine Statistics();

    engine::RoutineHandle statistics_;
    std::array<int, 4> served_{};
};
