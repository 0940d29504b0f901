/*
 * Runs the menu's operator screen, where a player picks an operator for each team and a favourite
 * team. The lobby component fills two team cards from the stored choices, then fades between the
 * main window and a list of operator buttons. Each button reports hovering and clicks back to the
 * lobby, which previews an operator or stores it through kx_PlayerSelectorData. Cards, buttons and
 * the stored pointers refer to the catalogue's entries, so InitialSetUp has to run before a choice
 * can be shown.
 */
#include "game/lobby/operators/player_selector_lobby.h"

#include "game/ground/network/extensions.h"

namespace KRTA::PlayerSelector {
namespace {

/// The overlay covers the screen in a fifth of a second, and uncovers it as fast.
constexpr float FadeSpeed = 5.0f;

// Any id but Team2's counts as Team1, so callers get one of the two playing teams.
Team TeamOfId(int teamID) {
    return teamID == static_cast<int>(Team::Team2) ? Team::Team2 : Team::Team1;
}

}  // namespace

REGISTER_COMPONENT(kx_PSTeamUI);
REGISTER_COMPONENT(kx_PSOperatorUI);
REGISTER_COMPONENT(kx_PlayerSelectorLobby);

void kx_PSTeamUI::Describe(engine::Type<kx_PSTeamUI>& type) {
    type.Field("TeamNameText", &kx_PSTeamUI::TeamNameText)
        .Field("OperatorNameText", &kx_PSTeamUI::OperatorNameText)
        .Field("PreviewImage", &kx_PSTeamUI::PreviewImage)
        .Field("FavUI", &kx_PSTeamUI::FavUI)
        .Field("FavButton", &kx_PSTeamUI::FavButton)
        .Field("UITeam", &kx_PSTeamUI::UITeam);
}

void kx_PSTeamUI::SetUp(const kx_PlayerSelectorInfo& info, Team team) {
    // Set before SetTeamFav runs below, which compares the favourite with this card's team.
    UITeam = team;
    if (TeamNameText) TeamNameText->text = engine::ToUpper(kx_Extensions::GetTeamName(team));
    if (OperatorNameText) OperatorNameText->text = engine::ToUpper(info.Name);
    if (PreviewImage) PreviewImage->SetSprite(info.Preview);
    SetTeamFav(kx_PlayerSelectorData::GetFavoriteTeam());
}

// The mark and the button exclude each other: the favourite's card shows the mark, the other card
// the button that makes it the favourite.
void kx_PSTeamUI::SetTeamFav(Team team) {
    if (FavButton) FavButton->SetActive(team != UITeam);
    if (FavUI) FavUI->SetActive(team == UITeam);
}

void kx_PSOperatorUI::Describe(engine::Type<kx_PSOperatorUI>& type) {
    type.Field("PreviewImage", &kx_PSOperatorUI::PreviewImage)
        .Field("BlockedUI", &kx_PSOperatorUI::BlockedUI)
        .Field("SelectedUI", &kx_PSOperatorUI::SelectedUI)
        .Field("isBlocked", &kx_PSOperatorUI::isBlocked)
        .Action("SelectThis", &kx_PSOperatorUI::SelectThis);
}

void kx_PSOperatorUI::SetUp(kx_PlayerSelectorInfo& info, kx_PlayerSelectorLobby& manager) {
    // Only the address is kept, so the entry must outlive this button.
    cacheInfo = &info;
    Manager = manager;
    if (PreviewImage) PreviewImage->SetSprite(info.Preview);
    if (SelectedUI) SelectedUI->SetActive(kx_PlayerSelectorData::GetTeamOperatorID(info.team) == info.ID);
    if (BlockedUI) BlockedUI->SetActive(false);
}

void kx_PSOperatorUI::OnPointerEnter(const engine::PointerEvent&) {
    OnOver();
}

void kx_PSOperatorUI::OnPointerExit(const engine::PointerEvent&) {
    OnExit();
}

void kx_PSOperatorUI::OnOver() {
    if (Manager && cacheInfo) Manager->OnShowUpOp(*cacheInfo);
}

// When the pointer leaves, the preview returns to the stored operator of the team, which may have
// changed through a click in the meantime.
void kx_PSOperatorUI::OnExit() {
    if (Manager && cacheInfo) Manager->ShowUpSelectedOne(cacheInfo->team);
}

void kx_PSOperatorUI::SelectThis() {
    // A button that is blocked or has not been set up ignores the click.
    if (isBlocked || !Manager || !cacheInfo) return;
    Manager->SelectOperator(*cacheInfo);
    // The siblings include this button, so its own mark is cleared too and must be set after the
    // loop.
    for (Object* sibling : Self().Parent()->Children()) {
        if (const auto button = sibling->GetComponent<kx_PSOperatorUI>(); button && button->SelectedUI) {
            button->SelectedUI->SetActive(false);
        }
    }
    if (SelectedUI) SelectedUI->SetActive(true);
}

void kx_PlayerSelectorLobby::Describe(engine::Type<kx_PlayerSelectorLobby>& type) {
    type.Field("TeamsUI", &kx_PlayerSelectorLobby::TeamsUI)
        .Field("Windows", &kx_PlayerSelectorLobby::Windows)
        .Field("OperatorUIPrefab", &kx_PlayerSelectorLobby::OperatorUIPrefab, engine::Required)
        .Field("OperatorsListPanel", &kx_PlayerSelectorLobby::OperatorsListPanel, engine::Required)
        .Field("TeamNameSelectorText", &kx_PlayerSelectorLobby::TeamNameSelectorText)
        .Field("OperatorSelectorText", &kx_PlayerSelectorLobby::OperatorSelectorText)
        .Field("OperatorSelectorImg", &kx_PlayerSelectorLobby::OperatorSelectorImg)
        .Field("FadeAlpha", &kx_PlayerSelectorLobby::FadeAlpha)
        .Action("ShowUpOperators", &kx_PlayerSelectorLobby::ShowUpOperators)
        .Action("ShowMain", &kx_PlayerSelectorLobby::ShowMain)
        .Action("SetTeamFav", &kx_PlayerSelectorLobby::SetTeamFav);
}

void kx_PlayerSelectorLobby::OnEnable() {
    InitialSetUp();
}

// Reads the stored choices anew each time the screen is enabled. Card 0 belongs to Team1 and card
// 1 to Team2, an order that SelectOperator relies on; missing cards are passed over.
void kx_PlayerSelectorLobby::InitialSetUp() {
    const auto catalogue = kx_PlayerSelectorData::Instance();
    Team1PlayerInfo = &catalogue->GetPlayerByIndex(kx_PlayerSelectorData::GetTeamOperatorID(Team::Team1));
    Team2PlayerInfo = &catalogue->GetPlayerByIndex(kx_PlayerSelectorData::GetTeamOperatorID(Team::Team2));
    if (TeamsUI.HasIndex(0) && TeamsUI[0]) TeamsUI[0]->SetUp(*Team1PlayerInfo, Team::Team1);
    if (TeamsUI.HasIndex(1) && TeamsUI[1]) TeamsUI[1]->SetUp(*Team2PlayerInfo, Team::Team2);
}

// Any team but Team1 gets Team2's operator. The result is null until InitialSetUp has run.
const kx_PlayerSelectorInfo* kx_PlayerSelectorLobby::StoredOf(Team team) const {
    return team == Team::Team1 ? Team1PlayerInfo : Team2PlayerInfo;
}

void kx_PlayerSelectorLobby::ShowUpOperators(int teamID) {
    // A change still under way is stopped, or two fades would write the same alpha and open
    // different windows.
    StopAllRoutines();
    StartRoutine(ChangeWindow(TeamOfId(teamID), OperatorsWindow));
}

void kx_PlayerSelectorLobby::ShowMain() {
    StopAllRoutines();
    // The main window ignores the team, so Team::All merely fills the argument.
    StartRoutine(ChangeWindow(Team::All, MainWindow));
}

// Covers the screen, swaps the windows while it is hidden, then uncovers it. With frames of 0.1 s
// the cover goes 0, 0.5, 1, so each half takes two frames. Without FadeAlpha both loops are
// skipped and the swap happens at once.
Routine kx_PlayerSelectorLobby::ChangeWindow(Team team, int windowID) {
    float cover = 0;
    while (FadeAlpha && cover < 1) {
        cover = std::min(1.0f, cover + FadeSpeed * Time::Delta());
        FadeAlpha->alpha = cover;
        co_await engine::NextFrame();
    }
    // All windows close before the asked one opens; an index outside the list leaves them all
    // closed.
    for (const Ref<Object>& window : Windows) {
        if (window) window->SetActive(false);
    }
    if (Windows.HasIndex(windowID) && Windows[windowID]) Windows[windowID]->SetActive(true);
    if (windowID == OperatorsWindow) ShowOperators(team);
    while (FadeAlpha && cover > 0) {
        cover = std::max(0.0f, cover - FadeSpeed * Time::Delta());
        FadeAlpha->alpha = cover;
        co_await engine::NextFrame();
    }
}

// Rebuilds the list from nothing: old buttons go first, or a second visit would add to them.
// Afterwards the preview shows the team's stored operator.
void kx_PlayerSelectorLobby::ShowOperators(Team team) {
    ClearCache();
    for (kx_PlayerSelectorInfo* info : kx_PlayerSelectorData::Instance()->GetPlayerList(team)) {
        const auto button = engine::InstantiateUnder(OperatorUIPrefab, OperatorsListPanel);
        button->SetName(info->Name);
        if (const auto ui = button->GetComponent<kx_PSOperatorUI>()) ui->SetUp(*info, *this);
        cacheOperatorsUI.Add(button);
    }
    if (const kx_PlayerSelectorInfo* stored = StoredOf(team)) {
        // A copy takes the asked team, so the title names that team whatever the entry says, and
        // the catalogue stays unchanged.
        kx_PlayerSelectorInfo shown = *stored;
        shown.team = team;
        OnShowUpOp(shown);
    }
}

void kx_PlayerSelectorLobby::ClearCache() {
    for (const Ref<Object>& button : cacheOperatorsUI) engine::Destroy(button);
    cacheOperatorsUI.clear();
}

// Changes the preview alone and stores nothing, which lets hovering, leaving and choosing share
// it.
void kx_PlayerSelectorLobby::OnShowUpOp(const kx_PlayerSelectorInfo& info) {
    if (TeamNameSelectorText) TeamNameSelectorText->text = engine::ToUpper(kx_Extensions::GetTeamName(info.team));
    if (OperatorSelectorText) OperatorSelectorText->text = engine::ToUpper(info.Name);
    if (OperatorSelectorImg) OperatorSelectorImg->SetSprite(info.Preview);
}

void kx_PlayerSelectorLobby::SelectOperator(const kx_PlayerSelectorInfo& info) {
    kx_PlayerSelectorData::SetTeamOperator(info.ID, info.team);
    OnShowUpOp(info);
    // The entry is fetched by its ID because the pointer kept below must refer to the catalogue,
    // not to an argument that may be a passing copy.
    auto& chosen = kx_PlayerSelectorData::Instance()->GetPlayerByIndex(info.ID);
    const int card = info.team == Team::Team2 ? 1 : 0;
    if (TeamsUI.HasIndex(card) && TeamsUI[card]) TeamsUI[card]->SetUp(chosen, info.team);
    (info.team == Team::Team1 ? Team1PlayerInfo : Team2PlayerInfo) = &chosen;
}

void kx_PlayerSelectorLobby::ShowUpSelectedOne(Team showingTeam) {
    if (const kx_PlayerSelectorInfo* stored = StoredOf(showingTeam)) {
        kx_PlayerSelectorInfo shown = *stored;
        // Follows the same rule as StoredOf, so the team name and the operator shown belong
        // together.
        shown.team = showingTeam == Team::Team1 ? Team::Team1 : Team::Team2;
        OnShowUpOp(shown);
    }
}

void kx_PlayerSelectorLobby::SetTeamFav(int teamID) {
    const Team team = TeamOfId(teamID);
    kx_PlayerSelectorData::SetFavoriteTeam(team);
    // Every card is told, since the former favourite has to lose its mark as the new one gains it.
    for (const Ref<kx_PSTeamUI>& card : TeamsUI) {
        if (card) card->SetTeamFav(team);
    }
}

}  // namespace KRTA::PlayerSelector
