/*
 * Drives a Spring by hand, one FixedUpdate at a time, and checks how a force is spread over steps
 * and that the spring settles at its rest position.
 */
#include "game/player/weapons/motion/spring.h"

#include <gtest/gtest.h>

using Ashgrove::Spring;

TEST(Spring, ADistributedForceArrivesInEqualShares) {
    for (const auto& [distribution, steps] : {std::pair{0, 1}, {1, 1}, {5, 5}, {250, 100}}) {
        // Full damping leaves nothing of a share but the one move that it makes.
        Spring spring(Spring::Type::DontUpdate, nullptr);
        spring.Adjust(Vector3(0.0f), Vector3(1.0f));
        spring.AddDistributedForce({100, 0, 0}, distribution);
        // A distribution of 5 gives five shares of 20, while 250 is capped at 100 shares of 1. The
        // values 0 and 1 both give the whole force at once.
        const float share = 100.0f / static_cast<float>(steps);
        EXPECT_FLOAT_EQ(spring.Position().x, share);

        spring.FixedUpdate();
        // Runs past the last share to see the movement stop: for 5, steps 2 to 4 move by 20 and
        // steps 5 to 7 by nothing.
        for (int step = 2; step < steps + 3; ++step) {
            const float before = spring.Position().x;
            spring.FixedUpdate();
            EXPECT_FLOAT_EQ(spring.Position().x - before, step < steps ? share : 0.0f) << distribution << ", " << step;
        }
    }
}

TEST(Spring, ComesBackToRestEvenAfterANonsenseForce) {
    Spring spring(Spring::Type::DontUpdate, nullptr, {0, 2, 0});
    spring.Adjust(Spring::Data::Default().Stiffness, Spring::Data::Default().Damping);
    spring.AddForce({1, NAN, -3});
    for (int step = 0; step < 200; ++step) spring.FixedUpdate();
    // A comparison with NaN is false, so this also fails if the NaN had stayed in the position.
    EXPECT_LT(engine::Distance(spring.Position(), {0, 2, 0}), 0.001f);
}
