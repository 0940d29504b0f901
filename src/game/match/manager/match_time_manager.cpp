/*
 * Keeps the match clock as a start time in the room's properties, from which each client works out
 * for itself what is left. OnStart sends the master to Init and the others to RemoteInit. A start
 * countdown runs as messages from the master, and the one that carries 0 starts the clock on
 * everyone. Later changes of the start time or state reach the others through
 * OnRoomPropertiesUpdate. OnFixedUpdate counts only once MarkInitialized has run, and OnUpdate
 * turns CurrentTime into text.
 */
#include "game/match/manager/match_time_manager.h"

#include "engine/ui/text.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/count_down_ui.h"
#include "game/match/manager/game_manager.h"
#include "game/player/hud/player_ui_bank.h"

using online::Network;

namespace {

constexpr float LeastTimeLeft = 0.0001f;
// Until the scene has run this long, a clock that reads as expired leads to Refresh and not to the
// end of the round.
constexpr float SecondsUntilServed = 7.0f;
constexpr int SecondsAfterWaiting = 3;
constexpr int SecondsPerMinute = 60;
constexpr const char* CountDownCall = "SetCountDown";

const wire::Table& RoomTable() {
    return Network::CurrentRoom().Properties();
}

// In a level scene with the countdown object, the scene's own rule decides. Without the object or
// the rule, the game data's switch applies.
bool UsesCountDown() {
    if (kx_UtilityHelper::IsLevelScene() && engine::FindObject("Objects/Game Settings/Countdown")) {
        const SettingsValue* rule = kx_UtilityHelper::GetCustomValueFor(PropertiesKeys::EditorGameSettings::CountDown);
        if (rule) return rule->DefaultBool;
    }
    return kx_GameData::Instance()->useCountDownOnStart;
}

}  // namespace

void kx_MatchTimeManager::Describe(engine::Type<kx_MatchTimeManager>& type) {
    type.Field("TimeState", &kx_MatchTimeManager::TimeState, engine::Transient)
        .Field("CurrentTime", &kx_MatchTimeManager::CurrentTime, engine::Transient)
        .Field("isFinish", &kx_MatchTimeManager::isFinish, engine::Transient)
        .Call("RpcCountDown", &kx_MatchTimeManager::RpcCountDown, online::From::Master)
        .Call("RpcStartTime", &kx_MatchTimeManager::RpcStartTime, online::From::Master);
}

Ref<kx_MatchTimeManager> kx_MatchTimeManager::Instance() {
    return engine::Singleton<kx_MatchTimeManager>();
}

void kx_MatchTimeManager::OnCreate() {
    const auto data = kx_GameData::Instance();
    if (!isConnected() && !OfflineState::Game()) return kx_UtilityHelper::LoadLevel(data->MainMenuScene);

    kx_MonoBehaviour::OnCreate();
    // With unlimited time timeText_ stays empty, so OnUpdate shows nothing unless a mode passes
    // its own text to SetClockText.
    if (RoomTable().Get<int>(RoomKeys::RoundTime) < RoomProperties::UnlimitedTime) {
        timeText_ = kx_UIReferences::Instance()->PlayerUI()->TimeText;
    }
    Pause = false;
    useCountDown = UsesCountDown();
}

void kx_MatchTimeManager::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_RealtimeCallbacks::MasterClientSwitched.Add(this, &kx_MatchTimeManager::OnMasterClientSwitched);
    kx_RealtimeCallbacks::RoomPropertiesUpdate.Add(this, &kx_MatchTimeManager::OnRoomPropertiesUpdate);
}

void kx_MatchTimeManager::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_RealtimeCallbacks::MasterClientSwitched.RemoveAll(this);
    kx_RealtimeCallbacks::RoomPropertiesUpdate.RemoveAll(this);
}

void kx_MatchTimeManager::OnStart() {
    if (!isConnected()) return;
    if (Network::IsMasterClient()) {
        Init();
    } else {
        RemoteInit();
    }
}

void kx_MatchTimeManager::Init() {
    const auto manager = kx_GameManager::Instance();
    // Nothing is started here while players are awaited; InitAfterWait starts the clock later.
    if (manager->GameMatchState == MatchState::Waiting) return manager->ShowWaitingText();
    // One who comes during the end countdown sees it out with the others, and takes part from the next round on.
    if (manager->GameMatchState == MatchState::Finishing && !Network::IsMasterClient()) return FinishRound();
    // With a countdown the start time is written only when the count reaches 0, in RpcCountDown.
    if (useCountDown) return StartCountDown();
    SetTimeState(RoomTimeState::Started, true);
    GetTime(true);
}

void kx_MatchTimeManager::RemoteInit() {
    const std::optional<RoomTimeState> state = TimeState == RoomTimeState::StartedAfterCountdown
                                                   ? RoomTimeState::Started
                                                   : RoomTable().Find<RoomTimeState>(RoomKeys::TimeState);
    // The room holds no state until the master has set one. OnRoomPropertiesUpdate follows up when
    // it arrives.
    if (!state) return;
    // The clock is read before the state is set, because SetTimeState raises the match start event
    // and its listeners may look at the time.
    if (state == RoomTimeState::Started) GetTime(false);
    SetTimeState(*state, false);
}

void kx_MatchTimeManager::OnRoomPropertiesUpdate(const wire::Table& changed) {
    // The master wrote these values himself and has already applied them.
    if (Network::IsMasterClient()) return;
    // RemoteInit reads the state from the room as well, so the line below is left with changes of
    // the state alone, such as the start of a countdown.
    if (changed.Has(StartTimeKey)) return RemoteInit();
    if (const auto state = changed.Find<RoomTimeState>(RoomKeys::TimeState)) SetTimeState(*state, false);
}

void kx_MatchTimeManager::OnMasterClientSwitched(online::Player newMaster) {
    if (!newMaster.IsLocal()) return;
    // The repeating call ran only on the old master, so the new one begins the countdown again
    // from its full length.
    if (TimeState == RoomTimeState::Countdown) StartCountDown();
    // The old master left before he had started anything.
    if (TimeState == RoomTimeState::None) Init();
}

// `sync` has an effect only on the master; elsewhere the state changes just locally.
void kx_MatchTimeManager::SetTimeState(RoomTimeState state, bool sync) {
    if (sync && Network::IsMasterClient()) Network::CurrentRoom().SetProperty(RoomKeys::TimeState, state);
    TimeState = state;
    // Raised for each Started, even if the state was that already, as when a new start time brings
    // a client through RemoteInit again.
    if (state == RoomTimeState::Started) kx_EventHandler::CallOnMatchStart();
}

// A client that is not the master takes length and start from the room whatever `resetReference`
// says. The master without a reset renews only the length and goes on from the start he has.
void kx_MatchTimeManager::GetTime(bool resetReference) {
    if (!Network::IsMasterClient()) {
        ReadRoundDuration();
        ReadReference();
    } else if (resetReference) {
        RestartTime();
    } else {
        ReadRoundDuration();
    }
    MarkInitialized();
}

void kx_MatchTimeManager::RestartTime() {
    ReadRoundDuration();
    // The master counts from the same rounded float that he writes to the room, not from the finer
    // network time. On other clients this is a provisional start that the room's value replaces.
    reference_ = static_cast<float>(Network::Time());
    if (Network::IsMasterClient()) Network::CurrentRoom().SetProperty(StartTimeKey, reference_);
}

// For a clock that reads as expired too early: the master gives it a full round, the others look
// for a newer start in the room.
void kx_MatchTimeManager::Refresh() {
    if (!Network::InRoom()) return;
    if (Network::IsMasterClient() && !OfflineState::Game()) {
        RestartTime();
    } else {
        ReadReference();
    }
}

void kx_MatchTimeManager::ReadRoundDuration() {
    // A room without the key leaves the former length in place.
    RoundDuration = RoomTable().Get(RoomKeys::RoundTime, RoundDuration);
}

void kx_MatchTimeManager::ReadReference() {
    const float start = RoomTable().Get(StartTimeKey, reference_);
    // An infinite or NaN start would make the remaining time useless: with NaN every comparison
    // fails and the clock would read as expired. The last good start is kept instead.
    if (std::isfinite(start)) reference_ = start;
}

void kx_MatchTimeManager::MarkInitialized() {
    // Only the first call moves the game to Playing. Later rounds have to set that state
    // themselves, as StartNextRound does.
    if (!std::exchange(Initialized, true)) kx_GameManager::Instance()->SetGameState(MatchState::Playing);
}

void kx_MatchTimeManager::StartCountDown() {
    if (!Network::IsMasterClient()) return;
    countDown_ = kx_GameData::Instance()->CountDownTime;
    SetTimeState(RoomTimeState::Countdown, true);
    // A countdown that is still running is dropped first, or two repeating calls would lower the
    // count together.
    CancelInvoke(CountDownCall);
    InvokeRepeating(CountDownCall, 1.0f, 1.0f, &kx_MatchTimeManager::SetCountDown);
}

void kx_MatchTimeManager::SetCountDown() {
    // countDown_ is not lowered here but in RpcCountDown, which reaches the sender too. From a
    // CountDownTime of 5 the messages carry 4, 3, 2, 1 and 0, the last one five seconds after the
    // start.
    View().Call("RpcCountDown", online::Target::All, countDown_ - 1);
}

// Runs on every client for each count. At 0 the others start their clock at the moment of sending,
// so the delay on the way costs no accuracy: sent at 100.0 and received at 100.2, a round of 300
// seconds shows 299.8 left.
void kx_MatchTimeManager::RpcCountDown(int count, const online::MessageInfo& info) {
    countDown_ = count;
    if (count <= 0) {
        CancelInvoke(CountDownCall);
        // The state goes out before the start time, so that the others take both in one go.
        SetTimeState(RoomTimeState::Started, true);
        // Needed on every client, since it also reads the round's length; only the master writes
        // to the room in it.
        RestartTime();
        // The room may still hold an earlier start time.
        if (!Network::IsMasterClient()) reference_ = static_cast<float>(info.sentTime);
        MarkInitialized();
        Pause = false;
    }
    if (const auto display = kx_CountDownUI::Instance()) display->SetCount(count);
}

void kx_MatchTimeManager::InitAfterWait() {
    // The start is set before the wait, so without a countdown the three seconds count towards the
    // round: of 300 seconds 297 are left when the players spawn.
    GetTime(true);
    View().Call("RpcStartTime", online::Target::AllBuffered, SecondsAfterWaiting);
}

void kx_MatchTimeManager::RpcStartTime(int wait) {
    // One who has not chosen a team sees no text and is not spawned by this call.
    if (kx_GameManager::Instance()->LocalPlayerTeam == Team::None) return;
    SetTimeState(RoomTimeState::Started, Network::IsMasterClient());
    kx_UIReferences::Instance()->SetWaitingPlayersText(LocalizedText("startingmatch"), true);
    Invoke("StartTime", static_cast<float>(wait), &kx_MatchTimeManager::StartTime);
}

void kx_MatchTimeManager::StartTime() {
    if (useCountDown) {
        StartCountDown();
    } else {
        // The master keeps the start that InitAfterWait has set; the others read it from the room.
        GetTime(false);
    }
    Pause = false;
    kx_UIReferences::Instance()->SetWaitingPlayersText("", false);
    // The modes in rounds spawn everybody when their first round starts.
    const auto manager = kx_GameManager::Instance();
    const auto* mode = kx_Extensions::GetModeInfo(manager->GetGameMode());
    if (mode && mode->onRoundStartedSpawn == kx_GameData::OnRoundStartedSpawn::WaitUntilRoundFinish) return;
    manager->SpawnPlayer(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()));
}

bool kx_MatchTimeManager::GetTimeServed() const {
    return Time::SinceSceneLoad() > SecondsUntilServed;
}

// The remaining time is always derived and never counted down, so a skipped step does no harm: a
// start at 100, a length of 300 and a network time of 160 give 240.
void kx_MatchTimeManager::OnFixedUpdate() {
    if (!Initialized || Pause || isFinish || !Network::InRoom()) return;
    const auto remaining = static_cast<float>(reference_ - Network::Time() + RoundDuration);
    if (remaining > LeastTimeLeft) {
        CurrentTime = remaining;
    } else if (GetTimeServed() && CurrentTime != 0.0f) {
        CurrentTime = 0.0f;
        const auto mode = kx_GameManager::Instance()->GameModeLogic;
        // A mode that returns true deals with the end itself, and the round is not finished here.
        if (!mode || !mode->OnRoundClockOut()) FinishRound();
    } else {
        // Reached too soon after loading, or while CurrentTime is still 0. A client waiting for
        // the master's new start looks for it again at each step.
        Refresh();
    }
}

void kx_MatchTimeManager::OnUpdate() {
    if (CurrentTime == 0.0f || !timeText_) return;
    const int seconds = engine::FloorToInt(CurrentTime);
    // The text is rebuilt only when the whole second changes. 125.9 becomes 125 and is shown as 2
    // minutes and 5 seconds.
    if (std::exchange(shownSeconds_, seconds) == seconds) return;
    timeText_->text = kx_UtilityHelper::GetTimeFormat(static_cast<float>(seconds / SecondsPerMinute),
                                                      static_cast<float>(seconds % SecondsPerMinute));
}

REGISTER_COMPONENT(kx_MatchTimeManager);
