/*
 * Fills a menu panel with four counts from the realtime service and with the ping as text, colour
 * and bar. Enabling it fetches the translated labels, starts the counting routine and a repeating
 * redraw; disabling it undoes each of these. The routine leaves its final counts in served_, and
 * ShowCounts writes the labels from that array alone, so a redraw during the spin still shows the
 * last answer.
 */
#include "game/lobby/menu/realtime_statistics.h"

#include "game/ground/localization/localization.h"

using online::Network;

namespace {

/// The spinning counts stay below a thousand.
constexpr int SpinEnd = 999;
constexpr int GoodPing = 150, FairPing = 225;
// The ping at which the bar is empty.
constexpr int PingScale = 500;
constexpr Color Fair{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

}  // namespace

REGISTER_COMPONENT(kx_RealtimeStatistics);

void kx_RealtimeStatistics::Describe(engine::Type<kx_RealtimeStatistics>& type) {
    type.Field("RandomTime", &kx_RealtimeStatistics::RandomTime)
        .Field("UpdateEach", &kx_RealtimeStatistics::UpdateEach)
        .Field("LocalizatedKeysID", &kx_RealtimeStatistics::LocalizatedKeysID)
        .Field("RootUI", &kx_RealtimeStatistics::RootUI, engine::Required)
        .Field("AllRoomText", &kx_RealtimeStatistics::AllRoomText)
        .Field("AllPlayerText", &kx_RealtimeStatistics::AllPlayerText)
        .Field("AllPlayerInRoomText", &kx_RealtimeStatistics::AllPlayerInRoomText)
        .Field("AllPlayerInLobbyText", &kx_RealtimeStatistics::AllPlayerInLobbyText)
        .Field("PingText", &kx_RealtimeStatistics::PingText)
        .Field("PingImage", &kx_RealtimeStatistics::PingImage)
        .Field("AllRooms", &kx_RealtimeStatistics::AllRooms, engine::Transient)
        .Field("AllPlayers", &kx_RealtimeStatistics::AllPlayers, engine::Transient)
        .Field("AllPlayerInRoom", &kx_RealtimeStatistics::AllPlayerInRoom, engine::Transient)
        .Field("AllPlayerInLobby", &kx_RealtimeStatistics::AllPlayerInLobby, engine::Transient)
        .Action("Refresh", &kx_RealtimeStatistics::Refresh)
        .Action("GetPing", &kx_RealtimeStatistics::GetPing);
}

void kx_RealtimeStatistics::OnCreate() {
    // The callbacks report later changes, so the state at creation has to be asked for. Offline
    // mode keeps the panel hidden even when the network says it is ready.
    ShowRoot(Network::IsConnectedAndReady() && !Network::OfflineMode());
}

void kx_RealtimeStatistics::OnEnable() {
    kx_RealtimeHelper::OnEnable();
    Network::AddCallbackTarget(*this);
    // Labels come first: ShowCounts writes no more lines than there are translated texts.
    FetchTexts();
    // The listener captures this, so OnDisable has to remove it.
    kx_Localization::Instance()->OnLanguageChange.Add(this, [this](const auto&) { FetchTexts(); });
    Refresh();
    InvokeRepeating("Refresh", 0.0f, UpdateEach, [this] {
        ShowCounts();
        GetPing();
    });
}

void kx_RealtimeStatistics::OnDisable() {
    CancelInvoke("Refresh");
    statistics_.Stop();
    Network::RemoveCallbackTarget(*this);
    kx_Localization::Instance()->OnLanguageChange.RemoveAll(this);
    kx_RealtimeHelper::OnDisable();
}

void kx_RealtimeStatistics::ShowRoot(bool shown) {
    if (RootUI) RootUI->SetActive(shown);
}

void kx_RealtimeStatistics::FetchTexts() {
    LocalizedTexts = kx_Localization::Instance()->GetTextArray(LocalizatedKeysID);
    ShowCounts();
}

void kx_RealtimeStatistics::Refresh() {
    // Stopping the former run keeps two routines from writing the same fields.
    statistics_.Stop();
    statistics_ = StartRoutine(Statistics());
}

Routine kx_RealtimeStatistics::Statistics() {
    Started = true;
    auto& random = engine::Random();
    // A RandomTime of zero skips the spin and reads the service at once.
    for (GetTime = 0; GetTime < RandomTime; GetTime += Time::Delta()) {
        AllRooms = random.Range(0, SpinEnd);
        AllPlayers = random.Range(0, SpinEnd);
        AllPlayerInRoom = random.Range(0, SpinEnd);
        AllPlayerInLobby = random.Range(0, SpinEnd);
        co_await engine::NextFrame();
    }
    AllRooms = Network::CountOfRooms();
    AllPlayers = Network::CountOfPlayers();
    AllPlayerInRoom = Network::CountOfPlayersInRooms();
    AllPlayerInLobby = Network::CountOfPlayersOnMaster();
    // The order must match the texts array in ShowCounts and the keys in LocalizatedKeysID.
    served_ = {AllRooms, AllPlayers, AllPlayerInRoom, AllPlayerInLobby};
    ShowCounts();
    GetPing();
}

void kx_RealtimeStatistics::ShowCounts() {
    const Ref<engine::Text> texts[] = {AllRoomText, AllPlayerText, AllPlayerInRoomText, AllPlayerInLobbyText};
    for (int i = 0; i < 4 && i < LocalizedTexts.Count(); ++i) {
        if (texts[i]) texts[i]->text = engine::Format(LocalizedTexts[i], served_[static_cast<size_t>(i)]);
    }
}

Color kx_RealtimeStatistics::PingColor(int ping) {
    return ping <= GoodPing ? engine::Colors::Green : ping < FairPing ? Fair : engine::Colors::Red;
}

float kx_RealtimeStatistics::PingFill(int ping) {
    // The integer division drops fractions of a percent: a ping of 130 gives 26 and a fill of
    // 0.74, while 4 gives 0 and a full bar. Above 500 the result is negative.
    return 1.0f - 0.01f * static_cast<float>(ping * 100 / PingScale);
}

void kx_RealtimeStatistics::GetPing() {
    const int ping = Network::Ping();
    if (PingImage) {
        PingImage->color = PingColor(ping);
        PingImage->fill = PingFill(ping);
    }
    if (PingText) PingText->text = engine::Format("{0} ms", ping);
}
