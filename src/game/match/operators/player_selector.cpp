/*
 * Offers a team's operators as cards and spawns the one that the player picks. OpenSelection
 * builds a card per catalogue entry and hands it its info and the selector. Selecting a card
 * removes the others and flies it to the centre; after the flight it reports back through
 * SelectPlayer, which spawns the player and closes the choice. cacheList holds the cards that a
 * new choice or a selection may delete.
 */
#include "game/match/operators/player_selector.h"

#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "game/ground/localization/localization.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/manager/game_manager.h"
#include "game/match/menu/room_menu.h"
#include "game/match/operators/operator_stats.h"

namespace KRTA::PlayerSelector {

REGISTER_COMPONENT(kx_PlayerSelectorUI);
REGISTER_COMPONENT(kx_PlayerSelector);

void kx_PlayerSelectorUI::Describe(engine::Type<kx_PlayerSelectorUI>& type) {
    type.Field("PlayerPreview", &kx_PlayerSelectorUI::PlayerPreview)
        .Field("PlayerNameText", &kx_PlayerSelectorUI::PlayerNameText)
        .Field("HealthText", &kx_PlayerSelectorUI::HealthText)
        .Field("SpeedText", &kx_PlayerSelectorUI::SpeedText)
        .Field("RegenerationText", &kx_PlayerSelectorUI::RegenerationText)
        .Field("NoiseText", &kx_PlayerSelectorUI::NoiseText)
        .Field("LockedUI", &kx_PlayerSelectorUI::LockedUI)
        .Field("VerticalCurve", &kx_PlayerSelectorUI::VerticalCurve)
        .Action("Select", &kx_PlayerSelectorUI::Select);
}

void kx_PlayerSelectorUI::Set(const kx_PlayerSelectorInfo& info, kx_PlayerSelector& selector) {
    Info = info;
    Selector = selector;
    if (PlayerPreview) PlayerPreview->SetSprite(info.Preview);
    if (PlayerNameText)
        PlayerNameText->text = engine::Format(LocalizedText("operatorname"), engine::ToUpper(info.Name));
    if (const std::optional<OperatorStats> stats = OperatorStats::Of(info)) {
        // The order must match the bar indices of OperatorStats::Fill: health, speed,
        // regeneration, noise.
        const std::array bars = {HealthText, SpeedText, RegenerationText, NoiseText};
        for (int bar = 0; bar < std::ssize(bars); ++bar) {
            if (bars[bar]) bars[bar]->fill = stats->Fill(bar);
        }
    }
    if (LockedUI) LockedUI->SetActive(false);
}

void kx_PlayerSelectorUI::Select() {
    // A second click during the flight is ignored; it would start another Fly and ask for a second
    // spawn.
    if (flying || !Selector) return;
    flying = true;
    Anim = GetComponent<engine::Animator>();
    engine::RectTransform::Of(Self()).ignoreLayout = true;
    // The list is emptied as well, so from here the card is no longer the selector's to delete,
    // and Fly destroys it at the end.
    Selector->DeleteAllBut(Self());
    StartRoutine(Fly());
}

Routine kx_PlayerSelectorUI::Fly() {
    if (Anim) Anim->SetTrigger("play");
    auto& rect = engine::RectTransform::Of(Self());
    const Vector2 origin = rect.ScreenPosition();
    // The lift is in canvas units; the flight moves in pixels.
    const float pixelsPerUnit = rect.LocalRect().height > 0 ? rect.ScreenRect().height / rect.LocalRect().height : 1;
    for (float d = 0; d < 1;) {
        // The move takes the first half of FlightSeconds; the card then rests for the second half
        // before the spawn.
        d += Time::Delta() / (FlightSeconds * 0.5f);
        const float c = std::clamp(d, 0.0f, 1.0f);
        // Read anew in each frame, so the flight follows a centre that moves, as when the screen
        // is resized. Without a centre the card only lifts from its place.
        Vector2 target = Selector && Selector->CenterReference ? Selector->CenterReference->ScreenPosition() : origin;
        // On a card 200 units high that covers 300 pixels, 10 units of lift become 15 pixels.
        target.y += VerticalCurve.Evaluate(c) * Lift * pixelsPerUnit;
        rect.SetScreenPosition(origin + (target - origin) * c);
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(FlightSeconds * 0.5f);
    if (Selector) Selector->SelectPlayer(Info);
    engine::Destroy(Self());
}

void kx_PlayerSelector::Describe(engine::Type<kx_PlayerSelector>& type) {
    type.Field("ContentUI", &kx_PlayerSelector::ContentUI, engine::Required)
        .Field("PlayerOptionUI", &kx_PlayerSelector::PlayerOptionUI, engine::Required)
        .Field("ListPanel", &kx_PlayerSelector::ListPanel, engine::Required)
        .Field("CenterReference", &kx_PlayerSelector::CenterReference)
        .Field("isSelected", &kx_PlayerSelector::isSelected, engine::Transient)
        .Field("isChangeOfTeam", &kx_PlayerSelector::isChangeOfTeam, engine::Transient);
}

Ref<kx_PlayerSelector> kx_PlayerSelector::Instance() {
    return engine::Singleton<kx_PlayerSelector>(engine::Inactive::Include);
}

void kx_PlayerSelector::OnCreate() {
    GameManager = kx_GameManager::Instance();
    RoomMenu = kx_RoomMenu::Instance();
}

void kx_PlayerSelector::OnFrame() {
    // Each frame, as the screen may change its size while he chooses.
    if (ContentUI->ActiveInHierarchy()) FitCards();
}

void kx_PlayerSelector::FitCards() const {
    constexpr float SideMargin = 24.0f;
    const auto row = ListPanel->GetComponent<engine::LayoutGroup>();
    const auto& panel = engine::RectTransform::Of(*ContentUI);
    if (!row) return;
    const float wanted = row->PreferredWidth(), room = panel.LocalRect().width - 2.0f * SideMargin;
    // Cards are only shrunk, never enlarged. A row that wants 1200 units in a panel of 1000 has
    // 952 left between the margins and gets a scale of about 0.79; one that wants 800 keeps 1.
    const float scale = wanted > room && wanted > 0.0f ? room / wanted : 1.0f;
    if (ListPanel->LocalScale().x != scale) ListPanel->SetLocalScale(Vector3(scale, scale, 1.0f));
}

void kx_PlayerSelector::OpenSelection(Team team) {
    SelectTeam = team;
    // This does not reach a card in flight, which has already left the list.
    DeleteAllBut({});
    const auto catalogue = kx_PlayerSelectorData::Instance();
    const int count = catalogue->ListOf(team).Count();
    for (int i = 0; i < count; ++i) {
        const auto card = engine::InstantiateUnder(PlayerOptionUI, ListPanel);
        kx_PlayerSelectorInfo info = catalogue->GetPlayer(team, i);
        info.ID = catalogue->ListOf(team)[i];
        // SelectPlayer compares this with SelectTeam to drop a card that belongs to an earlier
        // choice.
        info.team = team;
        card->SetName(info.Name);
        if (const auto ui = card->GetComponent<kx_PlayerSelectorUI>()) ui->Set(info, *this);
        cacheList.Add(card);
    }
    isChangeOfTeam = false;
    ContentUI->SetActive(true);
    // The cards are chosen with the pointer; the spawn locks it again.
    kx_UtilityHelper::LockCursor(false);
}

void kx_PlayerSelector::SpawnSelected(Team team) {
    ContentUI->SetActive(false);
    if (!GameManager) return;
    // In lobby mode the operator already selected for the given team is spawned; otherwise it is
    // the last one that SelectPlayer stored, with the team the choice was opened for.
    if (kx_PlayerSelectorData::Instance()->PlayerSelectorMode == PSType::InLobby) {
        GameManager->SpawnSelectedPlayer(kx_PlayerSelectorData::Instance()->GetSelectedPlayerFromTeam(team), team);
    } else {
        GameManager->SpawnSelectedPlayer(Info, SelectTeam);
    }
}

void kx_PlayerSelector::SelectPlayer(const kx_PlayerSelectorInfo& info) {
    // A card still in flight when the choice was opened for another team: that team's soldier was not chosen.
    if (info.team != SelectTeam) return;
    // Kept for SpawnSelected, which can spawn the same operator again without a new choice.
    Info = info;
    ContentUI->SetActive(false);
    if (GameManager) GameManager->SpawnSelectedPlayer(info, SelectTeam);
    if (RoomMenu) RoomMenu->isPlaying = true;
    isSelected = true;
}

void kx_PlayerSelector::DeleteAllBut(const Ref<Object>& keep) {
    for (const Ref<Object>& card : cacheList) {
        if (card && card != keep) engine::Destroy(card);
    }
    cacheList.clear();
}

}  // namespace KRTA::PlayerSelector
