/*
 * Opens the widget panel in a real window and checks the drawn pixels against the theme. One row
 * of pixels through the middle of a button is enough to judge both its fill and its caption.
 */
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using namespace engine;

class WindowPanel : public UiTest {
protected:
    WindowPanel() : UiTest([](RunOptions& options) { options.window = true; }) {}
};

TEST_F(WindowPanel, ShowsTheThemesColoursAndSharpText) {
    OpenPanel();
    Step(2);
    if (const char* folder = std::getenv("KORVANE_SHOTS")) {
        Graphics::SaveScreenshot(std::filesystem::path(folder) / "widget_panel.png");
    }
    const AssetRef<Texture> screen = Graphics::Capture();
    const Rect button = RectOf("Play");
    const auto countAcrossButton = [&](const char* themeColor) {
        const Pixel wanted = Pixel::From(Read<Color>(*Constant(themeColor)));
        int count = 0;
        for (int x = button.x; x < button.Max().x; ++x) {
            // The image counts its rows from the top and the rectangle from the bottom, hence the
            // subtraction.
            const Pixel seen = screen->At(x, screen->Height() - button.Center().y);
            count += Distance(Vector3(seen.r, seen.g, seen.b), Vector3(wanted.r, wanted.g, wanted.b)) < 6.0f;
        }
        return count;
    };
    // The fill must cover more than half of the row; blurred strokes would miss the caption's
    // exact colour.
    EXPECT_GT(countAcrossButton("theme.accent"), button.width / 2.0f);
    EXPECT_GT(countAcrossButton("theme.onAccent"), 8) << "the strokes of the caption reach their full colour";
}

}  // namespace
