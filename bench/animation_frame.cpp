#include <chrono>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace {

using namespace engine;

/// Looks at a point and puts both hands on a gun, as a soldier in a match does.
class Marksman : public Component {
    void OnAnimatorIK(int layer) override {
        Animator& animator = *GetComponent<Animator>();
        if (layer == 0) {
            animator.SetLookAtPosition({3, 2, 10});
            animator.SetLookAtWeight(1.0f, 0.5f);
            return;
        }
        for (const IKGoal hand : {IKGoal::RightHand, IKGoal::LeftHand}) {
            animator.SetIKPosition(hand, {0.1f, 1.4f, 0.3f});
            animator.SetIKPositionWeight(hand, 1.0f);
        }
    }
};

/// A frame without a window of ten soldiers who run at a slant, so that several clips are blended.
int AnimationFrame() {
    constexpr int Soldiers = 10, Frames = 3000;
    Options().assetFolders = {InstallFolder() / "assets"};
    World world;
    for (int count = 0; count < Soldiers; ++count) {
        Animator& animator = *Instantiate(FindTemplate("soldier/soldier"))->GetComponent<Animator>();
        animator.Self().AddComponent<Marksman>();
        animator.SetFloat("Horizontal", 2.0f);
        animator.SetFloat("Vertical", 3.0f);
    }
    world.Step(1.0);

    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame) world.Step(1.0 / 60.0);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    bench::Print("ten_soldiers_frame_us", spent.count() / Frames);
    return 0;
}

const bool registered = bench::Register("animation_frame", &AnimationFrame);

}  // namespace
