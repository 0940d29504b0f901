/*
 * Tests playback at two levels: sources in a world, judged by what they report, and the mixer,
 * judged by the samples it produces. The first group moves the world's time along with Wait. The
 * second adds voices to a mixer on a loopback card, updates it and measures the captured peaks for
 * left and right.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "tests/support/world_test.h"

namespace engine::audio {
namespace {

using SilentPlayback = support::WorldTest;

TEST_F(SilentPlayback, PlayingFollowsLengthPitchLoopAndPause) {
    const auto source = Spawn("components: {AudioSource: {clip: {layers: [{decay: 1}]}, pitch: 2, playOnEnable: true}}")
                            ->GetComponent<AudioSource>();
    // One second of decay at pitch 2 lasts about 0.5 s. It still plays at 0.4 s, the 2 s of pause
    // do not count, and 0.2 s more brings it to 0.6 s, past the end.
    Wait(0.4);
    EXPECT_TRUE(source->IsPlaying());
    AudioListener::SetPaused(true);
    Wait(2.0);
    AudioListener::SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    Wait(3.0);
    EXPECT_TRUE(source->IsPlaying());
    source->Self().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilentPlayback, RemembersTheLatestSoundsInOrder) {
    for (int i = 0; i < 1000; ++i) AudioSource::PlayClip(LoadAsset<AudioClip>("ui/click"));
    AudioSource::PlayClipAtPoint(LoadAsset<AudioClip>("ui/hit"), {1, 2, 3});
    const auto sounds = AudioListener::RecentSounds();
    EXPECT_THAT(sounds.front().clip, testing::EndsWith("click"));
    // The list runs from oldest to newest, so the sound played last is at the back.
    EXPECT_THAT(sounds.back().clip, testing::EndsWith("hit"));
    EXPECT_EQ(sounds.back().position, Vector3(1, 2, 3));
}

/// The real mixer, playing into memory.
class Loudspeakers : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.Card()); }

    // The caller shares the voice with the mixer, so a later change to its emission or stopped
    // flag is heard at the next Listen. The length is set by hand and must match the recipe's hold
    // of 2.
    std::shared_ptr<Voice> Hum(Vector3 position, float volume = 1.0f) {
        auto voice = std::make_shared<Voice>();
        voice->recipe = hum;
        voice->length = 2.0f;
        voice->emission = {
            .position = position, .volume = volume, .spatialBlend = 1.0f, .minDistance = 2.0f, .maxDistance = 100.0f};
        mixer.Add(voice);
        return voice;
    }

    /// The peaks of the left and the right speaker, once changes have settled.
    Vector2 Listen() {
        constexpr int Frames = 4096;
        mixer.Update(0.0f, ears);
        // The first capture is thrown away because it may still hold the glide from the old gains
        // to the new ones.
        mixer.Card()->Capture(Frames);
        const auto samples = mixer.Card()->Capture(Frames);
        Vector2 peaks(0.0f);
        // Samples alternate left and right, so even indices go to x and odd ones to y.
        for (std::size_t i = 0; i < samples.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(samples[i]));
        return peaks;
    }

    std::shared_ptr<SoundRecipe> hum =
        std::make_shared<SoundRecipe>(Read<SoundRecipe>(ParseYaml("layers: [{hold: 2}]", "hum")));
    Mixer mixer{SoundCard::OpenLoopback()};
    Ears ears;
};

TEST_F(Loudspeakers, ASoundComesFromItsSideAndFadesWithDistanceAndMasterVolume) {
    const auto voice = Hum({2, 0, 0});
    const Vector2 near = Listen();
    EXPECT_GT(near.y, 0.2f);
    EXPECT_GT(near.y, 2.0f * near.x);

    // Turning the listener half round puts the sound on the left, so x should now match the
    // earlier y.
    ears.rotation = Euler(0, 180, 0);
    EXPECT_NEAR(Listen().x, near.y, 0.02f);
    voice->emission.position.x = 4;
    ears.volume = 0.5f;
    // At distance 4, twice the minimum of 2, the gain halves, and the master volume halves it
    // again, which leaves a quarter.
    EXPECT_NEAR(Listen().x, near.y / 4.0f, 0.02f);
    voice->stopped = true;
    EXPECT_LT(Listen().x, 0.001f);
}

TEST_F(Loudspeakers, ALoudSoundIsHeardWhenEveryChannelIsTaken) {
    // A hundred faint hums on the left compete for channels; a mixer that served voices in order
    // of arrival would leave the loud one on the right unheard.
    for (int i = 0; i < 100; ++i) Hum({-2, 0, 0}, 0.004f);
    EXPECT_LT(Listen().y, 0.05f);
    Hum({2, 0, 0});
    EXPECT_GT(Listen().y, 0.2f);
}

}  // namespace
}  // namespace engine::audio
