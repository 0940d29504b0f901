/*
 * Checks where marker boxes are put on the screen: wholly inside it, clear of the boxes placed
 * before, and centred on the wanted point when nothing is in the way. Place gets the taken boxes
 * as an argument, so the test feeds each result back in before it asks for the next.
 */
#include <gtest/gtest.h>

#include "game/match/markers/objective_marker.h"

namespace {

using engine::Rect;

constexpr Vector2 Box{54, 51};

bool Inside(const Rect& box, Vector2 screen) {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= screen.x && box.y + box.height <= screen.y;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The strict comparisons let boxes share an edge: with a at x 0, 54 wide, and b at x 54, 54 <
    // 54 is false and the two count as clear.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ObjectiveMarker, EveryMarkerIsWhollyOnEachScreenAndClearOfTheOthers) {
    for (const Vector2& screen : {Vector2(1280, 720), Vector2(2400, 1080), Vector2(1024, 768)}) {
        // Far off each edge, then three bases that the camera sees in one line, then one in a corner.
        const std::vector<Vector2> wanted = {{-500, 300}, {screen.x + 80, 300}, {600, -40}, {600, screen.y + 5},
                                             {640, 360},  {642, 362},           {640, 380}, {0, 0},
                                             {2, 3}};
        std::vector<Rect> taken;
        for (const Vector2& centre : wanted) {
            const Rect box = ObjectiveMarker::Place(centre, Box, screen, taken);
            EXPECT_TRUE(Inside(box, screen)) << centre.x << ", " << centre.y << " on " << screen.x;
            for (const Rect& other : taken) EXPECT_FALSE(Overlap(box, other)) << centre.x << ", " << centre.y;
            taken.push_back(box);
        }
    }
}

TEST(ObjectiveMarker, AMarkerWithRoomStaysWhereItsPlaceIs) {
    const Rect box = ObjectiveMarker::Place({640, 360}, Box, {1280, 720}, {});
    EXPECT_EQ(box.Center(), Vector2(640, 360));
}

}  // namespace
