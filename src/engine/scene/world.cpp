/*
 * Sets up, steps and tears down a run. The constructor resets the shared state and makes the
 * registered systems; Step then takes them, the component hooks, routines and background results
 * through one frame in a fixed order. RunUntilQuit feeds Step with measured time. ShutDown takes
 * everything apart again, also when construction fails halfway.
 */
#include "engine/scene/world.h"

#include <atomic>
#include <future>
#include <optional>
#include <random>

#include "engine/assets/library.h"
#include "engine/base/options.h"
#include "engine/math/random.h"
#include "engine/platform/window.h"
#include "engine/scene/clock.h"
#include "engine/scene/frame_pacer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

// `slot` is the static pointer inside SystemOf. Emptying it lets the next World make the system
// anew.
struct OwnedSystem {
    std::unique_ptr<System> system;
    System** slot;
};

// The future comes from std::async, so destroying a job blocks until its work has ended.
struct Job {
    std::future<void> work;
    std::function<void()> done;
    Lifetime owner;
};

bool exists = false;
bool shouldDraw = true;
std::atomic<bool> quitting = false;
std::vector<OwnedSystem> systems;
std::vector<Job> jobs;
/// When the last frame on the machine's clock began, so that a run resumed after a pause counts its time once, and
/// the pacing, which remembers the last input across such pauses.
std::optional<std::chrono::steady_clock::time_point> lastFrameStart;
FramePacer pacer;

// Registration happens while statics are initialised, in no fixed order between source files, so
// the list is made on first use.
std::vector<void (*)()>& RegisteredSystems() {
    static std::vector<void (*)()> registered;
    return registered;
}

// The size is read each time round, because a system may create another one while running. The
// newcomer is appended and still gets this phase.
void RunSystems(Phase phase) {
    for (std::size_t index = 0; index < systems.size(); ++index)
        Guarded("a system", [&] { systems[index].system->Run(phase); });
}

void FinishJobs() {
    if (jobs.empty()) return;
    // Jobs still at work are kept in front, in their order. In a stepped run none counts as such,
    // so `get` below waits for each.
    const auto finished = std::ranges::stable_partition(jobs, [](const Job& job) {
        return !Options().stepped && job.work.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
    // Moved out of the list first, since a `done` may start new background work and so change
    // `jobs`.
    std::vector<Job> ready(std::make_move_iterator(finished.begin()), std::make_move_iterator(finished.end()));
    jobs.erase(finished.begin(), finished.end());
    for (Job& job : ready) {
        Guarded("background work", [&] {
            // Rethrows what the work threw, in which case `done` is skipped.
            job.work.get();
            if (job.done && (!job.owner.slot || job.owner.Alive())) job.done();
        });
    }
}

// Order matters: objects go first, then the jobs are waited for, then assets and systems go. Jobs
// are cleared once more at the end for work that a system's destructor started.
void ShutDown() {
    quitting = true;
    Lifecycle::Get().NotifyQuit();
    Lifecycle::Get().Clear();
    Scheduler::Get().Clear();
    ResetSceneLoader();
    jobs.clear();
    Library::Get().Clear();
    while (!systems.empty()) {
        OwnedSystem last = std::move(systems.back());
        systems.pop_back();
        // The slot is emptied only after the destructor, so that a SystemOf call within it does
        // not make a second system.
        last.system.reset();
        *last.slot = nullptr;
    }
    jobs.clear();
    exists = false;
}

}  // namespace

// Listed once the factory has returned. A system that the constructor uses is therefore listed
// earlier and, as teardown runs from the back, outlives this one.
System& EnsureSystem(System*& slot, SystemFactory factory) {
    std::unique_ptr<System> system = factory();
    slot = system.get();
    systems.push_back({std::move(system), &slot});
    return *slot;
}

bool RegisterSystem(void (*ensure)()) {
    RegisteredSystems().push_back(ensure);
    return true;
}

World::World() {
    if (std::exchange(exists, true)) throw std::logic_error("there is a World already");
    quitting = false;
    shouldDraw = true;
    lastFrameStart.reset();
    pacer = {};
    TheClock() = {};
    Library::Get().Clear();
    Random().Seed(Options().seed ? *Options().seed : std::random_device()());
    try {
        // The window first: without a display the run ends before the sound card or the renderer wakes up.
        if (Options().window) Window::Open();
        for (const auto ensure : RegisteredSystems()) ensure();
    } catch (...) {
        // The destructor does not run for a constructor that throws, and `exists` would stay true.
        ShutDown();
        throw;
    }
}

World::~World() {
    ShutDown();
}

void World::Step(double seconds) {
    Lifecycle& lifecycle = Lifecycle::Get();
    Scheduler& scheduler = Scheduler::Get();
    TheClock().Advance(seconds);

    RunSystems(Phase::Input);
    lifecycle.RunStarts();
    RunSystems(Phase::Receive);
    FinishJobs();
    // A second round, so that objects made while receiving or finishing jobs are started before
    // the physics steps and OnFrame.
    lifecycle.RunStarts();
    while (TheClock().BeginPhysicsStep()) {
        lifecycle.Run(Lifecycle::PhysicsStep);
        RunSystems(Phase::Physics);
        scheduler.Resume(Scheduler::Moment::AfterPhysicsStep);
    }
    RunSystems(Phase::Interpolate);
    RunSystems(Phase::UiInput);
    lifecycle.Run(Lifecycle::Frame);
    scheduler.RunCalls();
    scheduler.Resume(Scheduler::Moment::AfterFrame);
    RunSystems(Phase::Navigation);
    RunSystems(Phase::Animation);
    lifecycle.Run(Lifecycle::LateFrame);
    RunSystems(Phase::Effects);
    RunSystems(Phase::Audio);
    RunSystems(Phase::UiLayout);
    lifecycle.Run(Lifecycle::Gui);
    RunSystems(Phase::UiDraw);
    RunSystems(Phase::Render);
    scheduler.Resume(Scheduler::Moment::EndOfFrame);
    lifecycle.RunDestructions();
    // After the destructions, so the frame ends on the old scene, and before Send, which already
    // sees the new one.
    AdvanceSceneLoad();
    RunSystems(Phase::Send);
}

// Both limits are checked between frames only; a frame that has begun is finished.
void World::RunUntilQuit(double mostSeconds) {
    using Seconds = std::chrono::duration<double>;
    const auto began = std::chrono::steady_clock::now();
    while (!quitting && Seconds(std::chrono::steady_clock::now() - began).count() < mostSeconds) {
        const auto start = std::chrono::steady_clock::now();
        Step(Seconds(start - lastFrameStart.value_or(TheClock().started)).count());
        lastFrameStart = start;
        pacer.Wait(start, !jobs.empty() || IsSceneLoadPending());
    }
}

bool World::Exists() {
    return exists;
}
void Quit() {
    quitting = true;
}
bool IsQuitting() {
    return quitting;
}
bool ShouldDraw() {
    return shouldDraw;
}
void SetShouldDraw(bool draw) {
    shouldDraw = draw;
}

// Call it on the main thread, as `jobs` has no lock. The async policy is needed: a deferred task
// would never report ready to the poll in FinishJobs.
void RunInBackground(std::function<void()> work, std::function<void()> done, Lifetime owner) {
    jobs.push_back({std::async(std::launch::async, std::move(work)), std::move(done), owner});
}

}  // namespace engine
