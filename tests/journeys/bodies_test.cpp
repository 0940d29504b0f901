/*
 * Walks one player straight at another who stands still and checks that their bodies never
 * overlap.
 */
#include "tests/journeys/harness/match.h"

namespace journey {
namespace {

TEST(BodiesJourney, APlayerWhoWalksIntoAnotherIsStoppedByHisBody) {
    Journey room;
    Client& alpha = room.Join("Alpha", "Team1", ProvingGround());
    Client& bravo = room.Join("Bravo", "Team1");
    ASSERT_TRUE(WaitForClock(room, alpha));
    alpha.Place(Standing(0, 0), 0);
    // Four metres away and turned round, so that W leads straight to Alpha.
    bravo.Place(Standing(0, 4), 180);
    room.Wait(0.5);
    bravo.SetKey("W", true);
    float closest = engine::Infinity;
    for (int step = 0; step < 90; ++step) {
        room.Step(2);
        // The smallest distance is kept because a player who passed through would be far away
        // again by the end.
        closest = std::min(closest, engine::Distance(alpha.Position(), bravo.Position()));
    }
    bravo.SetKey("W", false);
    EXPECT_GT(closest, 0.6f) << "two capsules of 0.4 m keep apart";
}
}  // namespace
}  // namespace journey
