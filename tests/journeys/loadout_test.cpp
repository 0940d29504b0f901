#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

TEST(LoadoutJourney, ReconsNewFirstGunIsInHisHandsAtTheNextSpawnAlsoAfterARestart) {
    Journey room;
    Client& alpha = room.Start("Alpha");
    room.Wait(1);
    alpha.Do("load", {{"scene", "ClassCustomizer"}});
    room.Wait(1);
    alpha.ClickObject("ClassRecon");
    alpha.ClickObject("PrimaryChange");
    EXPECT_TRUE(alpha.WaitToSee("REQUIRE LEVEL: 3")) << "the burst rifle is above a new player's level";
    alpha.Click("SHOTGUN");
    alpha.ClickObject("SaveLoadout");
    room.Wait(1.5);
    alpha.Screenshot("loadout_saved");

    alpha.Restart();
    alpha.Join("Team1", ProvingGround());
    ASSERT_TRUE(room.WaitUntil([&] { return alpha.IsSpawned(); }));
    room.Wait(1.5);
    EXPECT_EQ(alpha.One("kx_Gun", {{"active", true}}).Get<int>("GunID"), 6);
}

}  // namespace
}  // namespace journey
