/*
 * Plays one scene from start to end: a capsule is pushed up a ramp and along a wall, while a
 * figure walks to a goal, looks at the sparks and falls as a ragdoll. Play holds that script and
 * its checks, and calls back at three moments. The run without a window ignores those calls, while
 * the one with a window takes pictures and compares pixels.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "tests/engine/physics/physics_test.h"

namespace engine {
namespace {

/// Walks in step with its agent and looks at the sparks.
class Figure : public Component {
    void OnFrame() override {
        // The agent sits on a parent of the animated object; its real speed drives the animation,
        // so the legs stop when it does.
        GetComponent<Animator>()->SetFloat("Speed", Length(GetComponentInParent<NavMeshAgent>()->Velocity()));
    }
    void OnAnimatorIK(int) override {
        GetComponent<Animator>()->SetLookAtWeight(1, 0.3f);
        GetComponent<Animator>()->SetLookAtPosition(FindObject("Sparks")->Position());
    }
};

class Pusher : public Component {
public:
    Vector3 velocity;

private:
    // The velocity is per second, so it is scaled to the length of a step. The downward part given
    // by Play keeps the capsule on the slopes.
    void OnPhysicsStep() override { GetComponent<CharacterController>()->Move(velocity * Time::Delta()); }
};

class Yard : public support::WorldTest {
protected:
    using WorldTest::WorldTest;

    /// Plays the scene through, and calls `look` at the moments worth seeing.
    void Play(const std::function<void(const std::string& moment)>& look) {
        Open("TestYard");
        const auto animator = FindObject("Figure")->GetComponentInChildren<Animator>();
        const auto agent = FindFirst<NavMeshAgent>();
        // Figure looks for the Animator on its own object, so it has to be added there and not to
        // the agent.
        animator->Self().AddComponent<Figure>();
        Pusher& capsule = FindObject("Capsule")->AddComponent<Pusher>();
        const Vector3 goal(-2, 0, -2);
        agent->SetDestination(goal);

        capsule.velocity = {0, -5, 3};
        Wait(3.2);
        EXPECT_THAT(capsule.Self().Position(), IsNear(Vector3(4, 3.02f, 5.6f), 0.1f)) << "up the ramp and the steps";
        look("walking");
        // In 2 seconds x gains the full 2 * 2 = 4, from 4 to 8. The wall stops z near 6.28, where
        // a free path would have added 6.
        capsule.velocity = {2, -5, 3};
        Wait(2);
        EXPECT_THAT(capsule.Self().Position(), IsNear(Vector3(8, 3.02f, 6.28f), 0.1f)) << "along the wall";
        capsule.velocity = {};

        ASSERT_TRUE(WaitUntil([&] { return !agent->HasPath(); }));
        Wait(0.5);
        EXPECT_THAT(agent->Self().Position(), IsNear(goal, 0.15f));
        const Ref<Object> head = animator->Bone(HumanBone::Head);
        // Turns the body so that the head has to find the sparks from a new direction; the step
        // lets the look-at take effect.
        agent->Self().SetEulerAngles({0, 130, 0});
        Step();
        EXPECT_LT(Angle(head->Forward(), FindObject("Sparks")->Position() - head->Position()), 5);
        look("arrived");

        // The animator has to stop first, or it would go on posing the bones that physics is to
        // move.
        animator->SetEnabled(false);
        for (const auto& bone : animator->GetComponentsInChildren<Rigidbody>()) bone->SetKinematic(false);
        Wait(3);
        // Allows heights from 0 to 0.4, so the head must lie near the ground without having sunk
        // through it.
        EXPECT_NEAR(head->Position().y, 0.2f, 0.2f);
        look("fallen");
    }
};

TEST_F(Yard, PlaysWithoutAWindow) {
    Play([](const std::string&) {});
}

class WindowYard : public Yard {
protected:
    WindowYard() : Yard([](RunOptions& options) { options.window = true; }) {}

    /// The screen as it is now. With KORVANE_SHOTS set it is also saved in that folder.
    AssetRef<Texture> Look(const std::string& name) {
        // Draws for these three steps only, so the long waits in Play don't spend time on
        // rendering.
        SetShouldDraw(true);
        Step(3);
        SetShouldDraw(false);
        if (const char* folder = std::getenv("KORVANE_SHOTS")) {
            Graphics::SaveScreenshot(std::filesystem::path(folder) / ("yard_" + name + ".png"));
        }
        return Graphics::Capture();
    }

    static Pixel PixelAt(const Texture& screen, const Vector3& point) {
        const Vector3 place = FindFirst<Camera>()->WorldToScreenPoint(point);
        // Screen points count y from the bottom, image rows from the top.
        return screen.At(RoundToInt(place.x), screen.Height() - RoundToInt(place.y));
    }
};

TEST_F(WindowYard, ShowsALitYardUnderASkyWithWhatMovesInIt) {
    SetShouldDraw(false);
    Play([this](const std::string& moment) {
        SCOPED_TRACE(moment);
        // Includes inactive objects, so the panel is found even while it is hidden.
        const Ref<Object> panel = FindFirst<Canvas>(Inactive::Include)->Self();
        // The panel would cover parts of the yard, so it is hidden for the first picture.
        panel->SetActive(false);
        const AssetRef<Texture> screen = Look(moment);
        ASSERT_TRUE(screen);
        const Pixel sky = screen->At(screen->Width() / 2, 4);
        const Pixel capsule = PixelAt(*screen, FindObject("Capsule")->Position());
        // Open ground near the camera, and ground in the shadow of the high platform, clear of the figure's path.
        const Pixel sunny = PixelAt(*screen, {0, 0, -3}), shaded = PixelAt(*screen, {2.4f, 0, 6});
        EXPECT_GT(sky.b, std::max<int>(sky.r, 150));
        EXPECT_GT(capsule.r, capsule.b + 50);
        // The shadow must be clearly darker than sunlit ground, yet not black, since light from
        // the sky still reaches it.
        EXPECT_GT(sunny.g, shaded.g + 25);
        EXPECT_GT(shaded.g, 30);
        EXPECT_GT(FindFirst<ParticleSystem>()->ParticleCount(), 10);

        panel->SetActive(true);
        // The same pixel is compared with and without the panel, which proves that the UI is drawn
        // over the scene.
        EXPECT_NE(Look(moment + "_panel")->At(40, 40), screen->At(40, 40));
    });
}

}  // namespace
}  // namespace engine
