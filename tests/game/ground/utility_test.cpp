/*
 * Checks the general helpers of a match: angle and time arithmetic, the object pool, the sound
 * players, background music and the faders. The arithmetic is called directly, while the rest
 * lives on spawned objects and advances only as the tests step frames or wait. The pool and the
 * sound players both reuse what they have, but the pool goes round in a ring while the sound
 * players grow when all are busy.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/ground/audio/audio_controller.h"
#include "game/ground/audio/virtual_audio_controller.h"
#include "game/ground/utility/object_pooling.h"
#include "game/ground/utility/utility_helper.h"
#include "tests/support/world_test.h"

namespace {

using Utilities = support::WorldTest;
using Helper = kx_UtilityHelper;

TEST_F(Utilities, AnglesAndTimes) {
    // The angle is first brought into one turn, then limited: -400 + 360 = -40, which lies inside
    // the range.
    EXPECT_EQ(Helper::ClampAngle(-400, -90, 90), -40);
    EXPECT_EQ(Helper::ClampAngle(370, 0, 20), 10);
    // With a minimum above the maximum the range runs through 0, here from 300 up to 60. An angle
    // outside goes to the nearer end; 180 is 120 away from both, and the tie goes to the maximum.
    EXPECT_EQ(Helper::Clamp360Angle(180, 300, 60), 60);
    EXPECT_EQ(Helper::Clamp360Angle(290, 300, 60), 300);
    EXPECT_EQ(Helper::Clamp360Angle(330, 300, 60), 330);
    const Quaternion clamped = Helper::ClampRotationAroundAxis(engine::Euler(80, 0, 0), -45, 45, Helper::Axis::X);
    EXPECT_NEAR(engine::EulerAngles(clamped).x, 45, 0.01);
    // Both parts are cut, not rounded. Rounding would show 03:60.
    EXPECT_EQ(Helper::GetTimeFormat(2.9f, 59.9f), "02:59");
}

TEST_F(Utilities, APoolIsARingThatReplacesDestroyedCopies) {
    AddContent("templates/pooled_spark.yaml", "name: Spark");
    const auto pools =
        Spawn(
            R"(components: {kx_ObjectPooling: {RegistreOnStart: [{Name: spark, Prefab: "template:pooled_spark", Lenght: 3}]}})")
            ->GetComponent<kx_ObjectPooling>();
    const auto next = [&] { return pools->Instantiate("spark", {1, 2, 3}, Quaternion()); };
    const Ref<Object> first = next(), second = next(), third = next();
    EXPECT_NE(first, third);
    // The slot of the second copy is now empty. The pool must fill it with a new copy when its
    // turn comes, and keep the third copy in its own place.
    engine::Destroy(second);
    Step();

    EXPECT_EQ(next(), first);
    const Ref<Object> replacement = next();
    EXPECT_TRUE(replacement->ActiveInHierarchy());
    EXPECT_EQ(replacement->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(next(), third);

    EXPECT_FALSE(pools->Instantiate("smoke", {}, Quaternion()));
    EXPECT_TRUE(support::LoggedError("Object smoke has not been register for pooling."));
}

TEST_F(Utilities, SoundPlayersAreReusedAndAddedWhenAllAreBusy) {
    kx_VirtualAudioController sounds;
    sounds.audioBank = engine::MakeAsset<kx_AudioBank>();
    sounds.audioBank->AudioBank.Add({.Name = "Beep", .Clip = engine::LoadAsset<engine::AudioClip>("ui/count")});
    // Two players exist at first. The third overlapping sound gets a new one with ID 2, and clip
    // names match whatever their case.
    sounds.numberOfAudioInstances = 2;
    sounds.Initialized(Object::Create("Bomb")->AddComponent<engine::Component>());

    for (const int expected : {0, 1, 2}) EXPECT_EQ(sounds.PlayClip("BEEP")->ID, expected);
    sounds.StopClip("Beep");
    EXPECT_EQ(sounds.PlayClip("beep")->ID, 0);
    EXPECT_FALSE(sounds.PlayClip("boom"));

    // By now the clips have ended, and idle players switch their objects off.
    Wait(3);
    for (const auto& player : sounds.audioInstances) EXPECT_FALSE(player->Self().ActiveSelf());
}

TEST_F(Utilities, MusicRisesSlowlyAndStoppingWinsOverTheRise) {
    const auto object = Spawn("components: {kx_AudioController: {BackgroundClip: ui/count}}");
    kx_AudioController::Instance()->PlayBackground();
    Wait(10);
    EXPECT_NEAR(object->GetComponent<engine::AudioSource>()->volume, 0.1f, 0.005f);
    // The rise may still be running. It has to end here, or it would keep lifting the volume that
    // the stop lowers.
    kx_AudioController::Instance()->StopBackground();
    Wait(5);
    EXPECT_EQ(object->GetComponent<engine::AudioSource>()->volume, 0.0f);
}

TEST_F(Utilities, FadersSwellAndTheParticlesOutliveTheirEmission) {
    const auto object = Spawn(R"(
components:
  kx_AudioFader: {TargetVolume: 0.5, Delay: 1, FadeDutation: 2}
  AudioSource: {clip: ui/count, loop: true}
  ParticleSystem: {lifetime: 2}
  kx_ParticleFader: {Emission: 7, StartFadeEmit: true, DestroyAfterTime: true, DestroyTime: 3}
)");
    // One second of delay and one of the two-second fade have passed, so the volume is half of its
    // target of 0.5.
    Wait(2);
    EXPECT_NEAR(object->GetComponent<engine::AudioSource>()->volume, 0.25f, 0.02f);
    EXPECT_EQ(object->GetComponent<engine::ParticleSystem>()->rate, 7.0f);
    // At 5.5 s emission has stopped but the object still exists, so its last particles can die
    // out. A second later it is gone.
    Wait(3.5);
    EXPECT_EQ(object->GetComponent<engine::ParticleSystem>()->rate, 0.0f);
    Wait(1);
    EXPECT_FALSE(object);
}

}  // namespace
