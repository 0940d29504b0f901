/*
 * Puts the events of a match on the screen: kills, the kill cam with its respawn countdown,
 * pick-up prompts, warnings and the final result. Callers hand in the facts, and the methods here
 * fill and switch the widgets. The two coroutines are kept from overlapping in different ways: the
 * respawn countdown is stopped by name, while FinalFade lets the newest fade win through the
 * counter latestFade_. Once leaving_ is set, no further fade starts.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/accounts/session/data_base.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/kill_cam_ui.h"
#include "game/match/hud/left_notifier.h"
#include "game/match/hud/ui_references.h"
#include "game/match/kill_feed/kill_feed_ui.h"
#include "game/match/kill_feed/local_kill_ui.h"
#include "game/match/manager/match_time_manager.h"
#include "game/match/menu/room_menu.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/input/game_pad_pointer.h"
#include "game/player/input/input.h"
#include "game/player/items/gun_pick_up.h"

namespace {

constexpr const char* RespawnRoutine = "RespawnCountDown";
constexpr float NoticeSeconds = 7.0f;

// An empty name hides the key hint.
void ShowPickUpKey(const kx_PlayerUIBank& bank, const std::string& name) {
    const Ref<Object> key = bank.PickUpUI->Find("PickUpKey");
    key->GetComponent<engine::Text>()->text = name;
    key->SetActive(!name.empty());
}

}  // namespace

void kx_UIReferences::DescribeNotices(engine::Type<kx_UIReferences>& type) {
    type.Field("KillFeedUIs", &kx_UIReferences::KillFeedUIs, engine::Required)
        .Field("LocalKillIndividual", &kx_UIReferences::LocalKillIndividual, engine::Required)
        .Field("LocalKillPrefab", &kx_UIReferences::LocalKillPrefab, engine::Required)
        .Field("LocalKillPanel", &kx_UIReferences::LocalKillPanel, engine::Required)
        .Field("LeftNotifierPrefab", &kx_UIReferences::LeftNotifierPrefab, engine::Required)
        .Field("LeftNotifierPanel", &kx_UIReferences::LeftNotifierPanel, engine::Required)
        .Field("KillCamUI", &kx_UIReferences::KillCamUI, engine::Required)
        .Field("RespawnCountText", &kx_UIReferences::RespawnCountText, engine::Required)
        .Field("SpawnProtectionText", &kx_UIReferences::SpawnProtectionText, engine::Required)
        .Field("WaitingPlayersText", &kx_UIReferences::WaitingPlayersText, engine::Required)
        .Field("AFKText", &kx_UIReferences::AFKText, engine::Required)
        .Field("FinalUI", &kx_UIReferences::FinalUI, engine::Required)
        .Field("FinalUIText", &kx_UIReferences::FinalUIText, engine::Required)
        .Field("FinalCountText", &kx_UIReferences::FinalCountText, engine::Required)
        .Field("FinalWinnerText", &kx_UIReferences::FinalWinnerText, engine::Required)
        .Field("FinalFadeAlpha", &kx_UIReferences::FinalFadeAlpha, engine::Required)
        .Action("OnPickUpClicked", &kx_UIReferences::OnPickUpClicked);
}

// Needs at least one row. With rows A and B shown and C and D free, C is taken and moved to the
// end of the list. With all four shown, A gives way and is filled again as the newest.
void kx_UIReferences::SetKillFeed(const KillFeed& feed) {
    if (kx_Extensions::IsServerModeMaster()) return;
    // The rows are kept oldest first. A free one is used before the oldest is given up.
    const int index = std::max(KillFeedUIs.FindIndex([](const auto& row) { return !row->Self().ActiveSelf(); }), 0);
    const Ref<kx_KillFeedUI> row = KillFeedUIs[index];
    const bool full = row->Self().ActiveSelf();
    // Taken out before the loop, so Reset reaches only the rows that stay.
    KillFeedUIs.RemoveAt(index);
    if (full) {
        for (const auto& kept : KillFeedUIs) kept->Reset();
    }
    KillFeedUIs.Add(row);
    row->Self().SetSiblingIndex(KillFeedUIs.Count());
    row->Self().SetActive(true);
    row->Init(feed);
}

// The individual display reuses one widget. Otherwise every kill adds a line at the top, and a
// head shot adds a second one above it.
void kx_UIReferences::SetLocalKillFeed(const KillInfo& info, LocalKillDisplay display) {
    if (display == LocalKillDisplay::Individual) return LocalKillIndividual->InitIndividual(info);
    const auto addLine = [&](bool headShot) {
        const Ref<Object> line = engine::InstantiateUnder(LocalKillPrefab, LocalKillPanel);
        line->SetSiblingIndex(0);
        line->GetComponent<kx_LocalKillUI>()->InitMultiple(info, headShot);
    };
    addLine(false);
    if (info.byHeadShot) addLine(true);
}

void kx_UIReferences::AddLeftNotifier(const std::string& text) {
    engine::InstantiateUnder(LeftNotifierPrefab, LeftNotifierPanel)
        ->GetComponent<kx_UILeftNotifier>()
        ->SetInfo(engine::ToUpper(text), NoticeSeconds);
}

// The countdown is stopped on every call, so showing the kill cam twice never leaves two of them
// writing the same text.
void kx_UIReferences::OnKillCam(bool active, const std::string& killer, int gunID, const std::string&) {
    StopRoutine(RespawnRoutine);
    if (active) {
        kx_EventHandler::HideMobileUI(true);
        KillCamUI->Show(killer, killer == LocalName() ? kx_KillCamUI::SuicideGunID : gunID);
        // Not where the dead wait for the next round.
        const auto* mode = kx_Extensions::GetModeInfo(GetGameMode());
        // A mode without info counts as one with respawns.
        const bool respawns = !mode || mode->onPlayerDie != kx_GameData::OnPlayerDie::SpawnAfterRoundFinish;
        RespawnCountText->Self().SetActive(respawns);
        if (respawns) StartRoutine(RespawnRoutine, RespawnCountDown());
    }
    KillCamUI->Self().SetActive(active);
}

// Only writes the text and does not spawn anyone. Rounding down means that 5 seconds show 5 for
// the first frame, then 4, and the last second shows 0.
Routine kx_UIReferences::RespawnCountDown() {
    for (float left = kx_GameData::Instance()->PlayerRespawnTime; left > 0.0f; left -= Time::Delta()) {
        RespawnCountText->text = engine::Format(LocaleStrings[RespawnCount], engine::FloorToInt(left));
        co_await engine::NextFrame();
    }
}

void kx_UIReferences::OnSpawnCount(int count) {
    SpawnProtectionText->text = engine::Format(engine::ToUpper(LocaleStrings[SpawnProtection]), count);
    SpawnProtectionText->Self().SetActive(count > 0);
}

// The text overload runs first because it clears the cached gun, the icon and the key hint, which
// are then filled in here. Hiding returns before the weapon lookup, so the id does not matter
// then.
void kx_UIReferences::SetPickUp(bool show, int id, Ref<kx_GunPickUp> gun, bool equiped) {
    if (!show) return SetPickUp(false, std::string());
    const kx_GunInfo& weapon = kx_GameData::Instance()->GetWeapon(id);
    SetPickUp(true, engine::Format(LocaleStrings[equiped ? PickUpEquipped : PickUpWeapon], weapon.Name));
    CacheGunPickUp = gun;
    PlayerUI()->PickUpIconUI->sprite = weapon.GunIcon;
    PlayerUI()->PickUpIconUI->Self().SetActive(static_cast<bool>(weapon.GunIcon));
    if (!equiped && kx_Input::UsesBindings()) ShowPickUpKey(*PlayerUI(), kx_Input::GetButtonName("Interact"));
}

// With two guns close together, the prompt may already have moved on to B when A asks to hide.
// That request is ignored because the cache holds B.
void kx_UIReferences::OnPickUpPrompt(bool show, int id, Ref<kx_GunPickUp> gun, bool equiped) {
    if (show || CacheGunPickUp.Get() == gun.Get()) SetPickUp(show, id, gun, equiped);
}

// Resets the whole prompt. After a plain text prompt the cached gun is empty, so OnPickUpClicked
// does nothing.
void kx_UIReferences::SetPickUp(bool show, const std::string& text) {
    CacheGunPickUp = {};
    PlayerUI()->PickUpText->text = engine::ToUpper(text);
    PlayerUI()->PickUpIconUI->Self().SetActive(false);
    ShowPickUpKey(*PlayerUI(), "");
    PlayerUI()->PickUpUI->SetActive(show);
}

void kx_UIReferences::OnPickUpClicked() {
    if (CacheGunPickUp) CacheGunPickUp->Pickup();
}

void kx_UIReferences::SetReviveNotice(bool show, const std::string& text) {
    PlayerUI()->ReviveNoticeText->text = engine::ToUpper(text);
    PlayerUI()->ReviveNoticeUI->SetActive(show);
}

void kx_UIReferences::SetWaitingPlayersText(const std::string& text, bool show) {
    WaitingPlayersText->text = text;
    WaitingPlayersText->Self().Parent()->SetActive(show);
}

void kx_UIReferences::SetAFKCount(float seconds) {
    AFKText->text = engine::Format(LocaleStrings[AfkWarning], engine::ToString(seconds, "F2"));
    AFKText->Self().SetActive(true);
}

void kx_UIReferences::SetFinalText(const std::string& winner) {
    // The sound plays only when the panel appears, so a repeated call changes the text silently.
    if (!FinalUI->ActiveSelf()) engine::AudioSource::PlayClip(RoundEndSound);
    FinalUI->SetActive(true);
    // Nothing can be joined or changed any more.
    choosingTeam_ = false;
    for (const auto& panel : {JoinButtons, BottonMenu, TopMenu, ScoreBoardPopUp}) panel->SetActive(false);
    HideMobileUI(true);
    KRTA::InputManager::kx_GamePadPointer::SetActiveIfGamePad(true);

    const bool oneMatch = kx_MatchTimeManager::Instance()->roundStyle == RoundStyle::OneMatch;
    FinalUIText->text = LocaleStrings[oneMatch ? FinalOneMatch : FinalRounds];
    // The winner's name is escaped so that markup in it shows as plain characters; the translated
    // word is used as it is.
    FinalWinnerText->text =
        engine::ToUpper(engine::Format("{0} {1}", engine::EscapeRichText(winner), LocaleStrings[WinnerWord]));
}

void kx_UIReferences::SetCountDown(int count) {
    FinalCountText->text = engine::ToString(count);
}

void kx_UIReferences::ClearFade() {
    if (FinalFadeAlpha->Self().ActiveSelf()) StartRoutine(FinalFade(false, false, 0.0f));
}

Routine kx_UIReferences::FinalFade(bool fadeIn, bool goToLobby, float delay) {
    // A later fade takes over from an earlier one, but nothing stops the way out of the match.
    if (leaving_) co_return;
    leaving_ = fadeIn && goToLobby;
    // Raising the counter makes a fade that is still moving see a number other than its own and
    // stop at its next frame.
    const int fade = ++latestFade_;
    // A finished match stays visible unless the fade is the one to the lobby.
    if (!goToLobby && kx_RoomMenu::Instance()->isFinish) {
        FinalFadeAlpha->alpha = 0.0f;
        co_return;
    }

    const float target = fadeIn ? 1.0f : 0.0f;
    // A hidden overlay starts at the opposite end, while one already on screen carries on from its
    // current alpha.
    if (!FinalFadeAlpha->Self().ActiveSelf()) FinalFadeAlpha->alpha = 1.0f - target;
    FinalFadeAlpha->Self().SetActive(true);
    if (!fadeIn && delay > 0.0f) co_await engine::Seconds(delay);
    // Time::Delta() as the step makes a full fade last one second; from 0.4 up to 1 takes 0.6.
    // MoveTowards stops exactly on the target, so the comparison does end the loop.
    while (fade == latestFade_ && FinalFadeAlpha->alpha != target) {
        FinalFadeAlpha->alpha = engine::MoveTowards(FinalFadeAlpha->alpha, target, Time::Delta());
        co_await engine::NextFrame();
    }
    // The newer fade now owns the overlay, so this one must not switch it off.
    if (fade != latestFade_) co_return;

    FinalFadeAlpha->Self().SetActive(fadeIn);
    while (fadeIn && kx_DataBase::Instance() && kx_DataBase::Instance()->IsRunningTask()) co_await engine::NextFrame();
    // The wait above keeps the scene change from cutting off a data base task that is still
    // running.
    if (leaving_) {
        const auto data = kx_GameData::Instance();
        kx_UtilityHelper::LoadLevel(OfflineState::Game() ? data->OfflineMainMenuScene : data->MainMenuScene);
    }
}
