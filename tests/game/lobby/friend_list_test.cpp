/*
 * Checks the friend list from both sides: the names kept in preferences and the rows shown in the
 * panel. Names are joined by a slash under a key that starts with the player's name, and a
 * placeholder stands in when there are none. The tests write the service's answers into FriendList
 * by hand and then ask the panel to update, which takes effect once a frame is stepped.
 */
#include "game/lobby/friends/friend_list.h"
#include "engine/platform/preferences.h"
#include "engine/ui/widgets.h"
#include "game/ground/settings/game_data.h"
#include "game/lobby/friends/friend_list_ui.h"
#include "game/lobby/plain/lobby.h"
#include "tests/game/lobby/plain_menu.h"

namespace {

using engine::Preferences;
using online::Network;
using testing::ElementsAre;

/// A guest "Alpha" in the plain menu's lobby window, outside rooms.
class FriendListTest : public PlainMenuTest {
protected:
    void SetUp() override {
        OpenPlainMenu(false);
        // Connected, as far as the list can tell, but in no lobby: the tests feed it the service's answers.
        Network::SetOfflineMode(true);
        kx_LobbyUI::Instance()->ChangeWindow("home");
        Step();
    }

    static kx_FriendList& Friends() { return *kx_FriendList::Instance(); }
    // The fallback text keeps a key that was never written apart from one that holds an empty
    // list.
    static std::string Stored() { return Preferences::GetString("AlphaQTFriendList", "(none)"); }

    /// Types the name into the menu's field and presses its button.
    static std::string AddTyped(const std::string& name) {
        // The field is filled without raising its change event, so only the button's action is
        // tested. The returned message is empty on success.
        Friends().AddFriendField->SetTextWithoutNotify(name);
        Friends().AddTypedFriend();
        return Friends().FriendUI->LogText->text;
    }
};

TEST_F(FriendListTest, ThePlaceholderGoesOnceARealNameIsListedAndComesBackWhenTheLastLeaves) {
    // Adding keeps the placeholder for the moment, so both names are stored; UpdateList then drops
    // it. Removing the last real name puts it back, so the stored list is never empty here.
    Friends().Friends = {kx_FriendList::Placeholder};
    Friends().AddFriend("Ann");
    EXPECT_EQ(Stored(), "Null/Ann");
    Friends().UpdateList();
    EXPECT_EQ(Stored(), "Ann");

    Friends().RemoveFriend("Ann");
    EXPECT_EQ(Stored(), "Null");
    EXPECT_THAT(Friends().Friends, ElementsAre("Null"));
}

TEST_F(FriendListTest, TheTypedNameIsCheckedAndTheFieldClearedOnSuccess) {
    EXPECT_EQ(AddTyped("Ann"), "");
    EXPECT_EQ(Friends().AddFriendField->text, "");
    EXPECT_EQ(AddTyped("Ann"), "Already has added this friend.");
    EXPECT_EQ(AddTyped("Alpha"), "You can't add yourself.");
    // A slash separates stored names, so "Ann/Bob" would come back as two friends. Both ways in
    // must refuse it, the typed one and the direct one.
    for (const char* name : {"Ann/Bob", "Bo|b"}) {
        EXPECT_NE(AddTyped(name), "") << name;
        Friends().AddFriend(std::string(name));
        EXPECT_FALSE(Friends().haveThisPlayerAsFriend(name)) << name << " would not read back as one name";
    }
    EXPECT_THAT(Friends().Friends, ElementsAre("Ann"));

    // The limit is checked only for typed names. The direct call below goes past it on purpose.
    kx_GameData::Instance()->MaxFriendsAdded = 1;
    EXPECT_EQ(AddTyped("Cid"), "Max friends reached!");
    Friends().AddFriend("Cid");
    EXPECT_EQ(Stored(), "Ann/Cid") << "a waiting room's row adds past the limit";
}

TEST_F(FriendListTest, RowsPutOnlineFriendsFirstAndLeaveOutThePlaceholder) {
    auto& panel = *Friends().FriendUI;
    // The placeholder gets no row and is not counted, so the count reads one online of two. Bob
    // comes first although he is listed last, and only he can be joined, since he is in a room.
    Friends().FriendList = {{"Null"}, {"Ann", false}, {"Bob", true, true, "Lounge"}};
    panel.UpdateFriendList(true);
    Step();
    ASSERT_EQ(panel.cacheFriendsInfo.Count(), 2);
    EXPECT_EQ(panel.cacheFriendsInfo[0]->Self().Name(), "Bob");
    EXPECT_TRUE(panel.cacheFriendsInfo[0]->JoinButton->ActiveSelf());
    EXPECT_FALSE(panel.cacheFriendsInfo[1]->JoinButton->ActiveSelf());
    EXPECT_EQ(panel.FriendsCountText->text, "1/2");

    // This answer leaves Ann out altogether, which is not the same as naming her as offline.
    Friends().FriendList = {{"Bob", false}};
    panel.UpdateFriendList(false);
    Step();
    EXPECT_EQ(panel.cacheFriendsInfo[0]->StatusText->text, "[Offline]");
    EXPECT_TRUE(panel.hasThisFriend("Bob"));
    EXPECT_FALSE(panel.hasThisFriend("Ann")) << "a friend who left the answer loses his row";
}

}  // namespace
