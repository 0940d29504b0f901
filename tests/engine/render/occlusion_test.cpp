#include "engine/render/frame/occlusion.h"

#include "tests/support/world_test.h"

namespace engine {
namespace {

class OcclusionTest : public support::WorldTest {
protected:
    /// The occluders among the shapes, in the layer 0.
    std::vector<Occluder> Occluders(const std::string& shapes) {
        const std::string name = fmt::format("walls{}", ++count_);
        AddContent("models/" + name + ".yaml", "type: Model\nshapes: [" + shapes + "]");
        models_.push_back(LoadAsset<Model>(name));
        std::vector<Occluder> occluders;
        for (const PlacedPiece& placed : PlacedPiece::AllOf(*models_.back(), {})) {
            if (auto occluder = OccluderOf(placed, 0)) occluders.push_back(std::move(*occluder));
        }
        return occluders;
    }

    /// Looking along +z from the origin, 60 degrees high, 16:9.
    static Viewpoint View(Vector3 eye = Vector3(0, 1.7f, 0)) {
        const float half = std::tan(glm::radians(30.0f));
        return {.eye = eye, .halfExtent = {half * 16 / 9, half}, .nearClip = 0.1f};
    }

    static Bounds Box(Vector3 centre, float side = 1) { return {centre - side / 2, centre + side / 2}; }

private:
    int count_ = 0;
    std::vector<AssetRef<Model>> models_;
};

TEST_F(OcclusionTest, AWallHidesOnlyWhatIsWhollyBehindIt) {
    const std::vector<Occluder> wall = Occluders("{box: [20, 6, 0.5], at: [0, 3, 10]}");
    ASSERT_EQ(wall.size(), 1u);
    OcclusionPicture picture;
    picture.Draw(wall, View(), 2, 720);
    EXPECT_TRUE(picture.Hides(Box({0, 1, 20})));
    EXPECT_TRUE(picture.Hides(Box({-4, 2, 40}, 4)));
    EXPECT_FALSE(picture.Hides(Box({0, 1, 5}))) << "in front";
    EXPECT_FALSE(picture.Hides(Box({0, 1, 9.8f}))) << "against it, reaching to its front";
    EXPECT_FALSE(picture.Hides(Box({30, 1, 20}))) << "beside it";
    EXPECT_FALSE(picture.Hides(Box({0, 30, 60}))) << "over its top";
    EXPECT_FALSE(picture.Hides(Box({0, 1, -5}))) << "behind the eye";
}

TEST_F(OcclusionTest, WhatShowsThroughAGapOrPastAnEdgeIsKept) {
    // Two walls a tenth of a metre apart, less than a pixel of the picture at their distance.
    const std::vector<Occluder> walls =
        Occluders("{box: [10, 6, 0.5], at: [-4.68, 3, 10]}, {box: [10, 6, 0.5], at: [5.42, 3, 10]}");
    ASSERT_EQ(walls.size(), 2u);
    OcclusionPicture picture;
    picture.Draw(walls, View(), 2, 720);
    EXPECT_FALSE(picture.Hides(Box({1.11f, 1, 30}, 0.2f))) << "behind the gap";
    EXPECT_TRUE(picture.Hides(Box({-5, 1, 30}, 0.2f)));
    EXPECT_TRUE(picture.Hides(Box({5, 1, 30}, 0.2f)));
}

TEST_F(OcclusionTest, AWallThatTheEyeStandsAtHidesWithWhatLiesAhead) {
    // A long wall along the view on the left, from behind the eye to far ahead.
    const std::vector<Occluder> wall = Occluders("{box: [0.5, 6, 60], at: [-2, 3, 20]}");
    OcclusionPicture picture;
    picture.Draw(wall, View(), 2, 720);
    EXPECT_TRUE(picture.Hides(Box({-6, 1, 20})));
    EXPECT_FALSE(picture.Hides(Box({2, 1, 20})));
    // Standing in the wall, the eye sees through its inside, which is not drawn, to what lies past its end.
    picture.Draw(wall, View({-2, 1.7f, 10}), 2, 720);
    EXPECT_FALSE(picture.Hides(Box({-2, 1, 70})));
}

TEST_F(OcclusionTest, TurnedViewsAndMirroredWallsHideAsTheyAreSeen) {
    // Two walls across the x axis, one the other's mirror image.
    const std::vector<Occluder> walls = Occluders("{box: [0.5, 6, 10], at: [10, 3, 0], mirror: x}");
    ASSERT_EQ(walls.size(), 2u);
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Viewpoint view = View();
        view.rotation = glm::angleAxis(glm::radians(90.0f * side), Vector3(0, 1, 0));
        OcclusionPicture picture;
        picture.Draw(walls, view, 2, 720);
        EXPECT_TRUE(picture.Hides(Box({20 * side, 1, 3})));
        EXPECT_FALSE(picture.Hides(Box({5 * side, 1, 3})));
        EXPECT_FALSE(picture.Hides(Box({20 * side, 1, 14}))) << "past the end of the wall";
    }
}

TEST_F(OcclusionTest, OnlyLargeOpaqueConvexSolidsThatTheViewDrawsHide) {
    EXPECT_TRUE(Occluders("{box: [0.5, 0.5, 0.5]}").empty()) << "too small to pay";
    EXPECT_TRUE(Occluders("{quad: [10, 10]}").empty()) << "a sheet";
    EXPECT_TRUE(Occluders("{tube: [3, 2.5, 4]}").empty()) << "hollow";
    // Far off each is drawn from its coarse cut: a plain box covers the bevelled one, a drum of fewer sides does not.
    EXPECT_FALSE(Occluders("{box: [4, 4, 4], bevel: 0.05}").empty());
    EXPECT_TRUE(Occluders("{cylinder: [2, 4], sides: 16}").empty());
    AddContent("materials/see_through.yaml", "type: Material\nblend: Alpha");
    EXPECT_TRUE(Occluders("{box: [20, 6, 0.5], material: see_through}").empty()) << "see-through";

    // A view that leaves out shapes under a thousand pixels no longer draws the wall from here.
    const std::vector<Occluder> wall = Occluders("{box: [20, 6, 0.5], at: [0, 3, 10]}");
    OcclusionPicture picture;
    picture.Draw(wall, View(), 1000, 720);
    EXPECT_FALSE(picture.Hides(Box({0, 1, 20})));
    // Nor does one whose layers leave the wall's out.
    Viewpoint blind = View();
    blind.layers = {};
    picture.Draw(wall, blind, 2, 720);
    EXPECT_FALSE(picture.Hides(Box({0, 1, 20})));
}

}  // namespace
}  // namespace engine
