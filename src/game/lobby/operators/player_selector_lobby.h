#pragma once

#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widgets.h"
#include "game/match/operators/player_selector_data.h"

namespace KRTA::PlayerSelector {

class kx_PlayerSelectorLobby;

/// The card of one team on the menu's operator screen: its stored operator and whether it is the favourite.
class kx_PSTeamUI : public engine::Component {
public:
    static void Describe(engine::Type<kx_PSTeamUI>& type);

    void SetUp(const kx_PlayerSelectorInfo& info, Team team);
    void SetTeamFav(Team team);

    Ref<engine::Text> TeamNameText, OperatorNameText;
    Ref<engine::Image> PreviewImage;
    Ref<Object> FavUI, FavButton;
    Team UITeam = Team::All;
};

/// One operator of the list: pointing at it previews it, a click makes it the team's.
class kx_PSOperatorUI : public engine::Component, public engine::HoverHandler {
public:
    static void Describe(engine::Type<kx_PSOperatorUI>& type);

    void SetUp(kx_PlayerSelectorInfo& info, kx_PlayerSelectorLobby& manager);
    void OnOver();
    void OnExit();
    void SelectThis();

    Ref<engine::Image> PreviewImage;
    Ref<Object> BlockedUI, SelectedUI;
    bool isBlocked = false;
    Ref<kx_PlayerSelectorLobby> Manager;
    kx_PlayerSelectorInfo* cacheInfo = nullptr;

private:
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
};

/// The menu's operator screen: the stored operator of each team, and the list from which a team's is chosen.
class kx_PlayerSelectorLobby : public engine::Component {
public:
    static constexpr int MainWindow = 0, OperatorsWindow = 1;

    static void Describe(engine::Type<kx_PlayerSelectorLobby>& type);

    void InitialSetUp();
    void ShowUpOperators(int teamID);
    void ShowMain();
    void ShowOperators(Team team);
    void ClearCache();
    void OnShowUpOp(const kx_PlayerSelectorInfo& info);
    void SelectOperator(const kx_PlayerSelectorInfo& info);
    void ShowUpSelectedOne(Team showingTeam);
    void SetTeamFav(int teamID);
    const kx_PlayerSelectorInfo* StoredOf(Team team) const;

    List<Ref<kx_PSTeamUI>> TeamsUI;
    List<Ref<Object>> Windows;
    Ref<Object> OperatorUIPrefab, OperatorsListPanel;
    Ref<engine::Text> TeamNameSelectorText, OperatorSelectorText;
    Ref<engine::Image> OperatorSelectorImg;
    Ref<engine::CanvasGroup> FadeAlpha;
    List<Ref<Object>> cacheOperatorsUI;
    const kx_PlayerSelectorInfo *Team1PlayerInfo = nullptr, *Team2PlayerInfo = nullptr;

private:
    void OnEnable() override;
    Routine ChangeWindow(Team team, int windowID);
};

}  // namespace KRTA::PlayerSelector
