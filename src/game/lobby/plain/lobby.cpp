#include "game/lobby/plain/lobby.h"

#include "engine/ui/widgets.h"
#include "game/core/localization/localization.h"

REGISTER_COMPONENT(kx_Lobby);
REGISTER_COMPONENT(kx_LobbyUI);

int StepOption(int index, int count, bool next) {
    if (count <= 0) return index;
    if (next) return (index + 1) % count;
    if (index >= count) return index;
    return index == 0 ? count - 1 : index - 1;
}

void kx_Lobby::Describe(engine::Type<kx_Lobby>& type) {
    type.Field("RoomNamePrefix", &kx_Lobby::RoomNamePrefix)
        .Field("PlayerNamePrefix", &kx_Lobby::PlayerNamePrefix)
        .Field("maxPlayers", &kx_Lobby::maxPlayers)
        .Field("RoomTime", &kx_Lobby::RoomTime)
        .Field("MaxPing", &kx_Lobby::MaxPing)
        .Field("players", &kx_Lobby::players, engine::Transient)
        .Field("r_Time", &kx_Lobby::r_Time, engine::Transient)
        .Field("CurrentGameGoal", &kx_Lobby::CurrentGameGoal, engine::Transient)
        .Field("CurrentGameMode", &kx_Lobby::CurrentGameMode, engine::Transient)
        .Field("CurrentScene", &kx_Lobby::CurrentScene, engine::Transient)
        .Field("FriendlyFire", &kx_Lobby::FriendlyFire);
}

void kx_Lobby::SetUpGameModes() {
    GameModes.clear();
    for (const auto& mode : kx_GameData::Instance()->gameModes)
        if (mode.isEnabled) GameModes.Add(mode);
}

std::string kx_Lobby::GetSelectedGoalFullName() {
    const auto& mode = GetSelectedGameMode();
    const int goal = GetSelectedRoomGoal();
    return goal >= 1 ? engine::Format("{0} {1}", goal, mode.GoalName) : mode.GoalName;
}

void kx_Lobby::JoinByName(const std::string& roomName) {
    online::Network::JoinRoom(roomName);
}

void kx_LobbyUI::Describe(engine::Type<kx_LobbyUI>& type) {
    type.Field("WithBotsToggle", &kx_LobbyUI::WithBotsToggle)
        .Field("Windows", &kx_LobbyUI::Windows)
        .Field("LoadingScreen", &kx_LobbyUI::LoadingScreen, engine::Required)
        .Field("LoadingScreenText", &kx_LobbyUI::LoadingScreenText, engine::Required)
        .Field("DisconnectCauseUI", &kx_LobbyUI::DisconnectCauseUI, engine::Required)
        .Field("DisconnectCauseText", &kx_LobbyUI::DisconnectCauseText, engine::Required)
        .Field("BlackScreen", &kx_LobbyUI::BlackScreen, engine::Required)
        .Field("FadeCurve", &kx_LobbyUI::FadeCurve);
}

void kx_LobbyUI::HideAll() {
    for (const auto& window : Windows)
        if (window) window->SetActive(false);
}

void kx_LobbyUI::ShowLoadingScreen(const std::string& text) {
    LoadingScreen->SetActive(true);
    LoadingScreenText->text = text;
}

void kx_LobbyUI::SetLoadingScreenText(const std::string& text) {
    LoadingScreenText->text = text;
}

// Text 41 holds the reason's place and "\n" where its lines break.
void kx_LobbyUI::ShowJoinFailure(const std::string& message) {
    const std::string text = engine::Replace(kx_Localization::Instance()->GetText(41), "\\n", "\n");
    DisconnectCauseText->text = engine::Format(text, engine::EscapeRichText(message));
    DisconnectCauseUI->SetActive(true);
}

engine::RoutineHandle kx_LobbyUI::DoBlackFade(bool fadeIn, float seconds) {
    fade_.Stop();
    fade_ = StartRoutine(BlackFade(fadeIn, seconds));
    return fade_;
}

Routine kx_LobbyUI::BlackFade(bool fadeIn, float seconds) {
    Object& layer = BlackScreen->Self();
    if (fadeIn) layer.SetActive(true);
    const float from = BlackScreen->alpha, to = fadeIn ? 1.0f : 0.0f;
    for (float passed = 0.0f; passed < seconds; passed += Time::Delta()) {
        BlackScreen->alpha = engine::Lerp(from, to, FadeCurve.Evaluate(passed / seconds));
        co_await engine::NextFrame();
    }
    BlackScreen->alpha = to;
    if (!fadeIn) layer.SetActive(false);
}
