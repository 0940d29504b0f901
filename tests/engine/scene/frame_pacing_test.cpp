#include "engine/scene/quiet_screen.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

/// A run on the machine's clock, as a player's is.
class FramePacing : public support::WorldTest {
protected:
    FramePacing() : WorldTest([](RunOptions& options) { options.stepped = false; }) {}

    int FramesIn(double seconds) {
        const int before = Time::FrameCount();
        world->RunUntilQuit(seconds);
        return Time::FrameCount() - before;
    }
};

TEST_F(FramePacing, FramesKeepTheTargetRateAndAQuietScreenDropsToItsOwnOnceInputStops) {
    // Loose bounds: the machine may be busy, but an unpaced loop would run thousands of frames.
    Time::SetTargetFrameRate(50);
    EXPECT_THAT(FramesIn(0.4), testing::AllOf(testing::Ge(5), testing::Le(22)));

    const Ref<Object> screen = Spawn("{components: {QuietScreen: {framesPerSecond: 5}}}");
    EXPECT_EQ(Time::QuietFrameRate(), 5);
    // Nothing has been input since the run began, which is more than the moment a screen stays lively.
    FramesIn(1.0);
    EXPECT_THAT(FramesIn(0.8), testing::AllOf(testing::Ge(1), testing::Le(6)));

    screen->SetActive(false);
    EXPECT_EQ(Time::QuietFrameRate(), 0);
    EXPECT_THAT(FramesIn(0.4), testing::Ge(8));
}

}  // namespace
