/*
 * Fires bullets, blasts, grenades and a molotov in a running local match and checks who is hurt,
 * by how much and what is left behind. A test first calls PlayWith, since the bullet data is taken
 * from the gun in hand. It then either presses keys, so that the whole gun takes part, or launches
 * a projectile directly with data from Shot. HitCounter boxes placed relative to Stand record what
 * reaches them, and the local player's own health shows what reaches him.
 */
#include "engine/physics/rigidbody.h"
#include "game/player/items/damage_area.h"
#include "game/player/weapons/projectiles/bullet.h"
#include "game/player/weapons/projectiles/decal_destroyer.h"
#include "game/player/weapons/projectiles/explosion_damage.h"
#include "game/player/weapons/projectiles/projectile.h"
#include "tests/game/player/weapons/weapon_test.h"

namespace {

class Projectiles : public WeaponTest {
protected:
    // Takes the held gun's own data and replaces damage and spread, so expected health and hits
    // can be worked out exactly and no shot strays at random.
    static BulletData Shot(float damage) {
        BulletData data = Gun().BuildBulletData();
        data.Damage = damage;
        data.Spread = 0.0f;
        return data;
    }
    static kx_ExplosionDamage& Explode(const Vector3& offset, const BulletData& data) {
        const auto original = engine::FindTemplate("weapons/impacts/explosion");
        const auto blast =
            engine::Instantiate(original, Stand + offset, Quaternion())->GetComponent<kx_ExplosionDamage>();
        // A fixed radius lets the tests reason in distances. The blast is credited to the local
        // player until a caller hands it to a bot with AISetUp, which has to happen before the
        // next step.
        blast->explosionRadius = 10.0f;
        blast->SetUp(data, kx_GameManager::LocalPlayerViewID);
        return *blast;
    }
};

TEST_F(Projectiles, EachSurfaceGetsItsOwnDecalForAWhile) {
    PlayWith(Pistol);
    const auto wall = Box({0, 1.6f, 8}, "Untagged", "[6, 6, 0.01]");
    std::set<std::string> decals;
    for (const char* tag : {"Metal", "Wood", "Concrete", "Dirt", "Water", "Untagged"}) {
        wall->Self().SetTag(tag);
        Tap(KeyCode::Mouse0);
        ASSERT_EQ(wall->Self().ChildCount(), 1) << tag;
        decals.insert(wall->Self().Child(0).Name());
        // Outlasts the decal: the next pass demands exactly one child on the wall, so a mark still
        // left from the previous tag would fail there.
        Wait(5.1);
    }
    // A set drops equal names, so six entries mean that no two tags shared a decal.
    EXPECT_EQ(decals.size(), 6u);
    EXPECT_EQ(wall->hits.size(), 6u) << "whatever can be damaged is";

    PropertiesKeys::SetBoolPrefs(PropertiesKeys::GetKey(PropertiesKeys::UserSettings::BulletDecals), false);
    Tap(KeyCode::Mouse0);
    EXPECT_THAT(engine::FindAll<DecalDestroyer>(), testing::IsEmpty());
}

TEST_F(Projectiles, ReplaysHurtNobody) {
    PlayWith(Rifle);
    const auto target = Box({0, 1, 3});
    BulletData replay = Shot(50);
    // Marks the shot as one that was fired on another client and is only repeated here. Both the
    // bullet and the blast carry it, with the target and the player close enough to be hurt
    // otherwise.
    replay.isNetwork = true;
    kx_Bullet::Launch("bullet", Stand + Vector3(0, 1, 1), Quaternion(), replay);
    Explode({0, 1, 1}, replay);
    Step(3);
    EXPECT_THAT(target->hits, testing::IsEmpty());
    EXPECT_EQ(Health().health, 100.0f);
}

TEST_F(Projectiles, AnExplosionFadesWithDistanceAndStopsAtWalls) {
    PlayWith(Rifle);
    // Measured from the blast at z = 20 with radius 10: open is 5 away, far has its middle 10.2
    // away, and hidden is 4 away but behind the concrete box at z = 18.
    const auto open = Box({5, 1, 20}, "AI", "1"), far = Box({0, 1, 30.2f}, "AI", "1"),
               hidden = Box({0, 1, 16}, "AI", "1");
    // A second collider on the same target, which must still be hit once and not once per
    // collider.
    open->Self().AddComponent<engine::SphereCollider>();
    Box({0, 1, 18}, "Concrete");
    Explode({0, 1, 20}, Shot(50));
    Step(2);
    // Half the radius away leaves half the damage: 50 * (1 - 5 / 10) = 25.
    EXPECT_EQ(open->hits, std::vector{25});
    EXPECT_THAT(far->hits, testing::IsEmpty());
    EXPECT_THAT(hidden->hits, testing::IsEmpty());
}

TEST_F(Projectiles, BotsAreJudgedByTheirOwnTeamAndSelfDamageOnlySparesTheThrower) {
    // Regeneration would blur the exact 90 that is expected after a bullet of 10.
    kx_GameData::Instance()->HealthRegeneration = false;
    PlayWith(Rifle);
    // Team::None stands for the player's own blast, where selfDamage decides. For a bot's blast
    // its team decides, whatever selfDamage says: the Team2 bot hurts with it off, the Team1 bot
    // does not with it on.
    const struct {
        bool selfDamage;
        Team bot;
        bool hurts;
    } cases[] = {
        {true, Team::None, true}, {false, Team::None, false}, {false, Team::Team2, true}, {true, Team::Team1, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(engine::EnumName(test.bot));
        kx_GameData::Instance()->SelfGrenadeDamage = test.selfDamage;
        Health().health = 100.0f;
        kx_ExplosionDamage& blast = Explode({0, 1, 3}, Shot(50));
        if (test.bot != Team::None) blast.AISetUp(777, test.bot, "Bot");
        Step(3);
        EXPECT_EQ(Health().health < 100.0f, test.hurts);
        if (test.bot == Team::None) continue;

        Health().health = 100.0f;
        // Starts three metres behind the player and flies along +z through him.
        kx_Bullet::Launch("bullet", Stand + Vector3(0, 1, -3), Quaternion(), Shot(10))->AISetUp("Bot", 777, test.bot);
        Step(3);
        EXPECT_EQ(Health().health, test.hurts ? 90.0f : 100.0f);
    }
}

TEST_F(Projectiles, AGrenadeGoesOffAfterItsTimeAndAnImpactOneKeepsItsOwner) {
    PlayWith(Rifle);
    BulletData data = Shot(50);
    // Without speed the grenade stays far from the player, who is 20 m away.
    data.Speed = 0.0f;
    const auto drop = [&] {
        return kx_Projectile::Throw(engine::FindTemplate("weapons/projectiles/grenade"), Stand + Vector3(0, 1, 20),
                                    Quaternion(), Vector3(0.0f), data);
    };
    drop();
    // The two waits bracket the fuse: nothing at 2.9 s, a blast by 3.1 s.
    Wait(2.9);
    EXPECT_FALSE(engine::FindFirst<kx_ExplosionDamage>());
    Wait(0.2);
    EXPECT_TRUE(engine::FindFirst<kx_ExplosionDamage>());
    // The first blast has to be gone by the time of the second, or FindFirst below could return
    // the wrong one.
    Wait(4.0);

    const Ref<kx_Projectile> impact = drop();
    impact->OnHit = true;
    impact->AISetUp(777, Team::Team2, "Bot");
    // The Ref turns false once the grenade is destroyed. One second is well short of the fuse, so
    // it must be the hit that set it off.
    ASSERT_TRUE(WaitUntil([&] { return !impact; }, 1.0));
    const auto blast = engine::FindFirst<kx_ExplosionDamage>();
    EXPECT_EQ(blast->ActorViewID, 777);
    EXPECT_EQ(blast->BotName, "Bot");
}

TEST_F(Projectiles, AMolotovBurnsThoseInItUntilItDies) {
    PlayWith(Rifle, Molotov);
    Tap(KeyCode::G);
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(engine::FindFirst<kx_DamageArea>()); }, 4.0));
    const Vector3 fire = engine::FindFirst<kx_DamageArea>()->Self().Position();
    // Box adds Stand to its offset, so Stand is subtracted from the fire's world position first.
    const auto bot = Box(fire - Stand + Vector3(1.5f, 1, 0), "AI", "1");
    // Being kinematic, the body is not pulled or pushed out of the fire.
    bot->Self().AddComponent<engine::Rigidbody>().SetKinematic(true);
    Place(fire);
    Wait(1.2);
    EXPECT_EQ(bot->burnedBy, "Alpha");
    Place(Stand);
    Wait(2.0);
    // Read two seconds after stepping out, so burning that went on outside the fire would show as
    // less than 50.
    EXPECT_EQ(Health().health, 50.0f);
    Wait(6.0);
    // The bot never left the fire, so its burning can have been cancelled only by the fire's end.
    EXPECT_EQ(bot->burnedBy, "");
}

}  // namespace
