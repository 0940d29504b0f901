/*
 * Fires, throws and swings the game's weapons in matches between real clients and checks the
 * effect where it is felt: ammunition, sounds, wall marks, health and score. Play has to come
 * first: it joins Alpha and his enemies on the firing range and puts him at the origin, where the
 * aiming points of the tests have their meaning. Equip then hands him a weapon, after which a test
 * aims, presses a key and waits. Much of the result is read from the victim's client, so it must
 * have crossed the network to count.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

// These numbers go to the "equip" command as they are, so they must follow the game's own
// numbering of its guns.
constexpr int Rifle = 0, Pistol = 1, Sniper = 4, Molotov = 5, Shotgun = 6, Launcher = 7, Burst = 9, Smoke = 10;
constexpr double DrawSeconds = 1.3;

class Weapons : public testing::Test {
protected:
    /// Alpha against the others, who stand far away until they are placed. Nobody is protected and nobody heals.
    void Play(std::initializer_list<const char*> enemies = {}) {
        Client& alpha = room.Join("Alpha", "Team1", {{"rLn", "FiringRange"}});
        for (const char* name : enemies) {
            room.Join(name, "Team2").Set("kx_PlayerHealthManager", {"RegenerationSpeed", 0}, {{"tag", "Player"}});
        }
        ASSERT_TRUE(WaitForClock(room, alpha));
        // Outlasts the protection that follows a spawn. The kill check further down waits just as
        // long after each respawn.
        room.Wait(5.5);
        alpha.Place(Standing(0, 0));
    }
    void Equip(int gun, int slot = 0) {
        Alpha().Do("equip", {{"gun", gun}, {"slot", slot}});
        // Waits until the weapon is drawn, so a test may fire as soon as this returns.
        room.Wait(DrawSeconds);
    }
    Client& Alpha() { return room["Alpha"]; }
    std::string InHand() { return Alpha().One("kx_Gun").name; }
    int Loaded() { return Alpha().One("kx_Gun").Get<int>("bulletsLeft"); }
    // Reads the health that the player's own client holds for him, not another client's idea of
    // it.
    static float HealthOf(Client& player) {
        return player.One("kx_PlayerHealthManager", {{"tag", "Player"}}).Get<float>("health");
    }
    static std::vector<std::string> MarksOn(Client& viewer, const char* wall) {
        std::vector<std::string> names;
        for (const SceneObject& mark : viewer.All("DecalDestroyer", {{"under", wall}})) names.push_back(mark.name);
        return names;
    }

    Journey room;
};

TEST_F(Weapons, MouseAndKeyboardAimFireReloadAndSwitch) {
    Play();
    Client& alpha = Alpha();
    const auto fieldOfView = [&] {
        return alpha.One("Camera", {{"object", "PlayerCamera"}}).Get<float>("fieldOfView");
    };
    const float hip = fieldOfView();
    alpha.SetKey("Mouse1", true);
    room.Wait(0.5);
    EXPECT_LT(fieldOfView(), hip - 10);
    // Holding the button for 0.45 seconds fires five rounds, which takes the magazine from 30 to
    // the 25 checked below.
    alpha.Hold("Mouse0", 0.45);
    alpha.SetKey("Mouse1", false);
    EXPECT_EQ(LabelOf(alpha, "AmmoText"), "25");
    EXPECT_GE(alpha.Heard("rifle/fire"), 5);

    alpha.Press("R");
    room.Wait(2.4);
    EXPECT_EQ(LabelOf(alpha, "AmmoText"), "30");
    EXPECT_EQ(alpha.Heard("rifle/reload"), 3);

    for (const auto& [key, weapon] :
         {std::pair{"Alpha2", "pistol"}, {"Alpha3", "grenade"}, {"Alpha4", "knife"}, {"Alpha1", "rifle"}}) {
        alpha.Press(key);
        room.Wait(0.8);
        EXPECT_EQ(InHand(), weapon);
        alpha.Screenshot(std::string("switch_") + weapon);
    }
    // Unlike the number keys, these two bring a weapon out for one use only: the rifle must be
    // back in hand without another key.
    for (const auto& [key, weapon] : {std::pair{"V", "knife"}, {"G", "grenade"}}) {
        alpha.Press(key);
        room.Wait(0.1);
        EXPECT_EQ(InHand(), weapon);
        room.Wait(1.5);
        EXPECT_EQ(InHand(), "rifle");
    }
    // One projectile in all, from the G key. Taking the grenade in hand with Alpha3 earlier must
    // not have thrown one.
    EXPECT_EQ(alpha.All("kx_Projectile").size(), 1u);
}

TEST_F(Weapons, TheVictimSeesAndHearsEachGunAndLosesHealthOncePerHit) {
    Play({"Bravo"});
    Client& bravo = room["Bravo"];
    bravo.Place(Standing(0, 3), 180);
    const struct {
        int gun;
        std::string name;
        float damage;
    } cases[] = {{Rifle, "Rifle", 24},
                 {Pistol, "Pistol", 30},
                 {Burst, "Burst", 84},
                 {Shotgun, "Shotgun", 135},
                 {Sniper, "Sniper", 105}};
    for (const auto& [gun, name, damage] : cases) {
        SCOPED_TRACE(name);
        // At the usual 100 health the shotgun's 135 or the sniper's 105 would kill, and the loss
        // could not be read. From 1000 it is a plain difference: 865 left means 135 taken. Both
        // clients are set, since each keeps its own record of the players, and this is done anew
        // for every gun.
        constexpr float Sturdy = 1000;
        for (Client* client : {&Alpha(), &bravo}) {
            for (const char* field : {"maxHealth", "health"}) client->Set("kx_PlayerHealthManager", {field, Sturdy});
        }
        Equip(gun);
        EXPECT_EQ(bravo.One("kx_NetworkGun").name, name);
        Alpha().Face(bravo, 0.1f);
        Alpha().Press("Mouse0");
        room.Step(1);
        bravo.Screenshot("seen_" + name);
        room.Wait(0.6);
        EXPECT_GE(bravo.Heard(engine::ToLower(name) + "/fire"), 1);
        // The damage is the total for one press of the trigger, so a hit counted twice, or a lost
        // one, fails the exact comparison.
        EXPECT_EQ(Sturdy - HealthOf(bravo), damage);
    }
    EXPECT_GE(Alpha().Heard("ui/hit"), 5);
}

TEST_F(Weapons, BothClientsSeeMetalAndWoodMarkedDifferently) {
    Play({"Bravo"});
    for (const float x : {-4.0f, 4.0f}) {
        Alpha().LookAt({x, 1.6f, 10});
        Alpha().Press("Mouse0");
        room.Wait(0.4);
    }
    for (Client* viewer : {&Alpha(), &room["Bravo"]}) {
        // ElementsAre with a single matcher also demands exactly one mark on the wall, so a shot
        // drawn twice fails like one not drawn.
        EXPECT_THAT(MarksOn(*viewer, "MetalWall"), testing::ElementsAre(testing::HasSubstr("Metal")));
        EXPECT_THAT(MarksOn(*viewer, "WoodWall"), testing::ElementsAre(testing::HasSubstr("Wood")));
    }
}

TEST_F(Weapons, OneGrenadeKillsTwoInTheOpenAndSparesOneBehindAWall) {
    Play({"Bravo", "Charlie", "Delta"});
    Alpha().Place(Standing(0, -4));
    Alpha().LookAt({0, 1, 10});
    Alpha().Press("G");
    room.Wait(3.2);
    const Vector3 grenade = Alpha().One("kx_Projectile").position;
    EXPECT_LT(engine::Distance(grenade, room["Bravo"].One("kx_Projectile").position), 0.5f)
        << "the replay lands there too";
    // Makes sure that the throw went far enough. Alpha, at z -4, is then more than 8.5 away, while
    // Delta, at z 11, is less than 6.5 beyond the grenade, so it is the wall that has to save him.
    ASSERT_GT(grenade.z, 4.5f);

    // The victims are placed around the grenade where it really lies, 3.2 seconds after the throw,
    // because its landing point is not known beforehand. The blast follows within the next 1.25
    // seconds.
    room["Bravo"].Place(Standing(grenade.x - 1.5f, grenade.z - 0.5f));
    room["Charlie"].Place(Standing(grenade.x + 1.5f, grenade.z - 0.5f));
    room["Delta"].Place(Standing(grenade.x, 11));
    room.Wait(0.65);
    Alpha().Screenshot("grenade");
    room.Wait(0.6);
    EXPECT_FALSE(room["Bravo"].IsSpawned());
    EXPECT_FALSE(room["Charlie"].IsSpawned());
    EXPECT_EQ(HealthOf(room["Delta"]), 100);
    EXPECT_EQ(ScoreboardRow(room, room["Delta"], "Alpha"), (ScoreRow{2, 0, 100}));
}

TEST_F(Weapons, TheKnifeTheLauncherAndTheFireKillForTheirOwner) {
    Play({"Bravo"});
    Client& bravo = room["Bravo"];
    // Takes the running total of kills, not one per call. It returns only after Bravo has spawned
    // again and his protection has passed, so that the next weapon can hurt him.
    const auto expectKill = [&](int kills, const char* how) {
        EXPECT_TRUE(room.WaitUntil([&] { return !bravo.IsSpawned(); }, 7)) << how;
        room.Wait(0.3);
        EXPECT_EQ(ScoreboardRow(room, Alpha(), "Alpha").kills, kills) << how;
        ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
        room.Wait(5.5);
    };

    bravo.Place(Standing(0, 1.5f), 180);
    room.Wait(0.5);
    Alpha().Face(bravo);
    Alpha().Press("V");
    expectKill(1, "knife");

    bravo.Place(Standing(0, 9));
    Equip(Launcher);
    // Aims beside Bravo: from the origin towards x 1 at z 10, the shot passes about 0.9 from him
    // at z 9. The explosion has to kill him, not a direct hit.
    Alpha().LookAt({1, 1.4f, 10});
    Alpha().Press("Mouse0");
    EXPECT_TRUE(room.WaitUntil([&] { return !bravo.All("kx_GrenadeLauncherProjectile").empty(); }, 0.2));
    expectKill(2, "launcher");

    Equip(Molotov, 2);
    Alpha().LookAt({0, 1, 10});
    Alpha().Press("Mouse0");
    ASSERT_TRUE(room.WaitUntil([&] { return !bravo.All("kx_DamageArea").empty(); }, 3));
    const Vector3 fire = bravo.One("kx_DamageArea").position;
    // The position comes from the fire that Bravo's own client shows, so he is put into flames
    // which that client already knows about.
    bravo.Place(Standing(fire.x, fire.z - 1));
    room.Wait(1);
    Alpha().Screenshot("molotov");
    expectKill(3, "fire");
}

TEST_F(Weapons, SmokeRisesOnBothClientsAndHurtsNobody) {
    Play({"Bravo"});
    room["Bravo"].Place(Standing(1, 8));
    Equip(Smoke, 2);
    Alpha().Press("Mouse0");
    room.Wait(5);
    Alpha().Screenshot("smoke");
    for (Client* viewer : {&Alpha(), &room["Bravo"]}) {
        EXPECT_EQ(viewer->All("ParticleSystem", {{"object", "Cloud"}}).size(), 1u);
        EXPECT_EQ(HealthOf(*viewer), 100);
    }
}

TEST_F(Weapons, TheSniperIsAimedThroughAScopeThatShowsTheRange) {
    Play();
    Equip(Sniper);
    const auto scopeAlpha = [&] { return Alpha().One("CanvasGroup", {{"object", "SniperScope"}}).Get<float>("alpha"); };
    const auto showsGun = [&] {
        return Alpha().All("MeshRenderer", {{"object", "Gun"}, {"under", "sniper"}}).at(0).active;
    };
    Alpha().SetKey("Mouse1", true);
    room.Wait(0.5);
    EXPECT_GT(scopeAlpha(), 0.99f);
    EXPECT_FALSE(showsGun());
    // The "<" opens the markup after the number and so pins it down: "100" would begin with "10"
    // but would not match.
    EXPECT_THAT(LabelOf(Alpha(), "Range"), testing::StartsWith("10<"));
    Alpha().Screenshot("sniper_scope");

    // The knife interrupts the aiming, and the aim key is released while it is out. When the
    // sniper returns, neither the scope nor the hidden gun may be left over.
    Alpha().Press("V");
    Alpha().SetKey("Mouse1", false);
    ASSERT_TRUE(room.WaitUntil([&] { return InHand() == "sniper"; }));
    room.Step(2);
    EXPECT_EQ(scopeAlpha(), 0);
    EXPECT_TRUE(showsGun());
}

TEST_F(Weapons, TheShotgunReloadsShellByShellUntilFireIsPressed) {
    Play();
    Equip(Shotgun);
    for (int shot = 0; shot < 5; ++shot) {
        Alpha().Press("Mouse0");
        room.Wait(1);
    }
    Alpha().Press("R");
    for (const char* count : {"2", "3"}) {
        EXPECT_TRUE(room.WaitUntil([&] { return LabelOf(Alpha(), "AmmoText") == count; }, 1.2));
    }
    // Five shots leave one shell, and the reload has counted up to 3 by now. This press lets the
    // shell under way go in, which makes 4 after three reload sounds, and ends the reload without
    // firing. The next press fires, leaving 3.
    Alpha().Press("Mouse0");
    room.Wait(3);
    EXPECT_EQ(Loaded(), 4);
    EXPECT_EQ(Alpha().Heard("shotgun/reload_in"), 3);
    Alpha().Press("Mouse0");
    room.Wait(0.1);
    EXPECT_EQ(Loaded(), 3);
}

}  // namespace
}  // namespace journey
