/*
 * Plays fights between two or three joined clients on an empty floor and compares what their
 * machines say about health, death, cameras and scores. The fixture joins Alpha and Bravo, waits
 * until both may fight and stands them six metres apart, face to face. The tests then hurt a
 * player with aimed shots or falls and read the result from the victim's own machine, from another
 * player's copy, or from both. Many checks depend on the waits inside the helpers, so changing a
 * wait there shifts the timing of the tests.
 */
#include "tests/journeys/player/duel.h"

namespace journey {
namespace {

class Fighting : public Duel {
protected:
    static constexpr float Chest = 0.15f;

    // Alpha looks along +z at Bravo, who is turned to 180 degrees and so looks back along -z. The
    // arrow and camera tests work out their expected numbers from this layout.
    void SetUp() override {
        WaitForFight({&alpha, &bravo});
        Stand(alpha, 0, -6);
        Stand(bravo, 0, 0, 180);
    }
    /// One aimed shot, and the time for it to be known everywhere.
    void Shoot(Client& shooter, const Vector3& at) {
        // The right button stays down after the shot, so later shots are fired while still aiming.
        shooter.SetKey("Mouse1", true);
        room.Wait(0.4);
        shooter.LookAt(at);
        shooter.Press("Mouse0");
        room.Wait(0.3);
    }
    // The aim point is taken before the wait in Shoot, so the victim has to stand still.
    void ShootChest(Client& shooter, Client& victim) { Shoot(shooter, victim.Position() + Vector3(0, Chest, 0)); }
    void Kill(Client& shooter, Client& victim) {
        // The loop ends with the fatal shot; twelve is the limit for a victim who does not die.
        for (int shot = 0; shot < 12 && victim.IsSpawned(); ++shot) ShootChest(shooter, victim);
        ASSERT_FALSE(victim.IsSpawned());
    }
    void Drop(Client& player, float metres) {
        // He falls onto Bravo's usual place, so Alpha is still lined up with him after the
        // landing.
        player.Place({0, StandingY + metres, 0});
        room.Wait(2);
    }

    // The base class has built the room by now, so it can be joined here; Alpha comes first by
    // declaration order.
    Client& alpha = Join("Alpha", "Team1");
    Client& bravo = Join("Bravo", "Team2");
};

TEST_F(Fighting, AKillScoresShowsEverywhereLeavesARagdollAndTheVictimReturnsProtected) {
    Kill(alpha, bravo);
    // Shoot waits 0.3 seconds after its click and Kill stops after the fatal one, so the death
    // lies about that far back.
    const double diedAt = room.Now() - 0.3;
    bravo.Screenshot("kill_camera");
    alpha.Screenshot("killer");
    for (Client* player : {&alpha, &bravo}) EXPECT_THAT(player->Texts(), testing::IsSupersetOf({"Alpha", "Bravo"}));
    EXPECT_TRUE(bravo.Shows("HEALTH: 100"));
    EXPECT_THAT(bravo.Texts(), testing::Contains(testing::StrCaseEq("Rifle")));
    EXPECT_NO_THROW(bravo.One("kx_KillCam"));

    room.Wait(2);
    bravo.Screenshot("kill_camera_later");
    for (Client* player : {&alpha, &bravo}) {
        const auto heads = player->All("kx_BodyPart", {{"object", "Head"}, {"active", true}});
        // Living players have heads too, so one head below 0.6 metres is enough: it must belong to
        // a fallen body.
        EXPECT_TRUE(std::ranges::any_of(heads, [](const SceneObject& head) { return head.position.y < 0.6f; }));
    }

    ASSERT_TRUE(room.WaitUntil([&] { return bravo.IsSpawned(); }));
    const double spawnedAt = room.Now();
    EXPECT_NEAR(spawnedAt - diedAt, 5.0, 0.4);
    // He respawns elsewhere and has to be brought back into Alpha's line of fire.
    Stand(bravo, 0, 0, 180);
    EXPECT_THAT(bravo.All("kx_KillCam"), testing::IsEmpty());
    ShootChest(alpha, bravo);
    ShootChest(alpha, bravo);
    // Standing takes 0.5 seconds and each shot 0.7, about 1.9 in all. Were it more than five, the
    // full health below would prove nothing about the protection.
    ASSERT_LT(room.Now() - spawnedAt, 5.0);
    EXPECT_EQ(Health(bravo, bravo), 100.0f);
    // Waits for the rest of the protection: with 1.9 seconds gone, 3.4 remain until 5.3.
    room.Wait(spawnedAt + 5.3 - room.Now());
    ShootChest(alpha, bravo);
    EXPECT_LT(Health(bravo, bravo), 100.0f);
    EXPECT_EQ(Health(alpha, bravo), Health(bravo, bravo));
    bravo.Hold("W", 0.5);
    EXPECT_LT(bravo.Position().z, -1.0f);
    EXPECT_EQ(ScoreboardRow(room, bravo, "Alpha"), (ScoreRow{.kills = 1, .deaths = 0, .score = 50}));
    EXPECT_EQ(ScoreboardRow(room, alpha, "Bravo"), (ScoreRow{.kills = 0, .deaths = 1, .score = 0}));
}

TEST_F(Fighting, AHeadshotKillGivesMoreAndIsCounted) {
    const Vector3 head = alpha.One("kx_BodyPart", {{"under", "Bravo"}, {"object", "Head"}}).position;
    // The head was located once, before the first shot, which works because Bravo does not move.
    for (int shot = 0; shot < 4 && bravo.IsSpawned(); ++shot) Shoot(alpha, head + Vector3(0, 0.1f, 0));
    EXPECT_EQ(ScoreboardRow(room, alpha, "Alpha"), (ScoreRow{.kills = 1, .deaths = 0, .score = 75}));
    EXPECT_EQ(alpha.One("kx_GameManager").Get<int>("Headshots"), 1);
}

TEST_F(Fighting, TheOrbitingKillCameraFollowsTheKiller) {
    Kill(alpha, bravo);
    room.Wait(1.5);
    bravo.Screenshot("orbit");
    const Vector3 before = bravo.One("kx_KillCam").position;
    bravo.Do("mouse", {{"dx", 400}});
    room.Step(2);
    const Vector3 after = bravo.One("kx_KillCam").position;
    EXPECT_GT(engine::Distance(before, after), 1.0f);
    // Turning the mouse moves the camera round Alpha but keeps its distance from him.
    for (const Vector3& eye : {before, after}) EXPECT_NEAR(engine::Distance(eye, alpha.Position()), 3.9f, 0.5f);
}

TEST_F(Fighting, TheObservingKillCameraStandsBehindTheBody) {
    bravo.Do("set", {{"asset", "GameData"}, {"field", "killCameraType"}, {"value", "ObserveDeath"}});
    Kill(alpha, bravo);
    bravo.Do("mouse", {{"dx", 400}});
    room.Wait(1.5);
    // Bravo died at the origin looking along -z, so behind him is +z: 2.5 metres back, at a height
    // of 1.02 - 0.6 = 0.42. The mouse movement must not change that.
    EXPECT_LT(engine::Distance(bravo.One("kx_KillCam").position, {0, StandingY - 0.6f, 2.5f}), 0.05f);
}

TEST_F(Fighting, AKitHealsEveryCopyOnceAndOnlyTheOwnerMaySayHowHealthyHeIs) {
    // The fall leaves about 40 health, so a kit of 20 fits in whole without reaching 100.
    Drop(bravo, 9);
    const float hurt = Health(bravo, bravo);
    bravo.Do("heal", {{"amount", 20}});
    room.Wait(0.2);
    EXPECT_EQ(Health(bravo, bravo), hurt + 20);
    EXPECT_EQ(Health(alpha, bravo), hurt + 20);

    for (const char* call : {"PickUpHealth", "RpcSyncHealth"}) {
        alpha.Do("forge", {{"object", "Bravo"}, {"call", call}, {"value", 1}});
        EXPECT_EQ(Health(bravo, bravo), hurt + 20) << call;
    }
}

TEST_F(Fighting, TheDamageArrowPointsAtTheShooter) {
    ShootChest(alpha, bravo);
    // The shooter is on the -z side. Facing 90 degrees means looking along +x with -z on the
    // right, hence 90 clockwise; at 270 the same side is on the left, hence -90.
    for (const auto& [yaw, clockwise] : {std::pair{180.0f, 0.0f}, {90.0f, 90.0f}, {270.0f, -90.0f}, {0.0f, 180.0f}}) {
        bravo.Place(bravo.Position(), yaw);
        const SceneObject arrow = bravo.One("CanvasGroup", {{"object", "DamageArrow"}});
        EXPECT_EQ(arrow.Get<float>("alpha"), 1.0f);
        // A positive z rotation turns counter-clockwise, hence the minus. DeltaAngle makes 180 and
        // -180 count as the same direction.
        EXPECT_NEAR(engine::DeltaAngle(-arrow.rotation.z, clockwise), 0.0f, 3.0f) << "facing " << yaw;
        if (yaw == 90.0f) bravo.Screenshot("hit_from_the_right");
    }
    room.Wait(3);
    EXPECT_EQ(bravo.One("CanvasGroup", {{"object", "DamageArrow"}}).Get<float>("alpha"), 0.0f);
}

TEST_F(Fighting, ALongDropHurtsOnEveryMachineAndALongerOneKillsWithoutCredit) {
    Drop(bravo, 9);
    EXPECT_NEAR(Health(bravo, bravo), 40.0f, 2.0f);
    EXPECT_EQ(Health(alpha, bravo), Health(bravo, bravo));
    EXPECT_GT(bravo.Heard("player/injured"), 0);

    // A hit just before the fatal fall gives Alpha a claim to the death, yet his kills must stay
    // at 0.
    ShootChest(alpha, bravo);
    Drop(bravo, 16);
    EXPECT_FALSE(bravo.IsSpawned());
    bravo.Screenshot("fatal_fall");
    EXPECT_EQ(bravo.One("kx_KillCam").Get<std::string>("target"), "Hips");
    EXPECT_EQ(ScoreboardRow(room, alpha, "Alpha").kills, 0);
    EXPECT_EQ(ScoreboardRow(room, alpha, "Bravo").deaths, 1);
}

TEST_F(Fighting, RegeneratedHealthReachesEveryCopyAndALateJoiner) {
    Drop(bravo, 9);
    // Charlie was not there when the damage happened, so his copy has to learn the current health
    // on joining.
    Client& charlie = Join("Charlie", "Team1");
    room.Wait(0.5);
    EXPECT_NEAR(Health(charlie, bravo), 42.0f, 5.0f);

    ASSERT_TRUE(room.WaitUntil([&] { return Health(bravo, bravo) == 100.0f; }, 40));
    room.Wait(0.2);
    EXPECT_EQ(Health(alpha, bravo), 100.0f);
    EXPECT_EQ(Health(charlie, bravo), 100.0f);
}

TEST_F(Fighting, AVictimWhoIsRegeneratingDiesWhenHisCopiesDo) {
    ShootChest(alpha, bravo);
    // He was at 100, so the loss is the damage of one chest shot: if 66 is left, it is 34.
    const float damage = 100.0f - Health(bravo, bravo);
    for (Client* player : {&alpha, &bravo})
        player->Set("kx_PlayerHealthManager", {"health", damage}, {{"under", "Bravo"}});
    // With 34 as the damage, his own figure is now above 36, and one more shot would leave him
    // over 2 by that count. He must die all the same.
    ASSERT_TRUE(room.WaitUntil([&] { return Health(bravo, bravo) > damage + 2; }));
    ShootChest(alpha, bravo);
    EXPECT_FALSE(bravo.IsSpawned());
}

TEST_F(Fighting, ATeamMateIsNotHurtAndOnlyHeCarriesANamePlate) {
    Client& charlie = Join("Charlie", "Team1");
    // Charlie's spawn protection has to run out first, or his full health would say nothing about
    // team mates.
    WaitForFight({&charlie});
    Stand(charlie, 3, 0);
    ShootChest(alpha, charlie);
    alpha.Screenshot("team_mate");
    EXPECT_EQ(Health(charlie, charlie), 100.0f);
    EXPECT_TRUE(Seen(alpha, charlie, "kx_NamePlateDrawer").Get<bool>("enabled"));
    EXPECT_FALSE(Seen(alpha, bravo, "kx_NamePlateDrawer").Get<bool>("enabled"));

    Kill(bravo, charlie);
    EXPECT_NO_THROW(alpha.One("kx_ClampIcon", {{"under", "DeathIcon(Clone)"}}));
}

}  // namespace
}  // namespace journey
