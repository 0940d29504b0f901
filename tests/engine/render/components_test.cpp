/*
 * Checks the parts of rendering that work without a window: camera conversions and choice,
 * particle timing, paints, and PNG encoding. Components are spawned from YAML and asked directly,
 * while the effect's timing is followed by letting the world run. The texture test needs no world
 * at all.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using RenderComponents = support::WorldTest;

TEST_F(RenderComponents, ACameraConvertsBetweenWorldAndScreenWithoutAWindow) {
    const auto camera = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}")
                            ->GetComponent<Camera>();
    // It looks along +x, so -z is to its right.
    const Vector3 point{11, 7, -7};
    // The point is 10 ahead, 10 to the right and 5 up. At 90 degrees the view reaches 10 up at
    // that depth, so y is 360 + 360 / 2 = 540 and x is 640 + 360 = 1000 on a screen of 1280 by
    // 720. The third number is the depth.
    EXPECT_LT(Distance(camera->WorldToScreenPoint(point), {1000, 540, 10}), 0.01f);
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({-5, 2, 3}).z, 0);
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), point), 0.001f);
        const Ray ray = camera->ScreenPointToRay(Vector2(screen));
        // The ray gets no depth, so the test walks along it as far as the point is from its
        // origin.
        EXPECT_LT(Distance(ray.PointAt(Distance(ray.origin, point)), point), 0.001f);
    }
    EXPECT_FALSE(Graphics::SaveScreenshot(dataFolder.Path() / "none.png"));
}

TEST_F(RenderComponents, TheDeepestCameraWithABackgroundFillsTheScreen) {
    const auto player = Spawn("{tag: MainCamera, components: {Camera: {}}}");
    const auto killCamera = Spawn("components: {Camera: {depth: 2}}");
    Spawn("components: {Camera: {depth: 5, background: None}}");
    Spawn("components: {Camera: {depth: 9, targetTexture: {size: [8, 8]}}}");
    EXPECT_EQ(Camera::Main(), player->GetComponent<Camera>());
    // The cameras at depths 5 and 9 do not count: one has no background, the other draws into a
    // texture. Main goes by the tag and so differs.
    EXPECT_EQ(Camera::OnScreen(), killCamera->GetComponent<Camera>());
    Destroy(killCamera);
    Step();
    EXPECT_EQ(Camera::OnScreen(), player->GetComponent<Camera>());
    player->SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderComponents, AnEffectKeepsItsTimingWithoutAWindow) {
    const auto effect = Spawn(R"(
components: {ParticleSystem: {burst: 5, lifetime: 0.2, playOnEnable: false, destroyWhenDone: true}}
children: [{components: {ParticleSystem: {rate: 10, duration: 1, lifetime: 1, playOnEnable: false}}}])");
    Wait(1);
    const auto particles = effect->GetComponent<ParticleSystem>();
    particles->Play();
    Wait(0.1);
    EXPECT_TRUE(particles->IsPlaying());
    // Without a window no particles are counted, yet the effect's clock runs.
    EXPECT_EQ(particles->ParticleCount(), 0);
    // The child emits for 1 s and its last particle lives 1 s more, so the whole is done 2 s after
    // Play. The checks fall at 1.7 s and 2.2 s, though the parent's own burst ends at 0.2 s.
    Wait(1.6);
    EXPECT_TRUE(effect) << "the child's particles still live";
    Wait(0.5);
    EXPECT_FALSE(effect);
}

TEST_F(RenderComponents, NewPaintsReplaceTheRenderersOwnAndWriteOutAsTheyRead) {
    const auto renderer =
        Spawn("components: {MeshRenderer: {paints: {uniform: red, glove: blue}}}")->GetComponent<MeshRenderer>();
    renderer->SetPaints({{"uniform", Paint{.color = Colors::White, .gloss = 0.5f}}});
    const Paints paints = renderer->EffectivePaints();
    ASSERT_EQ(paints.size(), 1u) << "the glove shows the model's colour again";
    EXPECT_EQ(paints.at("uniform"), (Paint{.color = Colors::White, .gloss = 0.5f}));
    EXPECT_EQ(Paint::FromNode(paints.at("uniform").ToNode()), paints.at("uniform"));
}

TEST(Texture, SurvivesPngAndRefusesAnythingElse) {
    // The alpha of 4 is nearly clear. Multiplying the colours by it on the way would round them to
    // 0, and the comparison would fail.
    Texture texture(3, 2, {1, 2, 3, 4});
    texture.Edit()[2] = {200, 100, 50, 255};
    const std::string png = texture.EncodePng();
    const AssetRef<Texture> decoded = Texture::Decode(png);
    EXPECT_EQ(decoded->Size(), Vector2(3, 2));
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), texture.Pixels()));

    std::string huge = png;
    constexpr int kWidthOffset = 16;
    // A PNG holds its width as four bytes, highest first, from offset 16. Setting the second byte
    // turns 3 into 65,539, while the pixel data stays as small as before.
    huge[kWidthOffset + 1] = 1;
    for (const std::string& bytes : {std::string(), std::string("P6 1 1 255 abc"), png.substr(0, 45), huge}) {
        EXPECT_FALSE(Texture::Decode(bytes));
    }
}

}  // namespace
}  // namespace engine
