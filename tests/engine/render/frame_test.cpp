/*
 * Draws real frames in a small window and checks their pixels or triangle counts. A test spawns a
 * scene, calls Shoot to capture it, then reads colours by screen position or by the world point
 * that shows there. Reading needs a captured frame, and At also needs the main camera where it was
 * during the shot. Colours are compared with some tolerance, except where two frames must match
 * exactly. Shadows, coarse models, layers, the interface, pictures, particles and trails each get
 * a scene in which a wrong result changes a chosen pixel or count.
 */
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame/scene_drawer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

constexpr int kWidth = 640, kHeight = 360;

MATCHER_P(IsAbout, color, "") {
    const Pixel wanted = Pixel::From(color);
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    // The channel that is furthest off decides, alpha included, and it may differ by 6 of 255.
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 6;
}

int Brightness(const Pixel& pixel) {
    return (pixel.r + pixel.g + pixel.b) / 3;
}

class WindowFrame : public support::WorldTest {
protected:
    WindowFrame()
        : WorldTest([](RunOptions& options) {
              options.window = true;
              options.width = kWidth;
              options.height = kHeight;
          }) {
        SetShouldDraw(false);
        Graphics::Settings() = Graphics::Preset(0);
    }

    void Shoot() { frame = Graphics::Capture(); }
    // Here y counts up from the bottom, as in the camera's screen points, while the texture's rows
    // count down from the top: y 0 is row 359.
    Pixel OnScreen(int x, int y) const { return frame->At(x, kHeight - 1 - y); }
    Pixel At(const Vector3& world) const {
        // The conversion cuts the fractions off, which gives the pixel that holds the point. The
        // point has to lie on the screen.
        const glm::ivec3 screen = Camera::Main()->WorldToScreenPoint(world);
        return OnScreen(screen.x, screen.y);
    }
    Ref<Object> SpawnCamera(const std::string& fields = "background: Solid") {
        return Spawn("{tag: MainCamera, components: {Camera: {" + fields + "}}}");
    }

    AssetRef<Texture> frame;
};

TEST_F(WindowFrame, ShowsALitShadowedYardUnderASkyAtEveryQuality) {
    // The light falls at 45 degrees towards +x, so a box 2 high throws a shadow 2 long on that
    // side. The red box ends at x -4 and shades the ground to -2, the green one ends at 3 and
    // shades it to 5.
    Spawn("{rotation: [45, 90, 0], components: {Light: {kind: Directional}, Environment: {clouds: 0}}}");
    SpawnCamera("")->SetPose({0, 4, -10}, Euler(10, 0, 0));
    Spawn(R"(components: {MeshRenderer: {static: true, model: {shapes: [
        {box: [200, 1, 200], at: [0, -0.5, 0], color: '#808080'}, {box: 2, at: [-5, 1, 0], color: '#c00000'}]}}})");
    const auto mover = Spawn(R"({position: [2, 0, 0], children: [{name: Bone, position: [0, 1, 0]}],
        components: {SkinnedMeshRenderer: {model: {shapes: [{box: 2, bevel: 0.1, color: '#00c000', bone: Bone}]}}}})");

    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        Graphics::Settings() = Graphics::Preset(level);
        // Upscaling is tried at level 1 and switched off at the others.
        Graphics::Settings().upscaling = level == 1 ? 2 : 0;
        Shoot();
        const Pixel sky = OnScreen(kWidth / 2, kHeight - 5), red = At({-5, 1, -1}), green = At({2, 1, -1});
        EXPECT_GT(sky.b, sky.r + 50);
        EXPECT_GT(red.r, red.g + 70);
        EXPECT_GT(green.g, green.r + 70);
        const int sunlit = Brightness(At({0, 0, -3}));
        EXPECT_NEAR(sunlit, 135, 25);
        // This row lies in front of both shadows, so the ground should be even. Ground that
        // wrongly shades itself would show as spots that differ by more than 6.
        for (float x = -4; x < 4; x += 0.37f)
            ASSERT_NEAR(Brightness(At({x, 0, -3.5f})), sunlit, 6) << "speckled ground";
        EXPECT_LT(Brightness(At({-2.7f, 0, 0})), sunlit - 30) << "the static shadow";
        EXPECT_LT(Brightness(At({4.3f, 0, 0})), sunlit - 30) << "the moving shadow";
    }

    // The bone moves and its object stays, so the shadow has to follow the skinned shape and not
    // the object's position.
    mover->Child(0).SetLocalPosition({0, 1, 8});
    Shoot();
    EXPECT_GT(Brightness(At({4.3f, 0, 0})), 110) << "the shadow went with the bone";
    Graphics::Settings().shadows = ShadowType::None;
    Shoot();
    // The static box's shadow must go too once shadows are turned off.
    EXPECT_GT(Brightness(At({-2.7f, 0, 0})), 110);
}

TEST_F(WindowFrame, FarAndShadowCastingModelsAreDrawnCoarseAndWhatAWeaponCameraShowsFull) {
    AddContent("models/drum.yaml",
               "{type: Model, shapes: [{cylinder: [0.5, 1], bevel: 0.05}, {box: 0.6, bevel: 0.1, at: [1, 0, 0]}]}");
    const auto count = [](const std::vector<Model::Piece>& pieces) {
        int triangles = 0;
        for (const Model::Piece& piece : pieces) triangles += static_cast<int>(piece.indices.size() / 3);
        return triangles;
    };
    const AssetRef<Model> drum = LoadAsset<Model>("drum");
    const int full = count(drum->Pieces()), coarse = count(drum->CoarsePieces());
    // With equal counts the comparisons below would hold whatever was drawn.
    ASSERT_LT(coarse, full);

    // The two cameras share no layer, so the thing is drawn by one of them, depending on the layer
    // it is given.
    SpawnCamera("background: Solid, cullingMask: {except: [Weapons]}");
    Spawn("components: {Camera: {depth: 1, background: None, cullingMask: [Weapons]}}");
    const auto sun = Spawn("{rotation: [50, 30, 0], components: {Light: {kind: Directional}}}");
    const auto thing = Spawn("components: {MeshRenderer: drum}");
    const auto triangles = [&](float distance, bool sunny, const std::string& layer) {
        thing->SetPosition({0, 0, distance});
        thing->SetLayer(Layers::Find(layer));
        sun->SetActive(sunny);
        Shoot();
        return Graphics::LastFrame().triangles;
    };
    constexpr float kNear = 3, kFar = 25;
    // Taking the difference of two frames cancels whatever else they draw, leaving what changed
    // for the drum.
    EXPECT_EQ(triangles(kNear, false, "Default") - triangles(kFar, false, "Default"), full - coarse);
    // The near drum itself is drawn in full in both frames, so the sun adds the coarse triangles
    // of the shadow pass.
    EXPECT_EQ(triangles(kNear, true, "Default") - triangles(kNear, false, "Default"), coarse) << "its shadow";
    // At the same far distance, the weapon camera still draws the full model.
    EXPECT_EQ(triangles(kFar, false, "Weapons") - triangles(kFar, false, "Default"), full - coarse);

    // What stands still is merged into the world, and its far parts are drawn coarse all the same.
    thing->SetActive(false);
    const auto still = [&](float distance) {
        const auto drum = Spawn(fmt::format(
            "{{position: [0, 0, {}], components: {{MeshRenderer: {{model: drum, static: true}}}}}}", distance));
        Shoot();  // which warms the programs up for the new world
        Shoot();
        // The count of the last frame is still there to be read, and the next call must not find
        // two drums.
        drum->SetActive(false);
        return Graphics::LastFrame().triangles;
    };
    EXPECT_EQ(still(kNear) - still(kFar), full - coarse);
}

TEST_F(WindowFrame, TheFramesThatWarmUpANewStageLookAsTheOnesAfter) {
    Spawn("{rotation: [45, 90, 0], components: {Light: {kind: Directional}, Environment: {clouds: 0}}}");
    SpawnCamera("")->SetPose({0, 4, -10}, Euler(10, 0, 0));
    Spawn(R"(components: {MeshRenderer: {static: true, model: {shapes: [
        {box: [40, 1, 40], at: [0, -0.5, 0], color: '#808080'}, {box: 2, at: [-2, 1, 0], color: '#c00000'}]}}})");
    // Being half clear, the rectangle would look different if a frame blended it twice.
    DrawList::OnScreen().AddRect({}, {20, 20, 50, 50}, Colors::White.WithAlpha(0.5f));
    std::vector<AssetRef<Texture>> frames;
    // This takes one frame more than the warm-up lasts. That last one stays in `frame` and is what
    // the earlier ones are compared with, pixel for pixel.
    for (int i = 0; i <= SceneDrawer::kWarmUpFrames; ++i) {
        Shoot();
        frames.push_back(frame);
    }
    for (int i = 0; i < SceneDrawer::kWarmUpFrames; ++i)
        EXPECT_TRUE(std::ranges::equal(frames[i]->Pixels(), frame->Pixels())) << "frame " << i;
}

TEST_F(WindowFrame, CamerasDrawTheirLayersOverEachOtherAndIntoTextures) {
    // The lens is shared by name: the third camera draws into it, and the quad's material shows
    // it.
    AddContent("textures/lens.yaml", "{type: Texture, size: [32, 32]}");
    SpawnCamera("background: Solid, cullingMask: [Default]");
    Spawn("components: {Camera: {depth: 1, background: None, cullingMask: [Weapons]}}");
    Spawn(
        "components: {Camera: {background: Solid, backgroundColor: '#0000ff', cullingMask: [Weapons], targetTexture: "
        "lens}}");
    Spawn(R"({position: [0, 0, 2], components: {MeshRenderer: {model: {shapes: [{quad: [2, 2]}]},
        material: {unlit: true, texture: lens}}}})");
    const auto weapon = Spawn(R"({layer: Weapons, position: [0, 3, 8],
        components: {MeshRenderer: {model: {shapes: [{quad: [1, 1], color: steel, glow: 1}]}}}})");
    // The scene has no light, so the colour shows through the piece's glow.
    weapon->GetComponent<MeshRenderer>()->SetPaint("steel", Colors::Red);
    Shoot();
    // The line of sight to the weapon crosses the lens at height 3 * 2 / 8 = 0.75, inside its half
    // height of 1. The weapon is seen there because its camera draws later.
    EXPECT_THAT(At({0, 3, 8}), IsAbout(Colors::Red)) << "over the nearer lens";
    // Within the lens the weapon stands at 3 / (8 * tan 30°), about 0.65 above the middle with a
    // 60 degree view. Were the texture upside down, the red would be at -0.65, where blue is
    // expected next.
    EXPECT_THAT(At({0, 0.65f, 2}), IsAbout(Colors::Red)) << "upright in the lens";
    EXPECT_THAT(At({0, -0.65f, 2}), IsAbout(Colors::Blue));
    EXPECT_THAT(OnScreen(5, 5), IsAbout(Colors::Black));
}

TEST_F(WindowFrame, TheInterfaceIsBlendedClippedUprightAndNeverScaled) {
    SpawnCamera("background: Solid, backgroundColor: '#0000ff'");
    // The world is drawn at a quarter of the size. The interface must still have an edge exactly
    // between x 100 and 101.
    Graphics::Settings().renderScale = 0.25f;
    const AssetRef<Texture> texture = MakeAsset<Texture>(1, 2, Pixel::From(Colors::Green));
    // Without smoothing the two rows meet in a hard line, so both colours can be read unmixed.
    texture->smooth = false;
    DrawList& list = DrawList::OnScreen();
    list.AddRect({texture}, {101, 100, 50, 50}, Colors::White);
    list.AddRect({.clip = Rect{200, 100, 20, 20}}, {200, 100, 50, 50}, Colors::Red.WithAlpha(0.5f));
    Shoot();
    // The edit comes after the texture has been drawn once, so the second shot shows whether the
    // change gets through. Row 0 is the upper one and is read at y 140. The list is not filled
    // again between the shots.
    texture->Edit()[0] = Pixel::From(Colors::Red);
    Shoot();
    EXPECT_THAT(OnScreen(100, 140), IsAbout(Colors::Blue));
    EXPECT_THAT(OnScreen(101, 140), IsAbout(Colors::Red));
    EXPECT_THAT(OnScreen(101, 110), IsAbout(Colors::Green));
    // Half red over blue gives half of each. The clip ends at y 120, so the pixel at 130 keeps the
    // background although the rectangle reaches 150.
    EXPECT_THAT(OnScreen(210, 110), IsAbout(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(OnScreen(210, 130), IsAbout(Colors::Blue));
}

TEST_F(WindowFrame, APictureFitsItsSubjectOnASeeThroughBackground) {
    AddContent("textures/icon.yaml", "{type: Texture, size: [64, 32], picture: {template: ramp, silhouette: true}}");
    // Seen from the side the wedge is 40 by 20, the same proportions as the picture's 64 by 32.
    // Its position far from the origin must not matter to the framing.
    AddContent(
        "templates/ramp.yaml",
        "{position: [9, 9, 9], components: {MeshRenderer: {model: {shapes: [{wedge: [1, 20, 40], color: red}]}}}}");
    const AssetRef<Texture> icon = Graphics::Capture(LoadAsset<Texture>("icon"));
    // The ramp rises to the right.
    EXPECT_THAT(icon->At(57, 6), IsAbout(Colors::White));
    EXPECT_THAT(icon->At(12, 28), IsAbout(Colors::White));
    EXPECT_THAT(icon->At(12, 6), IsAbout(Colors::Clear));
}

TEST_F(WindowFrame, ParticlesAndTrailsShowWhileTheyLive) {
    SpawnCamera();
    Spawn(R"({position: [0, 0, 5], components: {ParticleSystem:
        {burst: 1, lifetime: 0.5, speed: 0, size: 1, shape: Disc, color: '#00ff00', additive: 1}}})");
    const auto tracer = Spawn(
        "{position: [-2, 2, 5], components: {TrailRenderer: {time: 0.3, width: 0.3, shape: Square, color: "
        "'#ff0000'}}}");
    Step();
    // The steps before and after this move let the trail record both ends. The point checked at x
    // 0 lies midway, where the tracer itself never stood.
    tracer->SetPosition({2, 2, 5});
    Step();
    Shoot();
    EXPECT_THAT(At({0, 0, 5}), IsAbout(Colors::Green));
    EXPECT_THAT(At({0, 2, 5}), IsAbout(Colors::Red));
    // This outlasts both the particle's 0.5 s and the trail's 0.3 s.
    Wait(0.6);
    Shoot();
    EXPECT_THAT(At({0, 0, 5}), IsAbout(Colors::Black));
    EXPECT_THAT(At({0, 2, 5}), IsAbout(Colors::Black));
}

}  // namespace
}  // namespace engine
