#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

/// Whether this client shows that part on the rifle in the other player's hands.
bool ShowsOnRifle(Client& viewer, const std::string& player, const std::string& part) {
    for (const SceneObject& object : viewer.All("MeshRenderer", {{"under", player}, {"object", part}})) {
        // The first-person rifle is "rifle", the one others see "Rifle".
        if (object.active && engine::ToLower(object.path).find("rifle") != std::string::npos) return true;
    }
    return false;
}

TEST(CustomizerJourney, TheSavedPartsShowInFirstPersonAndToAnotherPlayerWhoCameLater) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    room.Wait(1);
    alpha.Do("load", {{"scene", "Customizer"}});
    room.Wait(1);
    alpha.Click("SUPPRESSOR");
    alpha.ClickObject("SightTab");
    alpha.Click("REFLEX SIGHT");
    alpha.ClickObject("CamoTab");
    alpha.Click("TIGER");
    alpha.ClickObject("SaveWeapon");
    EXPECT_TRUE(alpha.WaitToSee("Saved"));
    alpha.Screenshot("customizer");

    alpha.Restart();
    alpha.Join("Team1", ProvingGround({{"rGm", "TDM"}}));
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }));
    room.Wait(1);
    const SceneObject mine = alpha.One("kx_CustomizerWeapon", {{"active", true}});
    EXPECT_THAT(mine.path, testing::HasSubstr("/rifle/"));
    EXPECT_TRUE(ShowsOnRifle(alpha, "Alpha", "Suppressor")) << "in first person";

    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
    room.Wait(1);
    EXPECT_TRUE(ShowsOnRifle(bravo, "Alpha", "Suppressor"));
    EXPECT_TRUE(ShowsOnRifle(bravo, "Alpha", "Reflex"));
    EXPECT_FALSE(ShowsOnRifle(bravo, "Alpha", "Compensator"));
    EXPECT_FALSE(ShowsOnRifle(bravo, "Bravo", "Suppressor")) << "his own rifle is bare";
    bravo.Face(alpha);
    room.Wait(0.5);
    bravo.Screenshot("customized_rifle_seen");
}

}  // namespace
}  // namespace journey
