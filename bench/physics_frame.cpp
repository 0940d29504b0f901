/*
 * Measures a series of physics loads in one world, each stage building on what the one before left
 * behind. Idle colliders are added and removed again, then soldiers run under fire, and finally
 * the same soldiers are turned into ragdolls. MicrosecondsFor times every stage and gives the mean
 * for one round, so the order of the stages must stay as it is.
 */
#include <ctime>

#include "bench/bench.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"

namespace {

using namespace engine;

constexpr int Actors = 10;
constexpr double FrameSeconds = 1.0 / 60.0;

/// Processor time, which a busy machine does not inflate.
template <class Work>
double MicrosecondsFor(int rounds, Work work) {
    // std::clock counts the whole process, so work on its other threads is included. With 0.6 s
    // spent on 2000 rounds the result is 300.
    const std::clock_t start = std::clock();
    for (int round = 0; round < rounds; ++round) work();
    return 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / rounds;
}

void SpawnRunningSoldiers() {
    for (int i = 0; i < Actors; ++i) {
        const Ref<Object> soldier = Instantiate(FindTemplate("soldier/soldier"), {i - 10.0f, 0, -4}, {});
        soldier->AddComponent<NavMeshAgent>();
        soldier->GetComponent<Animator>()->SetFloat("Vertical", 5);
    }
}

/// The test yard with idle colliders, then ten running soldiers who are shot at in every frame, then their ragdolls.
int PhysicsFrame() {
    Options().assetFolders = {InstallFolder() / "assets", InstallFolder() / "tests/assets"};
    World world;
    LoadScene("TestYard");
    const auto step = [&] { world.Step(FrameSeconds); };
    step();
    FindObject("Figure")->SetActive(false);
    bench::Print("navigation_build_ms", MicrosecondsFor(1, NavMesh::Exists) / 1000);

    for (int i = 0; i < 10000; ++i) {
        Object::Create("Idle")->AddComponent<BoxCollider>().Self().SetPosition({i % 100 * 2, -5, i / 100 * 2});
    }
    // An untimed query first, so that work which may be put off until the new colliders are first
    // needed stays out of the frame figure.
    Physics::CheckSphere({}, 1);
    bench::Print("frame_with_10000_idle_colliders_us", MicrosecondsFor(2000, step));
    const auto shoot = [] { Physics::Raycast({0, 1.5f, -6}, Random().OnSphere(), 200); };
    bench::Print("ray_us", MicrosecondsFor(20000, shoot));
    const auto capsule = FindFirst<CharacterController>();
    int move = 0;
    bench::Print("controller_move_us", MicrosecondsFor(20000, [&] {
                     // The sideways direction flips every 100 calls, 0 to 99 one way and 100 to
                     // 199 back, so the capsule stays near its place.
                     capsule->Move({0, -0.1f, move++ / 100 % 2 == 0 ? 0.1f : -0.1f});
                 }));
    for (Object* object : RootObjects()) {
        if (object->Name() == "Idle") Destroy(object);
    }

    SpawnRunningSoldiers();
    const auto agents = FindAll<NavMeshAgent>();
    bench::Print("frame_with_10_soldiers_us", MicrosecondsFor(3000, [&] {
                     // The goal changes sides every five seconds, so the soldiers keep running: at
                     // 7 s the quotient is 1 and side is -6, at 12 s it is 2 and side is 9.
                     const float side = static_cast<int>(Time::Now() / 5) % 2 == 0 ? 9.0f : -6.0f;
                     for (int i = 0; i < agents.Count(); ++i) agents[i]->SetDestination({i - 10.0f, 0, side});
                     shoot();
                     step();
                 }));

    for (const auto& agent : agents) {
        // Agent and animator are switched off before the bones are released, or they could go on
        // moving what physics should now move alone.
        agent->SetEnabled(false);
        agent->GetComponent<Animator>()->SetEnabled(false);
        for (const auto& bone : agent->GetComponentsInChildren<Rigidbody>()) bone->SetKinematic(false);
    }
    bench::Print("frame_with_10_falling_ragdolls_us", MicrosecondsFor(90, step));
    // Ten seconds of untimed frames let the ragdolls come to rest before the next figure.
    MicrosecondsFor(600, step);
    bench::Print("frame_with_10_resting_ragdolls_us", MicrosecondsFor(600, step));
    return 0;
}

const bool registered = bench::Register("physics_frame", &PhysicsFrame);

}  // namespace
