/*
 * Checks the friends drawer of the lobby, from adding a name to finding it again after a restart.
 * A guest's list has to survive on his device, an account's on the server, where a test reads it
 * straight from the database. The other player must be set up before his name is added, because a
 * name that belongs to nobody is refused.
 */
#include "server/accounts/account_service.h"
#include "server/server.h"
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

/// From the login screen to the room list as a guest of that name.
void EnterMenu(Journey& room, Client& player) {
    // Used again after a restart, since a guest has to pass the login screen each time.
    EnterAsGuest(room, player);
    room.Wait(3);
}

TEST(Friends, AFriendIsSeenOnlineHisRoomJoinedAndHeIsKeptAfterARestart) {
    Journey room;
    // The rooms know a player by his name only when his account vouches for it: a guest's could be anybody's.
    auto& bravo = StartWithAccount(room, "Bravo");
    bravo.ClickObject("Continue");
    ASSERT_TRUE(bravo.WaitToSee("ROOMS"));
    room.Wait(2);
    // Bravo opens a room and stays in it, so that his row in Alpha's drawer has something to join.
    bravo.ClickObject("ToCreate");
    room.Wait(1);
    bravo.ClickObject("CreateRoomButton");
    ASSERT_TRUE(bravo.WaitToSee("WAITING ROOM"));

    auto& alpha = room.Start("Alpha");
    EnterMenu(room, alpha);
    alpha.ClickObject("ToggleFriends");
    alpha.Fill("NewFriend", "Bravo");
    alpha.ClickObject("AddFriendButton");
    ASSERT_TRUE(alpha.WaitToSee("[ONLINE]"));
    room.Wait(0.5);
    alpha.Screenshot("friends");

    // The path picks the Join button inside Bravo's row.
    alpha.ClickObject("Bravo/Join");
    ASSERT_TRUE(alpha.WaitToSee("WAITING ROOM"));
    EXPECT_TRUE(alpha.WaitToSee("2 PLAYERS", 5));
    EXPECT_FALSE(alpha.Shows("[ONLINE]")) << "the friends drawer goes with the lobby's windows";
    ASSERT_TRUE(bravo.WaitToSee("Alpha"));
    room.Wait(0.5);
    bravo.ClickObject("AddFriend");
    room.Wait(0.5);
    // The drawer is put away in the waiting room, its list with it.
    EXPECT_THAT(bravo.All("kx_FriendList").at(0).Get<std::vector<std::string>>("Friends"), testing::Contains("Alpha"))
        << "a row of the waiting room befriends its player";
    alpha.ClickObject("LeaveWaitingRoom");
    EXPECT_TRUE(alpha.WaitToSee("ROOMS"));
    EXPECT_TRUE(alpha.WaitToSee("[ONLINE]")) << "back in the lobby, the friends are looked up again";

    // Bravo's name can only come from what the device kept, as it is not entered again.
    alpha.Restart();
    EnterMenu(room, alpha);
    alpha.ClickObject("ToggleFriends");
    EXPECT_TRUE(alpha.WaitToSee("Bravo"));
}

TEST(Friends, AnAccountKeepsItsFriendsOnTheServer) {
    Journey room;
    // Only a player who is there is taken as a friend.
    StartWithAccount(room, "Bravo");
    Client& alpha = StartWithAccount(room, "Alpha");
    alpha.ClickObject("Continue");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    room.Wait(2);
    alpha.ClickObject("ToggleFriends");
    alpha.Fill("NewFriend", "Bravo");
    alpha.ClickObject("AddFriendButton");
    // Gives the new list time to reach the server before the database is read.
    room.Wait(2);
    const auto stored =
        room.Server().Get().Accounts().Store().Query("SELECT friends FROM accounts WHERE nick = ?", {"Alpha"});
    // Fatal on failure, because the next line reads the first row.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Text("friends"), "Bravo") << "the account's list, not the device's";

    alpha.Restart();
    // The restarted game greets him by name without a new login, so the list that follows is the
    // account's.
    ASSERT_TRUE(alpha.WaitToSee("Welcome Alpha"));
    alpha.ClickObject("Continue");
    ASSERT_TRUE(alpha.WaitToSee("ROOMS"));
    room.Wait(2);
    alpha.ClickObject("ToggleFriends");
    EXPECT_TRUE(alpha.WaitToSee("Bravo"));
}

TEST(Friends, ANameThatNoPlayerHasIsRefusedAndAnAccountThatIsAwayIsAdded) {
    Journey room;
    // Charlie is not taken past Continue: his account exists, but he is not among the rooms'
    // players. That is why he shows as offline below.
    StartWithAccount(room, "Charlie");
    auto& alpha = room.Start("Alpha");
    EnterMenu(room, alpha);
    alpha.ClickObject("ToggleFriends");
    alpha.Fill("NewFriend", "Ghost");
    alpha.ClickObject("AddFriendButton");
    EXPECT_TRUE(alpha.WaitToSee("There is no player of that name.", 3));
    alpha.Screenshot("friends_unknown");
    alpha.Fill("NewFriend", "Charlie");
    alpha.ClickObject("AddFriendButton");
    EXPECT_TRUE(alpha.WaitToSee("[OFFLINE]", 3));
    room.Wait(1);
    // ElementsAre compares the whole list, so a refused Ghost that was stored all the same would
    // fail here too.
    EXPECT_THAT(alpha.One("kx_FriendList").Get<std::vector<std::string>>("Friends"), testing::ElementsAre("Charlie"));
    EXPECT_FALSE(alpha.Shows("Ghost"));
}

}  // namespace
