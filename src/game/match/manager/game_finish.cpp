/*
 * Gathers the local player's figures when a match ends, saves the score and coins they earn, and
 * shows them until the player leaves. CollectData takes what must be fixed at once and schedules
 * Settle, which reads the rest, fills the texts and saves. Show is a separate call that reveals
 * the panel and starts the leave timer. The button and the timer both leave through GoToLobby.
 */
#include "game/match/manager/game_finish.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/accounts/session/data_base.h"
#include "game/accounts/session/match_saves.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_results.h"
#include "game/player/input/game_pad_pointer.h"

using engine::Format;
using online::Network;

namespace {

constexpr float SettleSeconds = 1.0f;
constexpr float AutoLeaveSeconds = 60.0f;
constexpr int SecondsPerMinute = 60;

}  // namespace

void kx_GameFinish::Describe(engine::Type<kx_GameFinish>& type) {
    type.Field("Content", &kx_GameFinish::Content, engine::Required)
        .Field("PlayerNameText", &kx_GameFinish::PlayerNameText, engine::Required)
        .Field("KillsText", &kx_GameFinish::KillsText, engine::Required)
        .Field("DeathsText", &kx_GameFinish::DeathsText, engine::Required)
        .Field("ScoreText", &kx_GameFinish::ScoreText, engine::Required)
        .Field("KDRText", &kx_GameFinish::KDRText, engine::Required)
        .Field("TimePlayedText", &kx_GameFinish::TimePlayedText, engine::Required)
        .Field("WinScoreText", &kx_GameFinish::WinScoreText, engine::Required)
        .Field("HeadshotsText", &kx_GameFinish::HeadshotsText, engine::Required)
        .Field("TotalScoreText", &kx_GameFinish::TotalScoreText, engine::Required)
        .Field("CoinsText", &kx_GameFinish::CoinsText, engine::Required)
        .Action("GoToLobby", &kx_GameFinish::GoToLobby);
}

Ref<kx_GameFinish> kx_GameFinish::Instance() {
    return engine::Singleton<kx_GameFinish>(engine::Inactive::Include);
}

void kx_GameFinish::CollectData() {
    const auto manager = kx_GameManager::Instance();
    // Play time and winner are taken now and copied into the delayed call. The clock runs on, so
    // reading it in Settle would count the extra second as play time.
    const MatchResults outcome{.secondsPlayed = engine::RoundToInt(manager->PlayedTime()),
                               .won = manager->isLocalPlayerWinner()};
    // The deciding kill ends the match before the service has confirmed its score and the victim's death.
    Invoke("Settle", SettleSeconds, [this, outcome] { Settle(outcome); });
}

// Receives the record with time and winner filled in and adds the counts, which are read only now,
// after the wait.
void kx_GameFinish::Settle(MatchResults results) {
    const online::Player player = Network::LocalPlayer();
    results.kills = kx_Extensions::GetKills(player);
    results.deaths = kx_Extensions::GetDeaths(player);
    results.score = kx_Extensions::GetPlayerScore(player);
    results.headshots = kx_GameManager::Instance()->Headshots;
    WriteTexts(results);
    // Set ahead of both saves, so code that checks it on leaving does not count the match a second
    // time.
    isSaved = true;
    SaveMatchToAccount(results.TotalScore());
    // Without an account session the coins are shown but not saved.
    if (const auto session = kx_DataBase::Instance()) session->SaveNewCoins(results.Coins());
}

void kx_GameFinish::WriteTexts(const MatchResults& results) {
    const auto texts = kx_Localization::Instance();
    const auto word = [&](const char* key) { return engine::ToUpper(texts->GetText(key)); };
    const auto plural = [&](const char* key) { return engine::ToUpper(texts->GetTextPlural(key)); };
    // Whole-number division splits the time before the conversion to float: 125 seconds become 2
    // minutes and 5 seconds.
    const std::string timePlayed =
        kx_UtilityHelper::GetTimeFormat(static_cast<float>(results.secondsPlayed / SecondsPerMinute),
                                        static_cast<float>(results.secondsPlayed % SecondsPerMinute));

    // A nickname is free text, so it is escaped to keep its characters from acting as markup.
    PlayerNameText->text = engine::EscapeRichText(Network::NickName());
    KillsText->text = Format("{0}: <b>{1}</b>", word("kills"), results.kills);
    DeathsText->text = Format("{0}: <b>{1}</b>", plural("death"), results.deaths);
    // The player's score already contains the headshot points, which have a line of their own. A
    // score of 650 with 150 from headshots shows 500 here and +150 there.
    ScoreText->text = Format("{0}: <b>{1}</b>", word("score"), results.score - results.HeadshotScore());
    // The translation is itself the format string, so it needs {0} where the number goes;
    // upper-casing leaves that placeholder intact. The coins text below works the same way.
    WinScoreText->text = Format(word("winmatch"), results.WinScore());
    KDRText->text = Format("{0}\n<size=10>KDR</size>", results.KillDeathRatio());
    TimePlayedText->text = Format("{0} <b>{1}</b> +{2}", word("timeplay"), timePlayed, results.TimeScore());
    HeadshotsText->text = Format("{0} <b>{1}</b> +{2}", plural("headshot"), results.headshots, results.HeadshotScore());
    TotalScoreText->text = Format("{0}\n<size=9>{1}</size>", results.TotalScore(), word("totalscore"));
    CoinsText->text = Format(LocalizedText("coinsgained"), results.Coins());
}

void kx_GameFinish::Show() {
    Content->SetActive(true);
    KRTA::InputManager::kx_GamePadPointer::SetActiveIfGamePad(true);
    // The timer starts with the display, not with the end of the match, so the player gets the
    // full minute to read.
    Invoke("AutoLeave", AutoLeaveSeconds, &kx_GameFinish::AutoLeave);
}

void kx_GameFinish::GoToLobby() {
    // Stops the pending AutoLeave, so that pressing the button is not followed by a second exit.
    CancelInvoke();
    // There are three ways out. A test play goes back to the editor, a connected player leaves the
    // room, and without a connection there is no room to leave, so the main menu is loaded
    // directly.
    if (kx_UtilityHelper::GetSceneName() == SceneNames::TestPlay) {
        kx_UtilityHelper::LoadLevelAsync(SceneNames::Editor);
    } else if (isConnected()) {
        Network::LeaveRoom();
    } else {
        kx_EventHandler::HideMobileUI(true);
        kx_UtilityHelper::LoadLevel(kx_GameData::Instance()->MainMenuScene);
    }
}

REGISTER_COMPONENT(kx_GameFinish);
