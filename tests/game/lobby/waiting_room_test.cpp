/*
 * Drives the plain menu's waiting room through the room's events and properties: ready marks,
 * teams, the master's start button, the room settings and the loading of the map. The fixture
 * opens the menu and enters a free-for-all room that runs in this process. A test then raises an
 * event, sets a property or calls the waiting room or its settings directly. It steps the world
 * where the effect arrives with a later frame, and reads the result from the waiting room, the
 * lobby or the room's properties.
 */
#include "game/lobby/waiting_room/waiting_room.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/plain/lobby.h"
#include "game/lobby/waiting_room/waiting_room_pro.h"
#include "game/lobby/waiting_room/waiting_room_ui.h"
#include "tests/game/lobby/plain_menu.h"

namespace {

using online::Network;
using testing::ElementsAre;
using testing::IsEmpty;

/// The plain menu's waiting room, in an offline room of which the player is master.
class WaitingRoomTest : public PlainMenuTest {
protected:
    void SetUp() override {
        OpenPlainMenu(false);
        RoomProperties room;
        // Free-for-all can start with one player, so the master's start button is enabled from the
        // outset.
        room.gameMode = GameMode::FFA;
        EnterRoom(room);
        Step(2);
    }

    // Fetches the properties anew on each call, so an expectation sees what the last step left in
    // the room.
    static wire::Table Room() { return Network::CurrentRoom().Properties(); }
    static kx_WaitingRoom& Waiting() { return *kx_WaitingRoom::Instance(); }
    // Looks among inactive objects too, because the settings can be wanted while their panel is
    // closed.
    static WaitingRoomPro& Settings() { return *engine::FindFirst<kx_WaitingRoomPro>(engine::Inactive::Include); }
};

TEST(OptionSteps, WrapAtBothEnds) {
    struct Case {
        int index, count;
        bool next;
        int expected;
    };
    // Forward from 3 of 4 gives 0 and back from 0 gives 3. An index outside the list, such as 5 of
    // 4, comes back unchanged, and so does any index when there are no options, where wrapping
    // would have nothing to divide by.
    for (const Case& step : {Case{0, 4, true, 1}, Case{3, 4, true, 0}, Case{0, 4, false, 3}, Case{2, 4, false, 1},
                             Case{5, 4, false, 5}, Case{0, 0, true, 0}}) {
        EXPECT_EQ(StepOption(step.index, step.count, step.next), step.expected)
            << step.index << " of " << step.count << (step.next ? " forward" : " back");
    }
}

TEST_F(WaitingRoomTest, AReadyMarkIsTheSendersOwnAndListedOnce) {
    const int me = Network::LocalPlayer().ActorNumber();
    // A payload that names another player changes only the sender's mark.
    Network::RaiseEvent(EventCodes::ReadyState, wire::Table{{"WaitingState", 1}, {"playerID", me + 7}},
                        {.receivers = online::Receivers::All});
    // The receivers include the sender, which is how a lone player gets his own event back. This
    // second mark from the same actor must not list him twice.
    Network::RaiseEvent(EventCodes::ReadyState, wire::Table{{"WaitingState", 1}, {"playerID", me}},
                        {.receivers = online::Receivers::All});
    Step(2);
    EXPECT_THAT(Waiting().readyPlayers, ElementsAre(me));

    // The list travels as text with commas. "x" and the empty piece are skipped, and the second 3
    // and the player's own number add nothing, which leaves himself, 3 and 5.
    Network::RaiseEvent(EventCodes::ReadyList, wire::Table{{"playerID", "3,x,5,,3," + std::to_string(me)}},
                        {.receivers = online::Receivers::All});
    // Without a WaitingState the event says nothing about readiness, so his mark has to survive
    // it.
    Network::RaiseEvent(EventCodes::ReadyState, wire::Table{{"playerID", me}}, {.receivers = online::Receivers::All});
    Step(2);
    EXPECT_THAT(Waiting().readyPlayers, ElementsAre(me, 3, 5));

    // The events above marked him in the list; the local flag is set to match, so that the call
    // below toggles him from ready to not ready.
    Waiting().isLocalReady = true;
    Waiting().SetLocalPlayerReady();
    Step(2);
    EXPECT_FALSE(Waiting().isLocalReady);
    EXPECT_THAT(Waiting().readyPlayers, ElementsAre(3, 5));

    Network::LeaveRoom();
    Step(2);
    EXPECT_THAT(Waiting().readyPlayers, IsEmpty()) << "actor numbers start again in the next room";
}

TEST_F(WaitingRoomTest, AChangeToATeamModeGivesEveryoneATeam) {
    Waiting().AutoJoinToTeam();
    Step();
    EXPECT_EQ(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()), Team::All);
    // Only the mode property changes. The waiting room itself must notice and move him from
    // Team::All to a real team, without another call to AutoJoinToTeam.
    Network::CurrentRoom().SetProperty(RoomKeys::Mode, "TDM");
    Step(2);
    EXPECT_EQ(kx_Extensions::GetPlayerTeam(Network::LocalPlayer()), Team::Team1);
}

TEST_F(WaitingRoomTest, TheMastersStartFollowsThePlayersThatTheModeNeeds) {
    const auto start = [] { return kx_WaitingRoomUI::Instance()->readyButtons[0]->interactable; };
    EXPECT_TRUE(start());
    Network::CurrentRoom().SetProperty(RoomKeys::Mode, "CTF");
    Step(2);
    EXPECT_FALSE(start()) << "alone in a mode for two";
    Network::CurrentRoom().SetProperty(RoomKeys::Mode, "FFA");
    Step(2);
    EXPECT_TRUE(start()) << "a mode for one gives the button back";
}

TEST_F(WaitingRoomTest, ConfirmedSettingsNameTheNewMapAndNoPackage) {
    auto& lobby = *kx_Lobby::Instance();
    // Both old values are planted so that confirming has to overwrite them; -1 is the ModId of a
    // room without a package.
    Network::CurrentRoom().SetProperties({{RoomKeys::MapName, "Somewhere else"}, {RoomKeys::ModId, 12}});
    lobby.CurrentGameMode = lobby.GameModes.FindIndex([](const auto& mode) { return mode.gameMode == GameMode::CTF; });
    // The index is used on the mode list later, so a missing mode ends the test here.
    ASSERT_GE(lobby.CurrentGameMode, 0);
    Settings().OpenRoomSettings();
    // Bots are switched on although CTF has none, so the room must end up with them off whatever
    // the toggle says.
    Settings().WithBotsToggle->SetOnWithoutNotify(true);
    Settings().ChangeRoundTime(false);
    Settings().ConfirmRoomSettings();
    Step();

    // CurrentScene is an index into AllScenes. The room carries two names of that map:
    // RealSceneName, by which it is loaded, and ShowName for display.
    const auto& map = kx_GameData::Instance()->AllScenes[lobby.CurrentScene];
    EXPECT_EQ(Room().Get(RoomKeys::Scene, ""), map.RealSceneName);
    EXPECT_EQ(Room().Get(RoomKeys::MapName, ""), map.ShowName);
    EXPECT_EQ(Room().Get(RoomKeys::ModId, 0), -1);
    EXPECT_EQ(Room().Get(RoomKeys::Mode, ""), "CTF");
    EXPECT_EQ(Room().Get(RoomKeys::RoundTime, 0), lobby.RoomTime[1]);
    EXPECT_FALSE(Room().Get(RoomKeys::WithBots, true)) << "bots come only with the modes that have them";
    EXPECT_EQ(Room().Get(RoomKeys::Goal, 0), lobby.GetSelectedRoomGoal());
}

TEST_F(WaitingRoomTest, ChangingTheModeStartsAtItsFirstGoal) {
    auto& lobby = *kx_Lobby::Instance();
    // Moves the goal off index 0 first; otherwise the reset by the change of mode could not be
    // seen.
    Settings().ChangeMaxKills(false);
    EXPECT_EQ(lobby.CurrentGameGoal, 1);
    Settings().ChangeGameMode(true);
    EXPECT_EQ(lobby.CurrentGameMode, 1);
    EXPECT_EQ(lobby.CurrentGameGoal, 0);
    EXPECT_EQ(Settings().GoalText->text, lobby.GetSelectedGoalFullName());
}

// The room runs in this process, so the client is offline either way: the game's own setting alone decides that an
// online game's map loads at once and an offline game's in the background, with its progress on the loading screen.
TEST_F(WaitingRoomTest, OnlyAnOfflineGamesMapLoadsInTheBackground) {
    for (const bool offline : {false, true}) {
        if (offline) {
            // The first pass has already left the menu for the map, so the second starts a new
            // world and repeats the fixture's set-up.
            Restart();
            SetUp();
        }
        const kx_GameData::SceneInfo& map = kx_GameData::Instance()->AllScenes[0];
        kx_GameData::Instance()->offlineMode = offline;
        Network::CurrentRoom().SetProperty(RoomKeys::Scene, map.RealSceneName);
        Step();
        Waiting().LoadMap();
        Step();
        // One step after the call, a map loaded at once is already the current scene, while one
        // loaded in the background has yet to replace the menu.
        EXPECT_EQ(engine::SceneName() == map.RealSceneName, !offline) << map.RealSceneName;
        // Loading at once takes the menu away with its scene, so the reference is tested before
        // its text is read.
        const auto menu = kx_LobbyUI::Instance();
        EXPECT_EQ(menu && menu->LoadingScreenText->text.starts_with("Loading " + map.ShowName), offline);
        EXPECT_TRUE(WaitUntil([&] { return engine::SceneName() == map.RealSceneName; }));
    }
}

TEST_F(WaitingRoomTest, AMapThatThisDeviceLacksIsNotLoaded) {
    Network::CurrentRoom().SetProperty(RoomKeys::Scene, "Atlantis");
    Step();
    // No scene bears that name, so the player is taken out of the room and shown the disconnect
    // window while the menu stays open.
    Waiting().LoadMap();
    Step(3);
    EXPECT_FALSE(Network::InRoom());
    EXPECT_EQ(engine::SceneName(), "PlainMenu");
    EXPECT_TRUE(kx_LobbyUI::Instance()->DisconnectCauseUI->ActiveSelf());
}

}  // namespace
