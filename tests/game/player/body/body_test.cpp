/*
 * Plays a soldier's body through its states and checks the result on the bones: head height, the
 * hand's distance from the gun's grip, the pace of a planted foot, the fall as a ragdoll. The
 * first fixture writes the fields of kx_PlayerAnimations, lets time pass and reads the animator
 * and bones back. The second takes the body of the local player, where hits and death go through
 * health and the respawn countdown. Both write their kx_GameData setting before Play.
 */
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/ground/records/damage_data.h"
#include "game/match/manager/room_settings.h"
#include "game/player/body/body_ik_handler.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/body/player_animations.h"
#include "game/player/body/player_ik.h"
#include "game/player/weapons/gun/network_gun.h"
#include "tests/game/player/local_player_test.h"

namespace {

using engine::Distance;
using engine::HumanBone;

/// A body on a platform of its own, high above the course, driven by the test as the network would.
class Body : public LocalPlayerTest {
protected:
    static constexpr Vector3 Ground{0, 100, 0};

    void SetUp() override {
        kx_GameData::Instance()->CalculateNetworkFootSteps = true;
        Play();
        // The box is 1 high and centred at 99.5, so its top is at 99.5 + 0.5 = 100, the height of
        // Ground.
        Spawn("{position: [0, 99.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        root = Spawn(R"(
position: [0, 100, 0]
children:
  - {name: Target, position: [0, 1.65, 10]}
  - use: soldier/player_body
    with: {weapons: [{name: Gun, active: false, components: {kx_NetworkGun: {LeftHandPosition: ./Grip}},
                      children: [{name: Grip, position: [0, 0.05, 0.29]}]}]}
    override: {Soldier: {components: {kx_PlayerIK: {Target: Target}}}})");
        body = root->GetComponentInChildren<kx_PlayerAnimations>();
        parts = body->GetComponent<kx_BodyPartManager>();
        animator = body->m_animator;
        // The gun is spawned inactive, so the search has to include inactive objects to find it.
        gun = root->GetComponentInChildren<kx_NetworkGun>(engine::Inactive::Include);
        body->SetNetworkWeapon(GunType::Machinegun, gun);
        Wait(1.5);
    }

    // Positions are relative to Ground, so y is the height above the platform. GripGap adds Ground
    // again, because the grip's position is in world space.
    Vector3 At(HumanBone bone) { return animator->Bone(bone)->Position() - Ground; }
    float GripGap() { return Distance(At(HumanBone::LeftHand) + Ground, gun->LeftHandPosition->Position()); }
    bool IsIn(std::string_view state, int layer = 0) { return animator->CurrentState(layer).IsName(state); }
    int StepsDuring(double seconds) {
        // The counter is read by its field name through the type's description. Taking the
        // difference leaves out the steps of earlier cases.
        const auto played = [&] { return body->Description()->WriteFields(body.Get())["stepsPlayed"].AsInt(); };
        const int before = played();
        Wait(seconds);
        return played() - before;
    }

    Ref<Object> root;
    Ref<kx_PlayerAnimations> body;
    Ref<kx_BodyPartManager> parts;
    Ref<engine::Animator> animator;
    Ref<kx_NetworkGun> gun;
};

TEST_F(Body, TakesThePoseOfEachStateAndItsHeadCanBeHitThere) {
    // The last two numbers bound the head's height above the platform. Idle comes twice, the
    // second time to show that the body gets up again after being knocked down.
    const struct {
        PlayerState state;
        bool grounded;
        const char* animatorState;
        float lowestHead, highestHead;
    } cases[] = {
        {PlayerState::Crouching, true, "Crouch", 1.0f, 1.2f}, {PlayerState::Sliding, true, "Slide", 0.7f, 1.0f},
        {PlayerState::Idle, true, "Move", 1.5f, 1.6f},        {PlayerState::Jumping, false, "Fall", 1.5f, 1.65f},
        {PlayerState::Climbing, false, "Climb", 1.5f, 1.65f}, {PlayerState::Knocked, true, "Knocked", 0.6f, 0.9f},
        {PlayerState::Idle, true, "Move", 1.5f, 1.6f},
    };
    for (const auto& [state, grounded, animatorState, lowestHead, highestHead] : cases) {
        SCOPED_TRACE(animatorState);
        body->BodyState = state;
        body->grounded = grounded;
        Wait(1.5);
        EXPECT_TRUE(IsIn(animatorState));
        const Vector3 head = At(HumanBone::Head);
        EXPECT_THAT(head.y, testing::AllOf(testing::Gt(lowestHead), testing::Lt(highestHead)));
        // The ray starts 3 behind the head and 0.15 above its bone and runs forward, so the
        // collider it meets first has to be the head's.
        const auto hit = engine::Physics::Raycast(Ground + head + Vector3(0, 0.15f, -3), engine::Axis::Forward);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->object->HasTag("BodyPart"));
        EXPECT_EQ(hit->object->GetComponent<kx_BodyPart>()->HitBox().Bone, HumanBone::Head);
    }
}

TEST_F(Body, ItsPlantedFootKeepsPaceWithTheGroundInEveryDirection) {
    for (const Vector3& velocity : {Vector3(0, 0, 4.4f), {0, 0, 7.2f}, {0, 0, -4.4f}, {4.4f, 0, 0}, {-3.1f, 0, 3.1f}}) {
        body->velocity = velocity;
        Wait(1);
        Vector3 travel(0.0f);
        int planted = 0;
        // The body stays on its spot and only its velocity field is set, so a planted foot has to
        // move backwards as fast as the body would move forwards. Foot velocity plus body velocity
        // should therefore come close to zero.
        for (int frame = 0; frame < 120; ++frame) {
            const Vector3 before = At(HumanBone::LeftFoot);
            Step();
            const Vector3 after = At(HumanBone::LeftFoot);
            EXPECT_GT(after.y, 0.04f);
            // A frame counts as planted only if the foot is no higher than 0.11 at both its start
            // and its end. Frames of the swing would mix the forward motion into the mean.
            if (std::max(before.y, after.y) > 0.11f) continue;
            travel += after - before;
            ++planted;
        }
        ASSERT_GT(planted, 5);
        const Vector3 footVelocity = travel / static_cast<float>(planted * FrameSeconds);
        // The allowed slip grows with the speed: at 4.4 it is 0.3 * 4.4 = 1.32.
        EXPECT_LT(engine::Length(footVelocity + velocity), 0.3f * engine::Length(velocity)) << velocity.x << velocity.z;
    }
}

TEST_F(Body, AimsTheGunWhereThePlayerLooksWithBothHandsOnIt) {
    const Ref<Object> target = root->Find("Target");
    for (const PlayerFPState state : {PlayerFPState::Idle, PlayerFPState::Aiming, PlayerFPState::FireAiming}) {
        for (const float pitch : {-70.0f, 0.0f, 60.0f}) {
            body->FPState = state;
            // The target moves on a circle of radius 10 round a point 1.65 above the feet, so the
            // pitch changes the direction of the aim but not the distance.
            target->SetLocalPosition(Vector3(0, 1.65f, 0) + engine::Euler(pitch, 0, 0) * Vector3(0, 0, 10));
            Wait(1);
            EXPECT_LT(engine::Angle(gun->Self().Forward(), target->Position() - gun->Self().Position()), 2) << pitch;
            EXPECT_LT(GripGap(), 0.02f) << pitch;
        }
    }
    // This is read after the loops, so it holds for FireAiming, the last state in the list.
    EXPECT_EQ(animator->GetInteger("UpperState"), 1);
}

TEST_F(Body, LetsGoOfTheWeaponForAReloadAChangeAndABlock) {
    body->FPState = PlayerFPState::Reloading;
    Wait(0.8);
    EXPECT_TRUE(IsIn("RifleReload", 1));
    EXPECT_GT(GripGap(), 0.2f);
    body->FPState = PlayerFPState::Idle;

    body->SetNetworkWeapon(GunType::Pistol, gun);
    Wait(0.2);
    // The second change comes while the first is 0.2 s old. The hands are still free 0.2 s after
    // it and back on the gun at 0.35 s. A release timed from the first change would have come by
    // 0.35 s, before the check at 0.4 s, so the time has to run from the latest change.
    body->SetNetworkWeapon(GunType::Sniper, gun);
    Wait(0.2);
    EXPECT_TRUE(body->stopHandsIK);
    Wait(0.15);
    EXPECT_FALSE(body->stopHandsIK);

    body->OnWeaponBlock(true);
    Wait(0.5);
    // A blocked weapon shows as gun type -1. Lifting the block at the end has to bring back
    // Sniper, the type set last, and not the Pistol before it.
    EXPECT_EQ(animator->GetInteger("GunType"), -1);
    EXPECT_GT(GripGap(), 0.2f);

    const Ref<Object> wheel = Spawn("position: [0, 101.3, 0.4]");
    const auto arms = animator->GetComponent<kx_PlayerIK>()->CustomArmsIKHandler = std::make_shared<kx_BodyIKHandler>();
    arms->Initialize(animator);
    // The offset to the right is mirrored for the left hand: the wheel stands at x 0 and 101.3 -
    // 100 = 1.3 above the platform, and the hand is expected at x -0.2.
    arms->AddBone(wheel, engine::IKGoal::LeftHand, true, true, 1, 1).SetRightOffset(0.2f, true);
    Wait(0.5);
    // After 0.5 s the hand is still on its way and after 1.1 s it has arrived, so the reach is
    // blended in and does not snap.
    EXPECT_GT(Distance(At(HumanBone::LeftHand), {-0.2f, 1.3f, 0.4f}), 0.1f);
    Wait(0.6);
    EXPECT_LT(Distance(At(HumanBone::LeftHand), {-0.2f, 1.3f, 0.4f}), 0.01f);
    body->OnWeaponBlock(false);
    EXPECT_EQ(animator->GetInteger("GunType"), static_cast<int>(GunType::Sniper));
}

TEST_F(Body, RestsAFootOnAKerbOnlyWhileStanding) {
    // The kerb reaches from x -1 to 0 and from 100 to 100.2 in height, so it lies under the left
    // foot alone. The foot bone sits 0.09 above the ground it stands on, which gives 0.2 + 0.09 =
    // 0.29 for the left and 0.09 for the right.
    Spawn("{position: [-0.5, 100.1, 0], components: {BoxCollider: {size: [1, 0.2, 2]}}}");
    Step(2);
    EXPECT_NEAR(At(HumanBone::LeftFoot).y, 0.29f, 0.01f);
    EXPECT_NEAR(At(HumanBone::RightFoot).y, 0.09f, 0.01f);
    // Even this slow a movement ends the foot's rest on the kerb: within two steps the bone is
    // below 0.15, lower than the kerb's top.
    body->velocity = {0, 0, 0.2f};
    Step(2);
    EXPECT_LT(At(HumanBone::LeftFoot).y, 0.15f);
}

TEST_F(Body, SoundsStepsOnlyOnFootOrOnALadder) {
    const struct {
        PlayerState state;
        // Walking at 0.9 is too slow to be heard, while a slide or a ride at 9 is silent in spite
        // of its speed. Climbing sounds although the body is not grounded.
        float speed;
        bool grounded, sounds;
    } cases[] = {{PlayerState::Walking, 4.4f, true, true},   {PlayerState::Walking, 0.9f, true, false},
                 {PlayerState::Sliding, 9, true, false},     {PlayerState::InVehicle, 9, true, false},
                 {PlayerState::Jumping, 4.4f, false, false}, {PlayerState::Climbing, 3, false, true}};
    for (const auto& [state, speed, grounded, sounds] : cases) {
        body->BodyState = state;
        body->velocity = {0, 0, speed};
        body->grounded = grounded;
        EXPECT_EQ(StepsDuring(3) > 0, sounds) << static_cast<int>(state);
    }
}

TEST_F(Body, FallsInOnePieceComesToRestAndGoesAfterTenSeconds) {
    body->velocity = {0, 0, 5};
    Wait(0.5);
    // The blast comes from x -1 and so pushes towards positive x, while the velocity set before
    // the fall carries the body along z. The two checks on the hips tell these apart.
    parts->Ragdolled(Ground + Vector3(-1, 0, 0), true);
    Wait(6);
    EXPECT_FALSE(parts->Self().Parent());
    // The animation component is gone by now, but the body parts live on without a parent, so the
    // bones can still be measured.
    EXPECT_FALSE(body);
    EXPECT_GT(At(HumanBone::Hips).x, 0.5f) << "thrown by the explosion";
    EXPECT_GT(At(HumanBone::Hips).z, 1.0f) << "carried on by the run";
    for (const auto& bone : parts->rigidBodys) {
        EXPECT_TRUE(bone->IsSleeping()) << bone->Self().Name();
        // The tolerance allows heights from 0 to 0.5 above the platform: no bone has sunk through
        // it or hangs in the air.
        EXPECT_NEAR(bone->Self().Position().y - Ground.y, 0.25f, 0.25f) << bone->Self().Name();
    }
    // The distance between neighbouring joints has to be that of the standing body, or the fall
    // would have pulled the limbs apart.
    EXPECT_NEAR(Distance(At(HumanBone::LeftUpperLeg), At(HumanBone::LeftLowerLeg)), 0.42f, 0.02f);
    EXPECT_NEAR(Distance(At(HumanBone::RightUpperArm), At(HumanBone::RightLowerArm)), 0.29f, 0.02f);
    // 6 s have passed since the fall, so this ends at 10.1 s, just after the body's time is up.
    Wait(4.1);
    EXPECT_FALSE(parts);
}

TEST_F(Body, MakesItsOwnHitBoxesAndWarnsOfABoneWithoutACollider) {
    engine::Destroy(animator->Bone(HumanBone::Spine)->GetComponent<engine::Collider>());
    // The step lies between the removal and SetUpHitBoxes, so that the hit boxes are made from a
    // body whose spine collider is gone.
    Step();
    parts->SetUpHitBoxes();
    EXPECT_THAT(Log::TakeWarnings(), testing::Contains("The bone: Spine doesn't have a collider."));
    EXPECT_EQ(parts->HitBoxs.Count(), 9);
    const auto multiplier = [&](HumanBone bone) {
        return animator->Bone(bone)->GetComponent<kx_BodyPart>()->HitBox().DamageMultiplier;
    };
    EXPECT_FLOAT_EQ(multiplier(HumanBone::LeftUpperArm), 1.0f) << "a limb takes the hit as it is";
    EXPECT_GT(multiplier(HumanBone::Head), 2.0f) << "a head shot hurts several times as much";
}

class OwnBody : public LocalPlayerTest {
protected:
    void SetUp() override {
        // The waits in the countdown test are set round this value: 5.8 s is just before the spawn
        // and 5.8 + 0.4 = 6.2 s just after it.
        kx_GameData::Instance()->PlayerRespawnTime = 6;
        Play();
        parts = kx_PlayerReferences::LocalPlayer()->bodyPartManager;
    }

    Ref<kx_BodyPartManager> parts;
};

TEST_F(OwnBody, AHitIsMultipliedByItsBone) {
    kx_PlayerReferences::LocalPlayer()->RemotePlayerObjects()->SetActive(true);
    const auto partOn = [&](const char* bone) {
        return parts->Self().FindDescendant(bone)->GetComponent<kx_BodyPart>();
    };
    // 33 * 1.5 = 49.5 takes 49 from a health of 100 and leaves 51. The second hit of 11 on the
    // head takes 27, as the head has a higher multiplier of its own. Changing a multiplier or the
    // rounding moves both results.
    parts->HitBoxs[partOn("Spine")->HitBoxIdentifier].DamageMultiplier = 1.5f;
    DamageData hit;
    hit.Damage = 33;
    hit.From = "Bot";
    hit.Cause = DamageCause::Bot;
    partOn("Spine")->ReceiveDamage(hit);
    EXPECT_EQ(Health().health, 51);
    partOn("Head")->GetDamage(11, "Bot", DamageCause::Bot, {}, 2);
    EXPECT_EQ(Health().health, 24);
}

TEST_F(OwnBody, LiesThereUntilTheCountdownSpawnsThePlayerAgain) {
    const Ref<kx_PlayerReferences> first = kx_PlayerReferences::LocalPlayer();
    // The player's position is 1 above the feet. A pelvis less than 0.4 above them means that the
    // body is lying down.
    const float feet = Position().y - 1;
    Health().Suicide();
    Wait(5.8);
    EXPECT_TRUE(parts->Self().ActiveInHierarchy());
    EXPECT_LT(parts->PelvisBone->Position().y, feet + 0.4f);
    const Ref<Object> killCamera = parts->KillCameraCache;
    EXPECT_TRUE(killCamera);
    // The player object is gone during the countdown while its body and the kill camera remain.
    // The spawn then removes both.
    EXPECT_FALSE(first);
    Wait(0.4);
    EXPECT_TRUE(kx_PlayerReferences::LocalPlayer());
    EXPECT_FALSE(parts);
    EXPECT_FALSE(killCamera);
}

TEST_F(OwnBody, GoesAfterFiveSecondsWithoutASpawnWhereTheDeadWaitForTheRound) {
    kx_Extensions::GetGameModeInfo(kx_RoomSettings::Instance()->currentGameMode)->onPlayerDie =
        kx_GameData::OnPlayerDie::SpawnAfterRoundFinish;
    Health().Suicide();
    Wait(4.9);
    EXPECT_TRUE(parts);
    // This ends 7.9 s after the death, past the respawn time of 6 s, so the last check also shows
    // that no countdown brought the player back.
    Wait(3);
    EXPECT_FALSE(parts);
    EXPECT_FALSE(kx_PlayerReferences::LocalPlayer());
}

}  // namespace
