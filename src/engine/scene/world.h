#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/scene/ref.h"

namespace engine {

/// The points of a frame at which systems run, in order.
enum class Phase {
    Input,
    Receive,
    /// Once for each physics step, after the components' OnPhysicsStep.
    Physics,
    /// After the physics steps, before OnFrame.
    Interpolate,
    UiInput,
    /// After OnFrame, delayed calls and routines.
    Navigation,
    Animation,
    /// After OnLateFrame.
    Effects,
    Audio,
    UiLayout,
    /// After OnGui.
    UiDraw,
    Render,
    /// After end-of-frame routines, destruction and a scene change.
    Send,
};

/// A service that lives as long as the World. It is made on first use, or with the World if it is registered with
/// REGISTER_SYSTEM. Systems go after every object and asset, the last one whose constructor finished first.
class System {
public:
    virtual ~System() = default;
    virtual void Run(Phase) {}
};

using SystemFactory = std::unique_ptr<System> (*)();
/// Makes the system if `slot` is empty; the World empties it again.
System& EnsureSystem(System*& slot, SystemFactory factory);
bool RegisterSystem(void (*ensure)());

template <class T>
T& SystemOf() {
    static System* slot = nullptr;
    if (slot) return static_cast<T&>(*slot);
    return static_cast<T&>(EnsureSystem(slot, []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
}

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_UNIQUE_NAME(prefix, number) ENGINE_JOIN_TOKENS(prefix, number)
#define REGISTER_SYSTEM(T)                                                           \
    [[maybe_unused]] static const bool ENGINE_UNIQUE_NAME(registered, __COUNTER__) = \
        ::engine::RegisterSystem([] { ::engine::SystemOf<T>(); })

/// Owns the objects, assets and systems of a run, set up as Options() says. There is one at a time.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that lasts this long.
    void Step(double seconds);
    /// Runs frames on the machine's clock, paced as a player's run is, until Quit or for at most this long.
    void RunUntilQuit(double mostSeconds = std::numeric_limits<double>::infinity());

    static bool Exists();
};

/// Ends the run after this frame.
void Quit();
bool IsQuitting();
/// In a stepped run: whether the caller wants this frame drawn. Drawing is slow, so the pilot skips most frames.
bool ShouldDraw();
void SetShouldDraw(bool draw);

/// Runs `work` on another thread, then `done` on the main thread, unless `owner` was given and is gone by then.
/// A stepped World waits for the work at the start of its next frame, so the result does not depend on the machine.
void RunInBackground(std::function<void()> work, std::function<void()> done, Lifetime owner = {});

}  // namespace engine
