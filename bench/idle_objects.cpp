/*
 * Fills a world with crates on a grid and lets MeasureFrames step it, so the figures show what
 * objects cost merely by being there.
 */
#include "bench/bench.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// The cost of a frame in which 10,000 objects, each with a renderer and a collider, do nothing.
int IdleObjects() {
    constexpr int Objects = 10'000, WarmUpFrames = 10, Frames = 6000;
    engine::Options().assetFolders = {engine::InstallFolder() / "assets"};
    engine::World world;
    for (int index = 0; index < Objects; ++index) {
        const auto object = engine::Object::Create("Crate");
        // A grid of 100 by 100 with 3 units between neighbours: index 1234 stands at x = 102, z =
        // 36.
        object->SetPosition({index % 100 * 3, 0, index / 100 * 3});
        object->AddComponent<engine::MeshRenderer>();
        object->AddComponent<engine::BoxCollider>();
    }
    const bench::FrameCost cost = bench::MeasureFrames(world, WarmUpFrames, Frames);
    bench::Print("frame_mean_us", cost.meanMicroseconds);
    bench::Print("allocations", static_cast<double>(cost.allocations));
    return 0;
}

const bool registered = bench::Register("idle_objects", &IdleObjects);

}  // namespace
