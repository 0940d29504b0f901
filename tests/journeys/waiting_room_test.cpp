#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

/// From the login screen, as a guest, into the plain menu's room list.
Client& EnterPlainMenu(Journey& room, const std::string& name) {
    Client& player = room.Start(name);
    player.Do("set", {{"asset", "LoginSettings"}, {"field", "OnLoginLoadLevel"}, {"value", "PlainMenu"}});
    player.Do("set", {{"asset", "GameData"}, {"field", "MainMenuScene"}, {"value", "PlainMenu"}});
    // A second built-in map, so that the master has one to change to.
    player.Do(
        "set",
        {{"asset", "GameData"},
         {"field", "AllScenes"},
         {"value", Node::Sequence({ToNode({{"ShowName", "Harbour"}, {"RealSceneName", "Map_v3"}}),
                                   ToNode({{"ShowName", "Proving Ground"}, {"RealSceneName", "ProvingGround"}})})}});
    room.Wait(2);
    player.ClickObject("Guest");
    EXPECT_TRUE(player.WaitForScene("PlainMenu"));
    EXPECT_TRUE(player.WaitToSee("CHOOSE YOUR NAME"));
    player.Fill("NameField", name);
    player.ClickObject("ConfirmPlainName");
    EXPECT_TRUE(player.WaitToSee("ROOMS"));
    room.Wait(2.5);
    return player;
}

TEST(WaitingRoom, PlayersGatherMarkReadyAndTheMasterSetsUpAndStarts) {
    Journey room;
    auto& alpha = EnterPlainMenu(room, "Alpha");
    alpha.ClickObject("ToCreateRoom");
    alpha.Fill("NewRoomName", "Lounge");
    alpha.ClickObject("ModeChoice/Next");
    EXPECT_TRUE(alpha.Shows("Free For All"));
    alpha.ClickObject("SizeChoice/Next");
    alpha.ClickObject("CreatePlainRoom");
    ASSERT_TRUE(alpha.WaitToSee("1 PLAYERS (8 MAX)"));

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

    bravo.Click("READY");
    EXPECT_TRUE(bravo.WaitToSee("CANCEL"));
    EXPECT_TRUE(alpha.WaitToSee("READY"));
    room.Wait(0.5);
    alpha.Screenshot("waiting_room");

    alpha.ClickObject("RoomSettings");
    alpha.ClickObject("MapStep/Next");
    alpha.ClickObject("ModeStep/Previous");
    alpha.ClickObject("ConfirmSettings");
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("PROVING GROUND"));
        EXPECT_TRUE(player->WaitToSee("TEAM DEATHMATCH"));
    }
    room.Wait(1);
    alpha.Screenshot("waiting_room_teams");
    for (Client* player : {&alpha, &bravo}) {
        const auto texts = player->Texts();
        // The last of each: the name shows in the menu's bar too.
        const auto at = [&](const std::string& text) {
            return texts.rend() - std::ranges::find(texts.rbegin(), texts.rend(), text);
        };
        EXPECT_LT(at("TEAM 1"), at("Alpha")) << "the mode's change gave the players a team each";
        EXPECT_LT(at("Alpha"), at("TEAM 2"));
        EXPECT_LT(at("TEAM 2"), at("Bravo"));
    }

    alpha.Click("START");
    for (Client* player : {&alpha, &bravo}) EXPECT_TRUE(player->WaitForScene("ProvingGround"));
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned() && bravo.IsSpawned(); }, 20));
    room.Wait(1);
    EXPECT_FALSE(alpha.One("kx_PlayerNetwork", {{"tag", "Remote"}}).Get<bool>("isFriend"));
}

}  // namespace
