#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

/// Whether this client shows that part on the gun in the player's hands.
bool ShowsOn(Client& viewer, const std::string& player, const std::string& gun, const std::string& part) {
    for (const SceneObject& object : viewer.All("MeshRenderer", {{"under", player}, {"object", part}})) {
        // The first-person rifle is "rifle", the one others see "Rifle".
        if (object.active && engine::ToLower(object.path).find(gun) != std::string::npos) return true;
    }
    return false;
}

bool ShowsOnRifle(Client& viewer, const std::string& player, const std::string& part) {
    return ShowsOn(viewer, player, "rifle", part);
}

/// The material on the body of the rifle in the player's hands, as this client shows it.
std::string RifleFinish(Client& viewer, const std::string& player) {
    for (const SceneObject& weapon : viewer.All("kx_CustomizerWeapon", {{"under", player}, {"active", true}})) {
        if (engine::ToLower(weapon.path).find("rifle") == std::string::npos) continue;
        const std::string body = weapon.path.substr(0, weapon.path.rfind('/'));
        for (const SceneObject& renderer : viewer.All("MeshRenderer", {{"under", player}})) {
            if (renderer.path == body) return renderer.Get<std::string>("material");
        }
    }
    return "";
}

TEST(CustomizerJourney, TheSavedPartsAndCamouflageShowInFirstPersonAndToAnotherPlayerWhoCameLater) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    EnterAsGuest(room, alpha);
    room.Wait(1);
    alpha.ClickObject("ToWeaponCustomizer");
    ASSERT_TRUE(alpha.WaitForScene("Customizer"));
    room.Wait(1);
    // The parts are chosen on the opened weapon, through the buttons on its mounts.
    alpha.ClickObject("SeparateButton");
    room.Wait(1);
    alpha.ClickObject("RifleStand/Body/Buttons/Barrel");
    alpha.Click("SUPPRESSOR");
    alpha.ClickObject("RifleStand/Body/Buttons/Optics");
    EXPECT_TRUE(alpha.Shows("SIGHT"));
    alpha.Click("REFLEX SIGHT");
    alpha.ClickObject("RifleStand/Body/Buttons/Camo");
    alpha.Click("TIGER");
    room.Wait(0.5);
    EXPECT_TRUE(alpha.Shows("REFLEX SIGHT")) << "named beside its mount";
    alpha.ClickObject("SaveWeapon");
    EXPECT_TRUE(alpha.WaitToSee("Saved"));
    alpha.Screenshot("customizer");
    // On the sniper a reflex sight takes the place of its long scope.
    alpha.ClickObject("WeaponChoices/Sniper");
    room.Wait(1);
    alpha.ClickObject("SeparateButton");
    room.Wait(1);
    alpha.ClickObject("SniperStand/Body/Buttons/Optics");
    alpha.Click("REFLEX SIGHT");
    alpha.ClickObject("SaveWeapon");
    room.Wait(1);

    alpha.Restart();
    alpha.Join("Team1", ProvingGround({{"rGm", "TDM"}}));
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }));
    room.Wait(1);
    const SceneObject mine = alpha.One("kx_CustomizerWeapon", {{"active", true}});
    EXPECT_THAT(mine.path, testing::HasSubstr("/rifle/"));
    EXPECT_TRUE(ShowsOnRifle(alpha, "Alpha", "Suppressor")) << "in first person";
    EXPECT_TRUE(ShowsOnRifle(alpha, "Alpha", "Reflex")) << "in first person";
    EXPECT_EQ(RifleFinish(alpha, "Alpha"), "weapons/camos/tiger") << "in first person";
    alpha.Screenshot("customized_rifle_held");

    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
    room.Wait(1);
    EXPECT_TRUE(ShowsOnRifle(bravo, "Alpha", "Suppressor"));
    EXPECT_TRUE(ShowsOnRifle(bravo, "Alpha", "Reflex"));
    EXPECT_FALSE(ShowsOnRifle(bravo, "Alpha", "Compensator"));
    EXPECT_EQ(RifleFinish(bravo, "Alpha"), "weapons/camos/tiger");
    EXPECT_FALSE(ShowsOnRifle(bravo, "Bravo", "Suppressor")) << "his own rifle is bare";
    EXPECT_NE(RifleFinish(bravo, "Bravo"), "weapons/camos/tiger");
    // Alpha looks along x, and Bravo stands off his right side, where the rifle is.
    const Vector3 spot = alpha.Position();
    alpha.Place(spot, 90);
    bravo.Place(spot + Vector3(0.9f, 0, -2.4f), 0);
    room.Wait(0.5);
    bravo.Face(alpha, 0.3f);
    room.Wait(0.5);
    bravo.Screenshot("customized_rifle_seen");

    alpha.Do("equip", {{"gun", 4}});
    room.Wait(2);
    EXPECT_TRUE(ShowsOn(alpha, "Alpha", "sniper", "Reflex")) << "in first person";
    EXPECT_FALSE(ShowsOn(alpha, "Alpha", "sniper", "LongScope")) << "in first person";
    EXPECT_TRUE(ShowsOn(bravo, "Alpha", "sniper", "Reflex"));
    EXPECT_FALSE(ShowsOn(bravo, "Alpha", "sniper", "LongScope"));
    bravo.Screenshot("customized_sniper_seen");
}

}  // namespace
}  // namespace journey
