/*
 * Takes clients from the first screen through the main menu into matches and back: rooms with and
 * without a password, quick match, chat, regions, shared levels, and a server that goes away. Most
 * tests enter as guests through the helpers at the top, let one client host, and check what
 * another sees in its room list. Entering and leaving a match change the scene, so a test waits
 * for the new scene or its texts before it clicks there. Tests that stop the server use the same
 * menu to see what still works offline.
 */
#include "base/archive.h"
#include "server/server.h"
#include "server/sharing/package_service.h"
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

/// The rooms load their map at once, so that these journeys do not wait for the players to gather.
void GoStraightToTheMap(Client& player) {
    player.Do("set", {{"asset", "GameData"}, {"field", "lobbyJoinMethod"}, {"value", "DirectToMap"}});
}

/// From the first screen, as a guest who takes his own name, to the room list.
Client& EnterAsGuest(Journey& room, const std::string& name, bool straightToTheMap = true) {
    Client& player = room.Start(name);
    if (straightToTheMap) GoStraightToTheMap(player);
    // The qualifier is needed: the function of the same name in this namespace hides the one that
    // the using-directive brings in.
    journey::EnterAsGuest(room, player);
    return player;
}

void HostRoom(Client& host, const std::string& password = "") {
    host.ClickObject("ToCreate");
    // Without a password the field is left alone, which makes an open room.
    if (!password.empty()) host.Fill("RoomPassword", password);
    host.ClickObject("CreateRoomButton");
}

/// Whether the other player's soldier has come into this one's match.
bool SeesAnother(Journey& room, Client& player) {
    return room.WaitUntil([&] { return !player.All("kx_PlayerNetwork", {{"tag", "Remote"}}).empty(); }, 20);
}

/// Takes a team in the match that has just loaded, unless the mode gives one, and waits for the soldier.
bool Play(Journey& room, Client& player) {
    // Waits for whichever comes first, the soldier or the offer to join. In a mode that gives the
    // team he is already there, and a click on Join would find nothing to press.
    if (!room.WaitUntil([&] { return player.IsSpawned() || player.Shows("JOIN"); }, 20)) return false;
    if (!player.IsSpawned()) player.Click("Join");
    return room.WaitUntil([&] { return player.IsSpawned(); }, 20);
}

// For things that carry no text, such as the lock on a room, which Shows cannot find.
bool Shown(Client& player, const std::string& objectName) {
    return !player.All("RectTransform", {{"object", objectName}, {"active", true}}).empty();
}

TEST(MainMenu, AGuestHostsBehindAPasswordAndASecondOneNeedsTheRightOne) {
    Journey room;
    Client& alpha = EnterAsGuest(room, "Alpha");
    Client& bravo = EnterAsGuest(room, "Bravo");
    EXPECT_TRUE(bravo.Shows("THERE ARE NO ROOMS YET. CREATE ONE TO PLAY."));
    alpha.Screenshot("main_menu_rooms");

    HostRoom(alpha, "fort knox");
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    ASSERT_TRUE(bravo.WaitToSee("Hosted by Alpha"));
    EXPECT_TRUE(bravo.Shows("1/6"));
    EXPECT_TRUE(Shown(bravo, "Lock"));
    bravo.Screenshot("main_menu_listed_room");

    bravo.Click("Join");
    ASSERT_TRUE(bravo.WaitToSee("PRIVATE ROOM"));
    bravo.Fill("RoomPasswordInput", "fort box");
    bravo.ClickObject("EnterRoom");
    EXPECT_TRUE(bravo.WaitToSee("Wrong room password"));
    bravo.Screenshot("main_menu_wrong_password");
    // The refusal leaves the dialog open, so the field is just filled again.
    bravo.Fill("RoomPasswordInput", "fort knox");
    bravo.ClickObject("EnterRoom");
    ASSERT_TRUE(bravo.WaitForScene("Map_v3"));
}

TEST(MainMenu, AutoMatchPassesPasswordsByMakesAPublicRoomAndTheNextAutoMatchFindsIt) {
    Journey room;
    Client& charlie = EnterAsGuest(room, "Charlie");
    // The locked room is there before the others look for a match, so quick match has a room that
    // it must pass by.
    HostRoom(charlie, "private");
    ASSERT_TRUE(room.WaitUntil([&] { return charlie.Scene().starts_with("Map_"); }, 20));
    Client& alpha = EnterAsGuest(room, "Alpha");
    Client& bravo = EnterAsGuest(room, "Bravo");
    ASSERT_TRUE(alpha.WaitToSee("Hosted by Charlie"));
    alpha.Click("Quick match");
    EXPECT_TRUE(alpha.WaitToSee("Searching for a match...", 1));
    // It draws any of the maps, and the second player comes into the same one.
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.Scene().starts_with("Map_"); }, 20));
    ASSERT_TRUE(bravo.WaitToSee("[PUBLIC] Al"));
    bravo.Click("Quick match");
    // The map is drawn at random, so Bravo is held against the scene that Alpha is in and not
    // against a fixed name.
    ASSERT_TRUE(bravo.WaitForScene(alpha.Scene()));
    ASSERT_TRUE(Play(room, alpha) && Play(room, bravo));
    EXPECT_TRUE(SeesAnother(room, alpha));
    ASSERT_TRUE(SeesAnother(room, bravo));
    EXPECT_EQ(bravo.One("kx_PlayerNetwork", {{"tag", "Remote"}}).name, "Alpha");
    EXPECT_TRUE(charlie.All("kx_PlayerNetwork", {{"tag", "Remote"}}).empty()) << "nobody came into the locked room";
}

TEST(MainMenu, TheLobbyChatCarriesALineToTheOtherPlayerAsPlainText) {
    Journey room;
    Client& alpha = EnterAsGuest(room, "Alpha");
    Client& bravo = EnterAsGuest(room, "Bravo");
    // Both must be connected before the line is sent, since Bravo is expected to receive it live.
    ASSERT_TRUE(alpha.WaitToSee("CONNECTED") && bravo.WaitToSee("CONNECTED"));
    // The field is named by its path. The line holds a colour tag and a placeholder, and both must
    // arrive character for character.
    alpha.Fill("Menu/Windows/LobbyChat/Box/Row/ChatEntry", "hello <color=red>{0}");
    alpha.Press("Return");
    EXPECT_TRUE(bravo.WaitToSee("hello <color=red>{0}"));
    EXPECT_TRUE(bravo.Shows("Alpha:")) << "the line is signed with its sender";
    bravo.Screenshot("main_menu_lobby_chat");
}

TEST(MainMenu, LeavingAMatchGivesAWorkingMenuAndASecondMatch) {
    Journey room;
    Client& alpha = EnterAsGuest(room, "Alpha");
    // The second round hosts from the menu that the first match returned to, so anything left over
    // from that match would show here.
    for (int match = 0; match < 2; ++match) {
        HostRoom(alpha);
        ASSERT_TRUE(alpha.WaitForScene("Map_v3")) << "match " << match;
        ASSERT_TRUE(Play(room, alpha));
        LeaveMatch(alpha);
        ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
        ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
        EXPECT_TRUE(alpha.Shows("Alpha")) << "the name is kept";
        EXPECT_FALSE(alpha.Shows("CHOOSE YOUR NAME"));
    }
    alpha.Screenshot("main_menu_after_match");
}

TEST(MainMenu, WithTheServerGoneTheMenuComesBackOfflineAndPlaysThere) {
    Journey room;
    Client& alpha = EnterAsGuest(room, "Alpha");
    room.Server().Stop();
    // The client is given up to 60 s to find out by itself that the connection is gone.
    ASSERT_TRUE(alpha.WaitToSee("CONNECTION FAILED", 60));
    alpha.Screenshot("main_menu_connection_failed");
    alpha.Click("OK");
    EXPECT_TRUE(alpha.WaitToSee("GO ONLINE"));
    EXPECT_FALSE(alpha.Shows("QUICK MATCH"));
    alpha.Screenshot("main_menu_offline");
    HostRoom(alpha);
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    EXPECT_TRUE(Play(room, alpha));
}

TEST(MainMenu, AnAccountThatLostTheServerGoesOnlineAgainFromTheOfflineMenu) {
    Journey room;
    Client& alpha = StartWithAccount(room, "Alpha");
    alpha.ClickObject("Continue");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    EXPECT_FALSE(alpha.Shows("CHOOSE YOUR NAME")) << "an account has its name";
    EXPECT_GT(alpha.Heard("menu_music"), 0);
    // Announced before the server stops, because the client may log the failure at any time after
    // that.
    alpha.ExpectError("Couldn't connect to server");
    room.Server().Stop();
    ASSERT_TRUE(alpha.WaitToSee("CONNECTION FAILED", 60));
    alpha.Click("OK");
    // The server has to be up before the click, or going online would fail again.
    room.Server().Start();
    alpha.Click("Go online");
    ASSERT_TRUE(alpha.WaitToSee("QUICK MATCH", 30));
    EXPECT_TRUE(alpha.WaitToSee("CONNECTED"));
    EXPECT_TRUE(alpha.Shows("Alpha"));
}

TEST(MainMenu, EachRegionListsItsOwnRooms) {
    Journey room;
    Client& alpha = EnterAsGuest(room, "Alpha");
    Client& bravo = EnterAsGuest(room, "Bravo");
    alpha.ClickObject("ServerRegion");
    alpha.Click("Europe");
    // Changing the region connects anew, so both texts are awaited together before a room is made.
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.Shows("CONNECTED") && alpha.Shows("ROOMS"); }));
    HostRoom(alpha);
    ASSERT_TRUE(alpha.WaitForScene("Map_v3"));
    // Gives a room from the other region time to turn up in Bravo's list, so that its absence
    // means something.
    room.Wait(2);
    EXPECT_FALSE(bravo.Shows("Hosted by Alpha"));
    bravo.ClickObject("ServerRegion");
    bravo.Click("Europe");
    EXPECT_TRUE(bravo.WaitToSee("Hosted by Alpha"));
    EXPECT_TRUE(bravo.Shows("Europe"));
}

TEST(MainMenu, JoiningARoomOnASharedLevelInstallsTheLevelAndItsPacks) {
    Journey room;
    server::PackageService& packages = room.Server().Get().Packages();
    // The pack goes in first because the level's list of dependencies needs its id: with id 1 the
    // entry reads "1_Crates".
    const int pack = packages.Add("Crates", base::PackArchive({{"asset.json", "{}"}, {"crate.obj", "v 0 0 0"}}));
    const int level = packages.Add(
        "Fort", base::PackArchive({{"Fort.level", "{}"}, {"Fort.deps", std::to_string(pack) + "_Crates\n\n"}}));
    Client& alpha = room.Start("Alpha", {"--empty"});
    // Enters the room directly with hand-made properties, so Alpha hosts the shared level without
    // going through the menu. The level's id travels in them for others to download by.
    alpha.Do("enter", {{"name", "Alpha"},
                       {"room", "Hosted by Alpha-7"},
                       {"properties", ToNode({{"rLn", "Fort"}, {"rCsn", "Fort"}, {"mId", level}})}});

    // Keeps the usual way of joining, because this test ends in the waiting room and not on the
    // map.
    Client& bravo = EnterAsGuest(room, "Bravo", false);
    ASSERT_TRUE(bravo.WaitToSee("Download required"));
    bravo.Screenshot("main_menu_download_required");
    bravo.Click("Join");
    ASSERT_TRUE(bravo.WaitToSee("2 PLAYERS", 20)) << "in the waiting room";
    const auto installed = bravo.DataFolder() / "data/packages";
    // Each package is unpacked into a folder named by its id and "_1", so id 2 would lie in "2_1".
    // The pack was not asked for by name; it comes along with the level.
    EXPECT_TRUE(std::filesystem::exists(installed / (std::to_string(level) + "_1") / "Fort.level"));
    EXPECT_TRUE(std::filesystem::exists(installed / (std::to_string(pack) + "_1") / "asset.json"));
    // The new level is expected at the end, behind the maps that were there before.
    const auto maps = bravo.All("Selector", {{"object", "MapChoice"}}).at(0).fields["options"];
    EXPECT_EQ(maps.Items().back().AsString(), "Fort") << "the level is offered among the maps";
}

}  // namespace
