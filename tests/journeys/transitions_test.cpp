#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

/// How black the match's fade layer makes his screen: 0 when it is hidden.
float Blackness(Client& player) {
    const std::vector<SceneObject> layers = player.All("CanvasGroup", {{"object", "Fade"}, {"active", true}});
    return layers.empty() ? 0.0f : layers.front().Get<float>("alpha");
}

/// What the fade layer did over a stretch of frames.
struct FadeTrace {
    /// The longest stretch of pure black, in seconds.
    double longestBlack = 0;
    /// How many times the screen began to turn dark.
    int darkenings = 0;
};

FadeTrace TraceFade(Journey& room, Client& player, double seconds) {
    constexpr double Frame = 1 / 60.0;
    FadeTrace trace;
    double black = 0;
    float last = Blackness(player);
    bool darkening = false;
    for (double time = 0; time < seconds; time += Frame) {
        room.Step();
        const float now = Blackness(player);
        black = now > 0.99f ? black + Frame : 0;
        trace.longestBlack = std::max(trace.longestBlack, black);
        const bool rising = now > last + 0.001f;
        trace.darkenings += rising && !darkening;
        darkening = rising;
        last = now;
    }
    return trace;
}

TEST(TransitionsJourney, ARespawnFadesOnceAndIsBlackOnlyForAMoment) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team2");
    ASSERT_TRUE(WaitForClock(room, alpha));

    bravo.Place(Standing(0, 0), 90);
    ASSERT_TRUE(ShootDead(room, alpha, bravo));
    const FadeTrace respawn = TraceFade(room, bravo, 7);
    EXPECT_TRUE(bravo.IsSpawned());
    EXPECT_EQ(respawn.darkenings, 1) << "one fade to black and back";
    EXPECT_LE(respawn.longestBlack, 0.25) << "the fade ends as he spawns";
}

}  // namespace
}  // namespace journey
