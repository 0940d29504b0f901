/*
 * Checks where UI objects end up on screen, in pixels with y counted upwards. A test builds a
 * small tree from YAML or opens the widget panel, reads rectangles, texts or scroll positions,
 * then often changes a component and reads again. The expected numbers rest on a screen of 1280 by
 * 720.
 */
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;

// The four differences count as one distance, so small errors in several of them can together pass
// the 0.05.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << Format("is [{0}, {1}, {2}, {3}]", arg.x, arg.y, arg.width, arg.height);
    return glm::length(Vector4(arg.Min(), arg.Size()) - Vector4(x, y, width, height)) < 0.05f;
}

class Layout : public UiTest {};

TEST_F(Layout, AnchorsPlaceARectangle) {
    // Corner's x is 1280 - 20 - 100 = 1160. Bar loses its margin of 10 on both sides, hence 1260,
    // and its y is 720 - 50 - 5 = 665. Plain doubles to 200 about the centre (640, 360), and
    // Inside, given no size, fills it.
    Show(R"([{name: Corner, components: {RectTransform: {anchor: BottomRight, margin: 20, size: [100, 40]}}},
             {name: Bar, components: {RectTransform: {anchor: FillTop, margin: [10, 0], size: [0, 50], position: [0, -5]}}},
             {name: Plain, scale: 2, components: {RectTransform: {size: 100}}, children: [{name: Inside}]}])");
    EXPECT_THAT(RectOf("Corner"), IsRect(1160, 20, 100, 40));
    EXPECT_THAT(RectOf("Bar"), IsRect(10, 665, 1260, 50));
    EXPECT_THAT(RectOf("Inside"), IsRect(540, 260, 200, 200));

    Get<RectTransform>("Plain").size = Vector2(0.0f);
    EXPECT_THAT(RectOf("Plain"), IsRect(640, 360, 0, 0));
    // The point given is where the bottom right corner goes, so x becomes 300 - 100 = 200.
    Get<RectTransform>("Corner").SetScreenPosition({300.0f, 200.0f});
    EXPECT_THAT(RectOf("Corner"), IsRect(200, 200, 100, 40));
}

TEST_F(Layout, RowsColumnsAndGridsShareTheirRoomAndFitTheirChildren) {
    Show(
        R"([{name: Column, components: {RectTransform: {anchor: BottomLeft, size: [320, 0]}, Column: {padding: 10, spacing: 5}},
              children: [
                {components: {Row: {spacing: 10}}, children: [
                  {name: Fixed, components: {RectTransform: {size: [40, 30]}}},
                  {name: One, components: {RectTransform: {grow: 1}}},
                  {name: Two, components: {RectTransform: {grow: 2}}}]},
                {name: Grid, components: {Grid: {cell: [120, 20]}}, children: [{}, {name: Second}, {name: Third}]}]}])");
    // The column's height follows from its children: 10 + 30 + 5 + 2 * 20 + 10 = 95. Of the inner
    // width of 300 the row has 300 - 40 - 2 * 10 = 240 to share, 80 for One and 160 for Two. The
    // grid fits two cells of 120 and widens them to 150.
    EXPECT_THAT(RectOf("Column"), IsRect(0, 0, 320, 95));
    EXPECT_THAT(RectOf("One"), IsRect(60, 55, 80, 30));
    EXPECT_THAT(RectOf("Two"), IsRect(150, 55, 160, 30));
    EXPECT_THAT(RectOf("Second"), IsRect(160, 30, 150, 20));

    // Third moves into the freed cell, which saves a grid row: 95 - 20 = 75.
    root->FindDescendant("Second")->SetActive(false);
    EXPECT_THAT(RectOf("Third"), IsRect(160, 10, 150, 20));
    EXPECT_EQ(RectOf("Column").height, 75.0f);
}

TEST_F(Layout, AChatStaysAtItsEndUnlessThePlayerHasScrolledBack) {
    Show(R"([{name: Chat, use: widgets/scroll_view, with: {size: [200, 60], followEnd: true,
              items: [{name: Log, use: widgets/label, with: {wrap: true}}]}}])");
    const auto talk = [&] {
        Get<Text>("Log").text += "many words that will surely need more than three lines of this chat ";
    };
    talk();
    talk();
    EXPECT_FLOAT_EQ(Get<ScrollView>("Chat").Position(), 1.0f);
    // Position 0 is the start and 1 the end; away from the end, new text must not move the view.
    Get<ScrollView>("Chat").SetPosition(0.0f);
    talk();
    EXPECT_EQ(Get<ScrollView>("Chat").Position(), 0.0f);
}

TEST_F(Layout, ThePanelKeepsItsShapeAndStaysUsableAtEverySize) {
    OpenPanel();
    const Rect reference = RectOf("Controls");
    // The smaller ratio to 1280 by 720 wins: min(1.875, 1.5) = 1.5, then min(0.8, 1.07) = 0.8.
    for (const auto& [width, height, scale] : {std::tuple(2400, 1080, 1.5f), {1024, 768, 0.8f}}) {
        InputQueue::Resize(width, height);
        Step();
        const Vector2 size = reference.Size() * scale;
        EXPECT_THAT(RectOf("Controls"), IsRect(24 * scale, height - 24 * scale - size.y, size.x, size.y));
        EXPECT_NEAR(RectOf("Rooms").Max().x, width - 24 * scale, 0.05f);
        const bool wasOn = Get<Toggle>("Switch").isOn;
        Click("Switch");
        EXPECT_NE(Get<Toggle>("Switch").isOn, wasOn);
    }
}

TEST_F(Layout, HiddenAndFadedThingsAreNeitherReadNorHit) {
    Show(R"([{name: Back, use: widgets/button, with: {text: Back}},
             {name: Cover, components: {Canvas: {}, CanvasGroup: {}, Image: {}, Text: <b>Cover</b>}}])");
    const auto expectCovered = [](bool covered) {
        EXPECT_EQ(FindWidgetByName("Back").problem.empty(), !covered);
        EXPECT_EQ(VisibleTexts().back(), covered ? "Cover" : "BACK");
    };
    expectCovered(true);
    Get<CanvasGroup>("Cover").alpha = 0.0f;
    expectCovered(false);
    Get<CanvasGroup>("Cover").alpha = 1.0f;
    // A lower order puts the cover behind the button, whose text is then the last one read.
    Get<Canvas>("Cover").order = -1;
    expectCovered(false);
    Get<Canvas>("Cover").order = 1;
    Get<Canvas>("Cover").SetEnabled(false);
    expectCovered(false);
}

}  // namespace
