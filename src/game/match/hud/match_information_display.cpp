/*
 * Shows the match banner once per call of DisplayInfo: the texts are filled at once, then a
 * routine waits, fades the banner in, holds it and fades it out. Hide may cut in at any stage,
 * because the routine and Hide share nothing but RootAlpha.
 */
#include "game/match/hud/match_information_display.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/match/hud/fade.h"
#include "game/match/manager/game_manager.h"

REGISTER_COMPONENT(kx_MatchInformationDisplay);

void kx_MatchInformationDisplay::Describe(engine::Type<kx_MatchInformationDisplay>& type) {
    type.Field("Delay", &kx_MatchInformationDisplay::Delay)
        .Field("VisibleTime", &kx_MatchInformationDisplay::VisibleTime)
        .Field("FadeDuration", &kx_MatchInformationDisplay::FadeDuration)
        .Field("fakeDate", &kx_MatchInformationDisplay::fakeDate)
        .Field("RootAlpha", &kx_MatchInformationDisplay::RootAlpha, engine::Required)
        .Field("MapNameText", &kx_MatchInformationDisplay::MapNameText, engine::Required)
        .Field("DateText", &kx_MatchInformationDisplay::DateText, engine::Required)
        .Field("GameModeText", &kx_MatchInformationDisplay::GameModeText, engine::Required)
        .Field("TeamText", &kx_MatchInformationDisplay::TeamText, engine::Required);
}

Ref<kx_MatchInformationDisplay> kx_MatchInformationDisplay::Instance() {
    return engine::Singleton<kx_MatchInformationDisplay>();
}

void kx_MatchInformationDisplay::DisplayInfo() {
    // A room without a map name gives an empty line.
    const std::string map = online::Network::CurrentRoom().Properties().Get(RoomKeys::MapName, "");
    MapNameText->text = engine::ToUpper(engine::EscapeRichText(map));
    DateText->text = engine::ToUpper(fakeDate);
    GameModeText->text = engine::ToUpper(ShownModeName(GetGameMode()));
    TeamText->text = engine::ToUpper(kx_Extensions::GetTeamName(kx_GameManager::Instance()->LocalPlayerTeam));
    StartRoutine(Display());
}

void kx_MatchInformationDisplay::Hide() {
    // The routine has to be stopped as well as the banner hidden: during the initial delay it
    // would otherwise still switch the banner on later.
    StopAllRoutines();
    RootAlpha->Self().SetActive(false);
}

// With the default times the banner appears after 1.2 s, is fully visible at 2.2 s, starts to fade
// at 5.7 s and is gone at 6.7 s.
Routine kx_MatchInformationDisplay::Display() {
    co_await engine::Seconds(Delay);
    // Hide can leave the opacity at any value, so it is cleared before the banner is switched on.
    RootAlpha->alpha = 0.0f;
    RootAlpha->Self().SetActive(true);
    co_await FadeGroup(RootAlpha, 1.0f, FadeDuration);
    co_await engine::Seconds(VisibleTime);
    co_await FadeGroup(RootAlpha, 0.0f, FadeDuration);
    RootAlpha->Self().SetActive(false);
}
