/*
 * Picks another first gun for one class in the loadout scene, saves it, and then reads the gun in
 * the soldier's hands after the next spawn and again after a restart of the client, so that the
 * saved choice is proved in play and not in the menu.
 */
#include "tests/journeys/harness/accounts.h"
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

constexpr int Shotgun = 6;

int GunInHand(Journey& room, Client& player) {
    player.Join("Team1", ProvingGround());
    // ASSERT needs a void function, so a failed spawn is merely recorded here and the lookup below
    // still runs.
    EXPECT_TRUE(room.WaitUntil([&] { return player.IsSpawned(); }));
    room.Wait(1.5);
    return player.One("kx_Gun", {{"active", true}}).Get<int>("GunID");
}

TEST(LoadoutJourney, ReconsNewFirstGunIsInHisHandsAtTheNextSpawnAlsoAfterARestart) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    EnterAsGuest(room, alpha);
    alpha.ClickObject("ToLoadout");
    ASSERT_TRUE(alpha.WaitForScene("ClassCustomizer"));
    room.Wait(1);
    alpha.ClickObject("ClassRecon");
    EXPECT_TRUE(alpha.WaitToSee("RECON CLASS", 1));
    alpha.ClickObject("PrimaryChange");
    EXPECT_TRUE(alpha.WaitToSee("REQUIRE LEVEL: 3")) << "the burst rifle is above a new player's level";
    alpha.Click("SHOTGUN");
    alpha.ClickObject("SaveLoadout");
    room.Wait(1.5);
    alpha.Screenshot("loadout_saved");
    alpha.ClickObject("Back");
    ASSERT_TRUE(alpha.WaitForScene("MainMenu"));

    EXPECT_EQ(GunInHand(room, alpha), Shotgun);
    alpha.Restart();
    EXPECT_EQ(GunInHand(room, alpha), Shotgun);
}

}  // namespace
}  // namespace journey
