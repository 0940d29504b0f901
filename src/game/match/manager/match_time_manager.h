#pragma once

#include "game/ground/network/property_keys.h"
#include "game/ground/services/match_services.h"
#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Text;
}

/// The match clock: the start countdown, the round's time, and the end of a round. The master writes the clock's start
/// into the room and every client counts from there.
class kx_MatchTimeManager : public kx_MonoBehaviour, public kx_MatchClock {
public:
    static constexpr const char* StartTimeKey = RoomKeys::StartTime;

    static void Describe(engine::Type<kx_MatchTimeManager>& type);
    static Ref<kx_MatchTimeManager> Instance();

    /// Starts the countdown or the clock, unless the match waits for players.
    void Init();
    /// Follows the room's clock.
    void RemoteInit();
    /// Master only.
    void StartCountDown();
    void SetTimeState(RoomTimeState state, bool sync = false);
    /// Reads the round's length and start; with `resetReference` the master starts it now.
    void GetTime(bool resetReference);
    /// The master starts a match that has waited for players.
    void InitAfterWait();
    /// A full clock for a new round, without the start procedure.
    void RestartTime();
    void Refresh();
    /// The text that shows the clock, for a mode whose panel has its own.
    void SetClockText(Ref<engine::Text> text) {
        timeText_ = text;
        shownSeconds_ = -1;
    }

    /// Ends the round, once however often it is called.
    void FinishRound();
    /// The next inner round of a mode that keeps its scores.
    void StartNewRoundAndKeepData();
    /// Whether the scene has run long enough for an expired clock to be believed.
    bool GetTimeServed() const;

    RoomTimeState ClockState() const override { return TimeState; }
    bool ClockFinished() const override { return isFinish; }

    RoundStyle roundStyle = RoundStyle::Rounds;
    RoomTimeState TimeState = RoomTimeState::None;
    int RoundDuration = 0;
    /// Seconds left.
    float CurrentTime = 0.0f;
    bool isFinish = false;
    /// The clock has been started.
    bool Initialized = false;
    bool Pause = false;
    bool useCountDown = true;

private:
    static constexpr int EndCountdownSeconds = 10;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    void OnMasterClientSwitched(online::Player newMaster);
    void OnRoomPropertiesUpdate(const wire::Table& changed);
    void RpcCountDown(int count, const online::MessageInfo& info);
    void RpcStartTime(int wait);

    void SetCountDown();
    void StartTime();
    void ReadRoundDuration();
    void ReadReference();
    void MarkInitialized();

    void FinalCountdown();
    void FinishGame();
    void StartNextRound();
    void ReopenMenu();

    Ref<engine::Text> timeText_;
    /// The network time at which the clock started.
    float reference_ = 0.0f;
    int countDown_ = 5;
    int endCountdown_ = EndCountdownSeconds;
    int shownSeconds_ = -1;
};
