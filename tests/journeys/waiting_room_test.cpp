/*
 * Drives complete clients through the waiting room between the room list and a match: hosting,
 * joining, ready marks, settings, teams, kicks, passwords, regions and the start. The helpers
 * build on each other: one logs a guest into either of two menus, the next hosts a room from the
 * plain menu, and another brings a second player into it. What one player does is largely checked
 * on the other's screen, by waiting for text to turn up there. Each test makes its own Journey
 * first and works with references to the clients that it hands out.
 */
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

/// From the login screen, as a guest, into the room list of one of the two menus.
Client& EnterMenu(Journey& room, const std::string& name, bool plain) {
    Client& player = room.Start(name);
    const std::string menu = plain ? "PlainMenu" : "MainMenu";
    // The login loads the menu named here, so this has to be set before the guest enters. The game
    // data gets the same name, which keeps both assets in agreement about which menu is in use.
    player.Do("set", {{"asset", "LoginSettings"}, {"field", "OnLoginLoadLevel"}, {"value", menu}});
    player.Do("set", {{"asset", "GameData"}, {"field", "MainMenuScene"}, {"value", menu}});
    // A second built-in map, so that the master has one to change to.
    player.Do(
        "set",
        {{"asset", "GameData"},
         {"field", "AllScenes"},
         {"value", Node::Sequence({ToNode({{"ShowName", "Harbour"}, {"RealSceneName", "Map_v3"}}),
                                   ToNode({{"ShowName", "Proving Ground"}, {"RealSceneName", "ProvingGround"}})})}});
    // The order of the two maps above counts. A room made without a choice of map plays the first,
    // Map_v3, and one MapStep/Next leads to the second, ProvingGround; the tests rely on both.
    EnterAsGuest(room, player, plain);
    room.Wait(2.5);
    return player;
}

Client& EnterPlainMenu(Journey& room, const std::string& name) {
    return EnterMenu(room, name, true);
}

/// From the plain menu's room list into a new room of that name; `choices` are clicked on the create panel first.
void HostPlainRoom(Client& host, const std::string& name, const std::vector<std::string>& choices = {},
                   const std::string& password = "") {
    host.ClickObject("ToCreateRoom");
    host.Fill("NewRoomName", name);
    // With an empty password the field is left untouched and the room is open to everyone in the
    // list.
    if (!password.empty()) host.Fill("NewRoomPassword", password);
    // One entry is one click, and entries may repeat. From the default team deathmatch, a single
    // "ModeChoice/Next" gives free for all and four of them give elimination.
    for (const std::string& choice : choices) host.ClickObject(choice);
    host.ClickObject("CreatePlainRoom");
    // Returns once the host sees his waiting room, so a caller may go on to look for the room from
    // a second client.
    EXPECT_TRUE(host.WaitToSee("WAITING ROOM"));
}

/// Alpha hosts "Lounge" and Bravo joins it from the list.
std::pair<Client&, Client&> GatherInLounge(Journey& room) {
    Client& alpha = EnterPlainMenu(room, "Alpha");
    HostPlainRoom(alpha, "Lounge");
    Client& bravo = EnterPlainMenu(room, "Bravo");
    EXPECT_TRUE(bravo.WaitToSee("Lounge"));
    bravo.ClickObject("JoinListedRoom");
    // Waiting on Alpha's screen, not on Bravo's, makes sure that the master already knows of the
    // newcomer before a test acts on him.
    EXPECT_TRUE(alpha.WaitToSee("Bravo"));
    return {alpha, bravo};
}

/// The master sets the map and the mode from the waiting room's settings.
void ChangeSettings(Client& master, const std::vector<std::string>& steps) {
    master.ClickObject("RoomSettings");
    // The steps are clicks relative to the room's present settings, so what a step leads to
    // depends on the changes made before it.
    for (const std::string& step : steps) master.ClickObject(step);
    master.ClickObject("ConfirmSettings");
}

/// Team 1 heads the list above its player, then team 2.
void ExpectTeams(Client& player, const std::string& first, const std::string& second) {
    const auto texts = player.Texts();
    // The last of each: the name shows in the menu's bar too.
    const auto at = [&](const std::string& text) {
        // Gives the place of the text's last appearance, counted from 1. With five texts and the
        // last match at index 3, the reverse search stops one step in and the result is 5 - 1 = 4.
        // A missing text gives 0, so a player's name that is not shown fails its comparison,
        // because nothing stands before 0.
        return texts.rend() - std::ranges::find(texts.rbegin(), texts.rend(), text);
    };
    EXPECT_LT(at("TEAM 1"), at(first)) << player.Name();
    EXPECT_LT(at(first), at("TEAM 2")) << player.Name();
    EXPECT_LT(at("TEAM 2"), at(second)) << player.Name();
}

/// Both play the new map, each on his own team.
void ExpectMatch(Journey& room, Client& alpha, Client& bravo) {
    for (Client* player : {&alpha, &bravo}) EXPECT_TRUE(player->WaitForScene("ProvingGround"));
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }, 20));
    room.Wait(1);
    // The remote player in Alpha's world is Bravo, and he would be marked as a friend if both had
    // landed on the same team.
    EXPECT_FALSE(alpha.One("kx_PlayerNetwork", {{"tag", "Remote"}}).Get<bool>("isFriend"));
}

TEST(WaitingRoom, PlayersGatherMarkReadyAndTheMasterSetsUpAndStarts) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    // One step each from the defaults: team deathmatch becomes free for all, and 6 places become
    // the 8 that the next line waits for.
    HostPlainRoom(alpha, "Lounge", {"ModeChoice/Next", "SizeChoice/Next"});
    ASSERT_TRUE(alpha.WaitToSee("1 PLAYERS (8 MAX)"));
    EXPECT_TRUE(alpha.Shows("FREE FOR ALL"));

    auto& bravo = EnterPlainMenu(room, "Bravo");
    ASSERT_TRUE(bravo.WaitToSee("Lounge"));
    bravo.Screenshot("plain_menu");
    bravo.ClickObject("JoinListedRoom");
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("2 PLAYERS (8 MAX)"));
        EXPECT_TRUE(player->Shows("FREE FOR ALL"));
        EXPECT_TRUE(player->WaitToSee("Bravo"));
    }
    EXPECT_FALSE(alpha.Shows("READY")) << "the master starts and never marks himself";

    // Only the master hands out the list of ready players.
    bravo.Do("forge", {{"event", 103}, {"content", ToNode({{"playerID", "1,2,3"}})}});
    // Time for the forged list to arrive. Without it the two checks that follow would pass before
    // the message had any chance to do harm.
    room.Wait(0.5);
    EXPECT_FALSE(alpha.Shows("READY"));
    // The stored list is checked besides the screen, because a mark could be stored and merely not
    // drawn.
    EXPECT_TRUE(alpha.One("kx_WaitingRoom").Get<std::vector<int>>("readyPlayers").empty());

    // READY is two things here: the button on Bravo's screen, which turns to CANCEL, and the mark
    // that Alpha sees beside Bravo's name. Alpha has no such button, so the word on his screen can
    // only be the mark.
    bravo.Click("READY");
    EXPECT_TRUE(bravo.WaitToSee("CANCEL"));
    EXPECT_TRUE(alpha.WaitToSee("READY"));
    room.Wait(0.5);
    alpha.Screenshot("waiting_room");

    alpha.ClickObject("RoomSettings");
    alpha.ClickObject("MapStep/Next");
    room.Wait(0.3);
    alpha.Screenshot("waiting_room_settings");
    alpha.Click("Cancel");
    // Only the mode is stepped here, yet PROVING GROUND is expected next: the map step made before
    // the panel was cancelled still counts when the settings are confirmed.
    ChangeSettings(alpha, {"ModeStep/Previous"});
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("PROVING GROUND"));
        EXPECT_TRUE(player->WaitToSee("TEAM DEATHMATCH"));
    }
    room.Wait(1);
    alpha.Screenshot("waiting_room_teams");
    // The mode's change gave each a team.
    for (Client* player : {&alpha, &bravo}) ExpectTeams(*player, "Alpha", "Bravo");

    alpha.Click("START");
    ExpectMatch(room, alpha, bravo);
}

TEST(WaitingRoom, AGuestOfThePlainMenuMeetsOneOfTheGamesMenu) {
    Journey room;
    auto& alpha = EnterMenu(room, "Alpha", false);
    alpha.ClickObject("ToCreate");
    room.Wait(1);
    alpha.ClickObject("CreateRoomButton");
    ASSERT_TRUE(alpha.WaitToSee("WAITING ROOM"));
    EXPECT_TRUE(alpha.Shows("TEAM DEATHMATCH"));

    auto& bravo = EnterPlainMenu(room, "Bravo");
    // No name was typed for this room, so Bravo recognises it in the list by its host.
    ASSERT_TRUE(bravo.WaitToSee("Hosted by Alpha"));
    bravo.ClickObject("JoinListedRoom");
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("2 PLAYERS (6 MAX)"));
        EXPECT_TRUE(player->WaitToSee("Bravo"));
        room.Wait(0.5);
        ExpectTeams(*player, "Alpha", "Bravo");
    }
    bravo.Click("READY");
    EXPECT_TRUE(alpha.WaitToSee("READY"));
    // The text holds a tag and a placeholder on purpose. A label that read markup would swallow
    // "<b>", and a formatting call would replace "{0}", so arriving unchanged rules out both.
    bravo.Fill("WaitingRoomScreen/Content/Row/ChatSide/WaitingChat/Row/ChatEntry", "gg <b>{0}");
    bravo.Press("Return");
    EXPECT_TRUE(alpha.WaitToSee("gg <b>{0}")) << "the chat of the two menus meets too, and markup stays text";
    room.Wait(0.5);
    alpha.Screenshot("game_menu_waiting_room");

    ChangeSettings(alpha, {"MapStep/Next", "ModeStep/Next"});
    EXPECT_TRUE(bravo.WaitToSee("FREE FOR ALL"));
    room.Wait(0.5);
    EXPECT_TRUE(alpha.Shows("BOTS: ON")) << "the settings keep the bots that the room was made with";
    // The map is not stepped this time. PROVING GROUND must still show afterwards, so changing one
    // setting has to leave the others as they were.
    ChangeSettings(alpha, {"ModeStep/Previous"});
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("TEAM DEATHMATCH"));
        EXPECT_TRUE(player->WaitToSee("PROVING GROUND"));
    }
    room.Wait(1);
    // Free for all came in between, so this checks that going back to a team mode puts the two on
    // opposite teams again.
    for (Client* player : {&alpha, &bravo}) ExpectTeams(*player, "Alpha", "Bravo");
    alpha.Click("START");
    ExpectMatch(room, alpha, bravo);
}

TEST(WaitingRoom, InARoundModeEveryoneStartsTheFirstRoundPlayingAndNotWaitingForTheNext) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    // Four steps from team deathmatch reach elimination, a mode played in rounds, where a player
    // counted as late would have to sit out.
    HostPlainRoom(alpha, "Lounge", {"ModeChoice/Next", "ModeChoice/Next", "ModeChoice/Next", "ModeChoice/Next"});
    ASSERT_TRUE(alpha.WaitToSee("ELIMINATION"));
    auto& bravo = EnterPlainMenu(room, "Bravo");
    ASSERT_TRUE(bravo.WaitToSee("Lounge"));
    bravo.ClickObject("JoinListedRoom");
    ASSERT_TRUE(alpha.WaitToSee("Bravo"));
    room.Wait(1);

    alpha.Click("START");
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }, 20));
    // Past the moment when each, having come with his team, would spawn on his own.
    room.Wait(3);
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->IsSpawned());
        EXPECT_FALSE(player->Shows("YOU PLAY FROM THE NEXT ROUND")) << player->Name();
    }
}

TEST(WaitingRoom, ANewMasterStartsALeaverIsBackInTheListAndALateComerGoesStraightToTheMatch) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    HostPlainRoom(alpha, "Lounge");
    ASSERT_TRUE(alpha.WaitToSee("1 PLAYERS (6 MAX)"));
    auto& bravo = EnterPlainMenu(room, "Bravo");
    ASSERT_TRUE(bravo.WaitToSee("Lounge"));
    bravo.ClickObject("JoinListedRoom");
    ASSERT_TRUE(bravo.WaitToSee("2 PLAYERS (6 MAX)"));
    // Bravo marks himself before the master leaves. As the new master he must lose that mark,
    // which is why CANCEL may not show on his screen afterwards.
    bravo.Click("READY");
    room.Wait(0.5);

    alpha.ClickObject("LeaveWaitingRoom");
    alpha.Click("Leave");
    EXPECT_TRUE(alpha.WaitToSee("ROOMS"));
    EXPECT_TRUE(bravo.WaitToSee("1 PLAYERS (6 MAX)"));
    EXPECT_TRUE(bravo.Shows("START")) << "the new master starts";
    EXPECT_FALSE(bravo.Shows("CANCEL"));

    bravo.Click("START");
    ASSERT_TRUE(bravo.WaitForScene("Map_v3"));
    // A room whose match has begun stays in the list, and joining it leads straight into the map.
    ASSERT_TRUE(alpha.WaitToSee("Lounge"));
    alpha.ClickObject("JoinListedRoom");
    EXPECT_TRUE(alpha.WaitForScene("Map_v3"));
    EXPECT_FALSE(alpha.Shows("WAITING ROOM"));
}

TEST(WaitingRoom, OfflineARoomGoesStraightToItsMatch) {
    Journey room;
    // Starts the client directly instead of through EnterMenu, because playing offline skips the
    // guest login which that helper performs.
    Client& alpha = room.Start("Alpha");
    room.Wait(2);
    alpha.Click("Play offline");
    ASSERT_TRUE(alpha.WaitForScene("OfflineMainMenu"));
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR NAME"));
    alpha.Fill("NameInput", "Alpha");
    alpha.ClickObject("ConfirmName");
    room.Wait(1);
    alpha.ClickObject("CreateRoomButton");
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    EXPECT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
}

TEST(WaitingRoom, APlainRoomBehindAPasswordTakesOnlyTheRightOne) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    HostPlainRoom(alpha, "Den", {}, "open sesame");

    auto& bravo = EnterPlainMenu(room, "Bravo");
    ASSERT_TRUE(bravo.WaitToSee("Den"));
    bravo.ClickObject("JoinListedRoom");
    ASSERT_TRUE(bravo.WaitToSee("ROOM PASSWORD"));
    // The wrong password is the beginning of the right one, so a comparison that stopped at the
    // shorter text would let Bravo in. The field stays open after the refusal, and he can try
    // again without choosing the room anew.
    bravo.Fill("RoomPasswordField", "open");
    bravo.ClickObject("EnterRoomPassword");
    EXPECT_TRUE(bravo.WaitToSee("Wrong room password"));
    bravo.Fill("RoomPasswordField", "open sesame");
    bravo.ClickObject("EnterRoomPassword");
    EXPECT_TRUE(bravo.WaitToSee("2 PLAYERS (6 MAX)"));
}

TEST(WaitingRoom, ThePlainMenuPlaysOfflineToo) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    // Offline play takes its menu from a different setting than the login does, so EnterMenu's
    // changes would not lead here.
    alpha.Do("set", {{"asset", "LoginSettings"}, {"field", "OfflineLoadLevel"}, {"value", "PlainMenu"}});
    room.Wait(2);
    alpha.Click("Play offline");
    ASSERT_TRUE(alpha.WaitForScene("PlainMenu"));
    ASSERT_TRUE(alpha.WaitToSee("CHOOSE YOUR NAME"));
    alpha.Fill("NameField", "Alpha");
    alpha.ClickObject("ConfirmPlainName");
    ASSERT_TRUE(alpha.WaitToSee("CREATE ROOM"));
    alpha.ClickObject("CreatePlainRoom");
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    EXPECT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20));
}

TEST(WaitingRoom, ThePlainMenuListsTheRoomsOfItsRegion) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    auto& bravo = EnterPlainMenu(room, "Bravo");
    alpha.ClickObject("PlainRegion");
    alpha.Click("Europe");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    room.Wait(3);
    HostPlainRoom(alpha, "Far away");
    // The check that follows expects an absence, so the room first gets time to turn up in Bravo's
    // list if it were going to.
    room.Wait(2);
    EXPECT_FALSE(bravo.Shows("Far away"));
    bravo.ClickObject("PlainRegion");
    bravo.Click("Europe");
    EXPECT_TRUE(bravo.WaitToSee("Far away"));
}

TEST(WaitingRoom, ASecondMatchFromTheWaitingRoomGoesAsTheFirst) {
    Journey room;
    auto& alpha = EnterMenu(room, "Alpha", false);
    // The same client plays both matches without a restart, so anything the first one leaves
    // behind in him meets the second.
    for (int match = 0; match < 2; ++match) {
        alpha.ClickObject("ToCreate");
        room.Wait(1);
        alpha.ClickObject("CreateRoomButton");
        ASSERT_TRUE(alpha.WaitToSee("WAITING ROOM")) << "match " << match;
        EXPECT_FALSE(alpha.Shows("READY")) << "no mark of the last room is left";
        alpha.Click("START");
        ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
        ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }, 20)) << "match " << match;
        LeaveMatch(alpha);
        ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
        ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
        room.Wait(2);
    }
}

TEST(WaitingRoom, TheMasterKicksAPlayerWhoComesBackToTheList) {
    Journey room;
    // The pair holds references, so copying it with auto still leaves both names bound to the
    // Journey's own clients.
    auto [alpha, bravo] = GatherInLounge(room);
    // ClickObject throws when there is nothing to click, which here proves that Bravo's screen has
    // no Kick button.
    EXPECT_THROW(bravo.ClickObject("Kick"), std::exception) << "only the master kicks";
    alpha.ClickObject("Kick");
    EXPECT_TRUE(alpha.WaitToSee("1 PLAYERS (6 MAX)"));
    ASSERT_TRUE(bravo.WaitToSee("UH OH!"));
    // Being kicked reaches Bravo as a disconnection. Closing the notice must bring him back to the
    // list, where the room he was removed from is still shown.
    bravo.ClickObject("CloseDisconnection");
    EXPECT_TRUE(bravo.WaitToSee("Lounge")) << "connected again, in the lobby";
}

TEST(WaitingRoom, AHostilePeerCrashesNobody) {
    // Both roles are tried, each in a fresh Journey, because a master may send things that an
    // ordinary player may not, and the other way round his victim is the master.
    for (const bool hostileMaster : {false, true}) {
        Journey room;
        auto [alpha, bravo] = GatherInLounge(room);
        Client &hostile = hostileMaster ? alpha : bravo, &victim = hostileMaster ? bravo : alpha;
        // Nonsense may end the call that carried it with an error, and the sender need not survive his own.
        hostile.ExpectError("");
        victim.ExpectError("");
        // Still being in the room at the end shows that the whole trial was sent, and not just the
        // part before a disconnection.
        EXPECT_TRUE(hostile.Do("assault")["inRoom"].AsBool()) << "the server cut the trial short";
        room.Wait(5);
        // A client that had crashed could not answer this, and with both names shown the victim's
        // room is intact as well.
        EXPECT_TRUE(victim.Shows("Alpha") && victim.Shows("Bravo")) << engine::Join(victim.Texts(), " | ");
    }
}

}  // namespace
