#pragma once

#include "engine/ui/widgets.h"
#include "game/match/operators/player_selector_data.h"

namespace engine {
class Animator;
}
class kx_GameManager;
class kx_RoomMenu;

namespace KRTA::PlayerSelector {

class kx_PlayerSelector;

/// One operator of the match's choice: its picture, name and four bars. Chosen, it flies to the middle and asks
/// for the spawn.
class kx_PlayerSelectorUI : public engine::Component {
public:
    static constexpr float FlightSeconds = 2.0f;
    /// How high the curve lifts the card on its way.
    static constexpr float Lift = 275.0f;

    static void Describe(engine::Type<kx_PlayerSelectorUI>& type);

    void Set(const kx_PlayerSelectorInfo& info, kx_PlayerSelector& selector);
    void Select();

    Ref<engine::Image> PlayerPreview;
    Ref<engine::Text> PlayerNameText;
    Ref<engine::Image> HealthText, SpeedText, RegenerationText, NoiseText;
    Ref<Object> LockedUI;
    engine::Curve VerticalCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    Ref<kx_PlayerSelector> Selector;
    kx_PlayerSelectorInfo Info;
    Ref<engine::Animator> Anim;

private:
    Routine Fly();

    /// A second click while the card is on its way does nothing.
    bool flying = false;
};

/// The panel of a match whose operators are chosen at each spawn into a team.
class kx_PlayerSelector : public engine::Component {
public:
    static void Describe(engine::Type<kx_PlayerSelector>& type);
    static Ref<kx_PlayerSelector> Instance();

    void OpenSelection(Team team);
    void SpawnSelected(Team team);
    void SelectPlayer(const kx_PlayerSelectorInfo& info);
    void DeleteAllBut(const Ref<Object>& keep);
    bool IsSelected() const { return isSelected; }

    Ref<Object> ContentUI, PlayerOptionUI, ListPanel;
    Ref<engine::RectTransform> CenterReference;
    Ref<kx_GameManager> GameManager;
    Team SelectTeam = Team::None;
    Ref<kx_RoomMenu> RoomMenu;
    kx_PlayerSelectorInfo Info;
    bool isSelected = false;
    bool isChangeOfTeam = false;
    List<Ref<Object>> cacheList;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Shrinks the row of cards until it fits across the screen: a side may have many operators.
    void FitCards() const;
};

}  // namespace KRTA::PlayerSelector
