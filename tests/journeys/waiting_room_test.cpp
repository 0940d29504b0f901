#include "tests/journeys/harness/match.h"

namespace {

using namespace journey;

/// A second built-in map, so that the master has one to change to.
void OfferTwoMaps(Client& player) {
    player.Do(
        "set",
        {{"asset", "GameData"},
         {"field", "AllScenes"},
         {"value", Node::Sequence({ToNode({{"ShowName", "Harbour"}, {"RealSceneName", "Map_v3"}}),
                                   ToNode({{"ShowName", "Proving Ground"}, {"RealSceneName", "ProvingGround"}})})}});
}

Client& EnterFromPlainMenu(Journey& room, const std::string& name) {
    Client& player = room.Start(name, {"--empty"});
    OfferTwoMaps(player);
    player.Do("load", {{"scene", "PlainMenu"}});
    player.Do("enter", {{"name", name}, {"room", "Lounge"}, {"limit", 8}, {"properties", ToNode({{"rGm", "FFA"}})}});
    return player;
}

TEST(WaitingRoom, PlayersGatherMarkReadyAndTheMasterSetsUpAndStarts) {
    Journey room;
    auto& alpha = EnterFromPlainMenu(room, "Alpha");
    ASSERT_TRUE(alpha.WaitToSee("1 PLAYERS (8 MAX)"));
    auto& bravo = EnterFromPlainMenu(room, "Bravo");
    for (Client* player : {&alpha, &bravo}) {
        EXPECT_TRUE(player->WaitToSee("2 PLAYERS (8 MAX)"));
        EXPECT_TRUE(player->Shows("FREE FOR ALL"));
        EXPECT_TRUE(player->WaitToSee("Bravo"));
    }
    EXPECT_FALSE(alpha.Shows("READY")) << "the master starts and never marks himself";

    bravo.Click("READY");
    EXPECT_TRUE(bravo.WaitToSee("CANCEL"));
    room.Wait(0.5);
    alpha.Screenshot("waiting_room");

    alpha.ClickObject("RoomSettings");
    alpha.ClickObject("MapStep/Next");
    alpha.ClickObject("ModeStep/Next");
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
        const auto at = [&](const std::string& text) { return std::ranges::find(texts, text) - texts.begin(); };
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
