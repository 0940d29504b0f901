/*
 * Builds small interfaces from YAML, has the draw lists filled and checks the resulting triangles
 * instead of a rendered picture. CoverageAt works out on the CPU how opaque a pixel would be, and
 * most tests compare its result at a few chosen points. Screen positions count from the bottom
 * left, while the immediate Gui counts from the top.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/drawing/draw_system.h"
#include "engine/ui/gui.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;

class Drawing : public UiTest {
protected:
    /// How strongly the triangles of the screen's draw list cover a pixel, 0 to 255.
    static int CoverageAt(int x, int y) {
        // Filled anew on each call, so changes a test has just made are seen without running a
        // frame.
        ui::FillDrawLists();
        const DrawList& list = DrawList::OnScreen();
        // Off the middle of the pixel, where two triangles might meet.
        const Vector2 point(x + 0.51f, y + 0.47f);
        // Adds up over all triangles at the point, so a place drawn twice shows as more than 255.
        int coverage = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                const auto corner = [&](int n) { return list.Vertices()[list.Indices()[i + n]]; };
                const Vector2 origin = corner(0).position;
                const glm::mat2 sides(Vector2(corner(1).position) - origin, Vector2(corner(2).position) - origin);
                // Expresses the point in steps along the two sides from the first corner. It is
                // inside when neither share is negative and together they are at most 1.
                const Vector2 share = glm::inverse(sides) * (point - origin);
                // Written as a negation so that a triangle without area, whose shares are not
                // valid numbers, is skipped too.
                if (!(share.x >= 0.0f && share.y >= 0.0f && share.x + share.y <= 1.0f)) continue;
                const Vector2 uv =
                    corner(0).uv + glm::mat2(corner(1).uv - corner(0).uv, corner(2).uv - corner(0).uv) * share;
                const Texture* texture = batch.state.texture.Get();
                const int texel = texture ? texture->At(uv.x * texture->Width(), uv.y * texture->Height()).a : 255;
                // Batches without a texture count as solid. The first corner's alpha stands for
                // the whole triangle.
                coverage += texel * corner(0).color.a / 255;
            }
        }
        return coverage;
    }
};

TEST_F(Drawing, BoxesAreRoundedFilledAndClipped) {
    Show(R"([{name: Frame, components: {RectTransform: {anchor: BottomLeft, size: 100}, Clip: {}},
              children: [{name: Box, components: {RectTransform: {}, Image: {radius: 20}}}]}])");
    // Clockwise from the upper right: upper right, lower right, lower left, upper left.
    const auto quarters = [] {
        return std::vector{CoverageAt(70, 70), CoverageAt(70, 30), CoverageAt(30, 30), CoverageAt(30, 70)};
    };
    EXPECT_EQ(CoverageAt(2, 2), 0);
    EXPECT_EQ(CoverageAt(99, 50), 255);
    EXPECT_EQ(CoverageAt(100, 50), 0);

    Image& box = Get<Image>("Box");
    box.fill = 0.5f;
    // The default direction fills from the left. Down fills from the top, and the two round ones
    // start at the top, so at 0.75 the quarter they would reach last is empty.
    EXPECT_THAT(quarters(), testing::ElementsAre(0, 0, 255, 255));
    box.fillTo = FillDirection::Down;
    EXPECT_THAT(quarters(), testing::ElementsAre(255, 0, 0, 255));
    box.fill = 0.75f;
    box.fillTo = FillDirection::Clockwise;
    EXPECT_THAT(quarters(), testing::ElementsAre(255, 255, 255, 0));
    box.fillTo = FillDirection::CounterClockwise;
    EXPECT_THAT(quarters(), testing::ElementsAre(0, 255, 255, 255));

    box.fill = 1.0f;
    // The box now spans 50 to 150, but the frame around it ends at 100.
    Get<RectTransform>("Box").position.x = 50.0f;
    EXPECT_EQ(CoverageAt(99, 50), 255);
    EXPECT_EQ(CoverageAt(101, 50), 0);
}

TEST_F(Drawing, WrappedTextAndCaptionsStayInTheirRoom) {
    for (const char* look : {"wrap: true", "split: 0.5"}) {
        Destroy(root);
        Show(Replace(R"([{name: Label, components: {RectTransform: {anchor: Center, size: [200, 0]},
                                       Text: {text: Words that run on over the first and second line, LOOK}}}])",
                     "LOOK", look));
        Rect room = RectOf("Label");
        // With a split of 0.5 the caption has only the left half, 100 of the 200.
        if (Get<Text>("Label").split > 0.0f) room.width /= 2.0f;
        ui::FillDrawLists();
        // Without any vertices the loop below would pass without checking anything.
        ASSERT_FALSE(DrawList::OnScreen().Vertices().empty());
        for (const DrawVertex& vertex : DrawList::OnScreen().Vertices()) {
            // Negative insets widen the room by one on each side as a tolerance.
            ASSERT_TRUE((Insets{-1, -1, -1, -1}.Shrink(room).Contains(vertex.position))) << look;
        }
    }
}

TEST_F(Drawing, TheWholePanelTakesAFewDraws) {
    OpenPanel();
    ui::FillDrawLists();
    EXPECT_THAT(DrawList::OnScreen().Batches().size(), testing::AllOf(testing::Gt(0), testing::Le(8)));
}

TEST_F(Drawing, UnchangedGraphicsSurviveTheAtlasStartingAfresh) {
    Show("[{components: {RectTransform: {anchor: BottomLeft, size: 48}, Image: {icon: circle}}}]");
    ASSERT_EQ(CoverageAt(24, 24), 255);
    ui::Atlas& atlas = SystemOf<ui::Atlas>();
    // Each new radius takes more room, until the atlas is full and starts over. The icon has not
    // changed since, yet it has to be drawn correctly from the new atlas.
    for (int size = 100; atlas.Generation() == 0; ++size) atlas.BoxCorner({.radius = size});
    EXPECT_EQ(CoverageAt(24, 24), 255);
}

TEST_F(Drawing, AWorldCanvasLiesAtItsObjectAndTakesNoPointer) {
    Spawn(R"({position: [5, 2, 0], rotation: [0, 90, 0], scale: 0.01,
              components: {Canvas: {world: true}, RectTransform: {size: [200, 100]}, Image: {}}})");
    ui::FillDrawLists();
    // Starts inside out, so that the first vertex sets both ends.
    Bounds bounds{Vector3(Infinity), Vector3(-Infinity)};
    for (const DrawVertex& vertex : DrawList::InWorld().Vertices()) bounds.Include(vertex.position);
    EXPECT_LT(Distance(bounds.Center(), {5, 2, 0}), 0.001f);
    // 200 by 100 at a scale of 0.01 is 2 by 1, and the turn about y lays the width along z.
    EXPECT_LT(Distance(bounds.Size(), {0, 1, 2}), 0.001f);
    EXPECT_TRUE(DrawList::OnScreen().Vertices().empty());
    EXPECT_FALSE(Ui::Raycast({10.0f, 10.0f}));
}

TEST_F(Drawing, TheImmediateGuiCountsFromTheTopAndLastsOneFrame) {
    Gui::DrawTexture({10, 10, 40, 40}, Sprite::FromIcon("circle"));
    Gui::Label({100, 100, 80, 20}, "<b>Alpha</b>");
    // The texture's middle is 30 below the top, which is 690 from the bottom of a screen 720 high.
    EXPECT_EQ(CoverageAt(30, 690), 255);
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Alpha"));
    Step();
    // What is not drawn again in the next frame is gone.
    EXPECT_EQ(CoverageAt(30, 690), 0);
}

}  // namespace
