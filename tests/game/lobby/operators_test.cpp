/*
 * Checks how a player's operator is chosen, stored and shown, from the catalogue of operators
 * through the menu window to the cards of a match. The fixtures build on one another: Operators
 * reads the catalogue singleton, and OperatorMenu and OperatorChoice each spawn their screen on a
 * canvas and open it for a team. The catalogue and the menu meet in the preferences, which hold a
 * catalogue id under a key for the team. The flight of a card is timed, so those tests depend on
 * how long they wait between checks.
 */
#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "game/lobby/operators/player_selector_lobby.h"
#include "game/match/operators/operator_stats.h"
#include "game/match/operators/player_selector.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/movement/first_person_controller.h"
#include "online/realtime/network_view.h"
#include "tests/support/world_test.h"

namespace {

using engine::Preferences;
using namespace KRTA::PlayerSelector;

class Operators : public support::WorldTest {
protected:
    static kx_PlayerSelectorData& Catalogue() { return *kx_PlayerSelectorData::Instance(); }
    // Resolves the team afresh on each call, so a test that has just written a preference sees the
    // new choice or the fallback at once.
    static std::string StoredName(Team team) { return Catalogue().GetSelectedPlayerFromTeam(team).Name; }
};

TEST_F(Operators, ANewPlayerWearsEachTeamsFirstAndAPlayerWithoutASideHisFavouriteTeams) {
    EXPECT_EQ(StoredName(Team::Team1), "Vanguard");
    EXPECT_EQ(StoredName(Team::Team2), "Nomad");
    EXPECT_EQ(kx_PlayerSelectorData::GetFavoriteTeam(), Team::Team1);
    EXPECT_EQ(StoredName(Team::All), "Vanguard");

    // Both calls are needed: with Team1 still the favourite, Team::All would go on naming Team1's
    // operator.
    kx_PlayerSelectorData::SetTeamOperator(Catalogue().GetPlayerID("Shade"), Team::Team2);
    kx_PlayerSelectorData::SetFavoriteTeam(Team::Team2);
    EXPECT_EQ(StoredName(Team::All), "Shade");
    EXPECT_EQ(StoredName(Team::None), "Shade");
    EXPECT_EQ(Catalogue().GetPlayerID("Nobody"), -1);
}

TEST_F(Operators, AStoredIdOutsideTheCatalogueOrOfTheOtherTeamFallsBackToTheTeamsFirst) {
    const int frost = Catalogue().GetPlayerID("Frost");
    // -1 is what an unknown name yields, 6 is the first id past the six operators, and Frost's id
    // is valid but belongs to Team1.
    for (const int bad : {-1, 6, 1000, frost}) {
        Preferences::SetInt("krta.operatorsTeam2", bad);
        EXPECT_EQ(StoredName(Team::Team2), "Nomad") << bad;
    }
    // A lookup by index knows no team, so out of range it falls back to the first of the whole
    // catalogue.
    EXPECT_EQ(Catalogue().GetPlayerByIndex(99).Name, "Vanguard");
}

TEST_F(Operators, EveryOperatorLooksDifferentAndHasAPortraitAndANetworkTemplate) {
    std::set<std::string> templates;
    for (const kx_PlayerSelectorInfo& info : Catalogue().AllPlayers) {
        // Asserted rather than expected, because the checks below go through the template.
        ASSERT_TRUE(info.Prefab) << info.Name;
        EXPECT_TRUE(info.Preview) << info.Name;
        EXPECT_TRUE(info.Prefab->GetComponent<online::NetworkView>()) << info.Name;
        EXPECT_TRUE(engine::FindTemplate(info.Prefab->Name())) << info.Name;
        EXPECT_TRUE(OperatorStats::Of(info)) << info.Name;
        templates.insert(info.Prefab->Name());
    }
    // The lower bound keeps an empty catalogue from passing, where the next line would compare 0
    // with 0. Equal sizes then prove that no two operators share a template name, since the set
    // drops duplicates.
    EXPECT_GE(templates.size(), 4u);
    EXPECT_EQ(templates.size(), Catalogue().AllPlayers.size());
}

/// The menu's operator window, open on Team1's list.
class OperatorMenu : public Operators {
protected:
    Ref<kx_PlayerSelectorLobby> OpenList(int team) {
        auto screen = Spawn(R"(
components: {Canvas: {}}
children:
  - use: menu/operators/operators
    active: true
)");
        Step();
        auto lobby = screen->GetComponentInChildren<kx_PlayerSelectorLobby>();
        lobby->ShowUpOperators(team);
        // Gives the window half a second to settle before the test reads its buttons and texts.
        Wait(0.5);
        return lobby;
    }
    // An entry is found by its operator's name. Null means that the open list has no such entry,
    // which is how a test checks that the other team is left out.
    static Ref<kx_PSOperatorUI> Button(std::string_view name) {
        const auto object = engine::FindObject(name);
        return object ? object->GetComponent<kx_PSOperatorUI>() : nullptr;
    }
};

TEST_F(OperatorMenu, HoveringPreviewsAndAClickStoresTheTeamsOperatorAndMovesTheMark) {
    const auto lobby = OpenList(1);
    EXPECT_EQ(lobby->OperatorSelectorText->text, "VANGUARD");
    EXPECT_TRUE(Button("Vanguard")->SelectedUI->ActiveSelf());
    EXPECT_FALSE(Button("Nomad")) << "Team1 lists only its own";

    // Hovering changes only the preview, so leaving the button brings back the operator that is
    // still stored.
    Button("Frost")->OnOver();
    EXPECT_EQ(lobby->OperatorSelectorText->text, "FROST");
    Button("Frost")->OnExit();
    EXPECT_EQ(lobby->OperatorSelectorText->text, "VANGUARD");

    Button("Frost")->SelectThis();
    // The preference holds the catalogue id, which is 2 for Frost.
    EXPECT_EQ(Preferences::GetInt("krta.operatorsTeam1"), 2);
    EXPECT_TRUE(Button("Frost")->SelectedUI->ActiveSelf());
    EXPECT_FALSE(Button("Vanguard")->SelectedUI->ActiveSelf());
    EXPECT_EQ(lobby->TeamsUI[0]->OperatorNameText->text, "FROST");
    // Leaving a second time shows that the preview now returns to the new choice and no longer to
    // Vanguard.
    Button("Frost")->OnExit();
    EXPECT_EQ(lobby->OperatorSelectorText->text, "FROST");

    // Teams are numbered from 1 here while TeamsUI counts from 0, so team 2 lights the mark of
    // TeamsUI[1].
    lobby->SetTeamFav(2);
    EXPECT_EQ(kx_PlayerSelectorData::GetFavoriteTeam(), Team::Team2);
    EXPECT_FALSE(lobby->TeamsUI[0]->FavUI->ActiveSelf());
    EXPECT_TRUE(lobby->TeamsUI[1]->FavUI->ActiveSelf());
}

TEST_F(Operators, TheBarsComeFromTheTemplate) {
    const kx_PlayerSelectorInfo& jackal = Catalogue().AllPlayers[Catalogue().GetPlayerID("Jackal")];
    const kx_PlayerSelectorInfo& vanguard = Catalogue().AllPlayers[0];
    const auto fast = OperatorStats::Of(jackal), plain = OperatorStats::Of(vanguard);
    ASSERT_TRUE(fast && plain);
    EXPECT_GT(fast->Fill(3), plain->Fill(3)) << "the quicker one is louder";
    // Inactive objects are searched too, because the controller may sit on a part of the template
    // that is switched off.
    const auto motion = jackal.Prefab->GetComponentInChildren<kx_FirstPersonController>(engine::Inactive::Include);
    EXPECT_FLOAT_EQ(fast->walkSpeed, motion->WalkSpeed) << "read from his template";
    EXPECT_GT(fast->walkSpeed, plain->walkSpeed);
    const auto health = vanguard.Prefab->GetComponentInChildren<kx_PlayerHealthManager>(engine::Inactive::Include);
    // A bar is a share of a fixed full value: half of FullHealth would fill it to 0.5.
    EXPECT_FLOAT_EQ(plain->Fill(0), health->health / OperatorStats::FullHealth) << "his health on the fullest bar";
    EXPECT_EQ(plain->Fill(7), 0.0f);
}

/// The match's choice of operator, on a canvas of its own.
class OperatorChoice : public Operators {
protected:
    Ref<kx_PlayerSelector> Open(Team team) {
        Spawn("components: {Canvas: {}}\nchildren: [{use: match/operator_choice}]");
        Step();
        // The instance is fetched after a step, once the spawned canvas has had a frame to start.
        // The step after OpenSelection does the same for the cards.
        auto selector = kx_PlayerSelector::Instance();
        selector->OpenSelection(team);
        Step();
        return selector;
    }
};

TEST_F(OperatorChoice, TheChosenCardFliesToTheMiddleForASecondAndAsksForTheSpawnASecondLater) {
    const auto selector = Open(Team::Team2);
    ASSERT_EQ(selector->cacheList.Count(), 3);
    EXPECT_TRUE(selector->ContentUI->ActiveSelf());
    auto card = selector->cacheList[1]->GetComponent<kx_PlayerSelectorUI>();
    EXPECT_EQ(card->Info.Name, "Jackal");
    EXPECT_EQ(card->PlayerNameText->text, "<b>NAME:</b> JACKAL");

    // The second press comes while the first is being handled and must not disturb it: one flight
    // and one spawn follow.
    card->Select();
    card->Select();
    Step();
    EXPECT_TRUE(selector->cacheList.empty());
    ASSERT_TRUE(card->Anim);
    EXPECT_EQ(card->Anim->CurrentState().name, "Chosen") << "the trigger plays the card's own animation";
    // Just past the one-second flight and well before the spawn: the card is in the middle and
    // enlarged, but nothing is selected yet. The next wait brings the clock to about 2.05 seconds,
    // past the second delay.
    Wait(1.05);
    const auto& rect = engine::RectTransform::Of(card->Self());
    EXPECT_NEAR(rect.ScreenPosition().x, selector->CenterReference->ScreenPosition().x, 1.0f);
    EXPECT_GT(card->Self().LocalScale().x, 1.0f);
    EXPECT_FALSE(selector->IsSelected());
    Wait(1.0);
    EXPECT_TRUE(selector->IsSelected());
    EXPECT_EQ(selector->Info.Name, "Jackal");
    EXPECT_FALSE(selector->ContentUI->ActiveSelf());
    // The reference outlives the card and tests as null once the card is destroyed.
    EXPECT_FALSE(card);
}

TEST_F(OperatorChoice, EveryCardOfAFreeForAllFitsOnTheScreen) {
    const auto selector = Open(Team::All);
    // Both teams' operators are on offer, twice the three cards of Team2, so the row is at its
    // widest.
    ASSERT_EQ(selector->cacheList.Count(), 6);
    Step();
    const float width = engine::Screen::Size().x;
    for (const Ref<Object>& card : selector->cacheList) {
        const engine::Rect rect = engine::RectTransform::Of(*card).ScreenRect();
        EXPECT_GE(rect.x, 0.0f) << card->Name();
        EXPECT_LE(rect.x + rect.width, width) << card->Name();
    }
}

TEST_F(OperatorChoice, ACardInFlightWhenTheChoiceOpensForAnotherTeamSpawnsNobody) {
    const auto selector = Open(Team::Team1);
    selector->cacheList[1]->GetComponent<kx_PlayerSelectorUI>()->Select();
    // Stops halfway through the flight. The later wait of 2 seconds reaches 2.5, past the moment
    // at which the first card would have asked for its spawn.
    Wait(0.5);
    selector->OpenSelection(Team::Team2);
    Wait(2.0);
    EXPECT_FALSE(selector->IsSelected());
    EXPECT_TRUE(selector->ContentUI->ActiveSelf()) << "the new team's choice stays open";
    EXPECT_EQ(selector->cacheList.Count(), 3);
}

}  // namespace
