#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_queue.h"

namespace engine::input {

constexpr size_t KeyCount = static_cast<size_t>(KeyCode::JoystickButton9) + 1;
constexpr size_t PadAxisCount = static_cast<size_t>(PadAxis::DPadY) + 1;

/// The keys' state for one frame.
class KeyState {
public:
    void BeginFrame();
    void Press(KeyCode key);
    void Release(KeyCode key);
    void ReleaseAll();
    /// Forgets this frame's press and repeats of the key; it stays held.
    void Use(KeyCode key);

    bool Held(KeyCode key) const { return Test(held_, key); }
    bool Down(KeyCode key) const { return Test(down_, key); }
    bool Up(KeyCode key) const { return Test(up_, key); }
    bool Repeat(KeyCode key) const { return Test(repeat_, key); }
    int Repeats(KeyCode key) const { return IsKey(key) ? presses_[static_cast<size_t>(key)] : 0; }
    bool AnyHeld() const { return held_.any(); }
    bool AnyDown() const { return down_.any(); }

private:
    using Keys = std::bitset<KeyCount>;

    static bool IsKey(KeyCode key) { return key != KeyCode::None && static_cast<size_t>(key) < KeyCount; }
    static bool Test(const Keys& keys, KeyCode key) { return IsKey(key) && keys[static_cast<size_t>(key)]; }

    Keys held_, down_, up_, repeat_;
    /// Pressed and released within one frame: they come up in the next.
    Keys releaseNext_;
    /// The presses and repeats of this frame, for the keys that edit text: a slow frame must not swallow taps.
    std::array<std::uint8_t, KeyCount> presses_{};
};

/// The fingers' state for one frame.
class TouchState {
public:
    void BeginFrame();
    void PutDown(long id, glm::vec2 position);
    void Lift(long id, glm::vec2 position);
    void LiftAll();

    bool IsDown(long id) const { return Find(id).has_value(); }
    std::span<const Touch> Touches() const { return touches_; }

private:
    struct Source {
        long id;
        bool lifted;
    };

    std::optional<size_t> Find(long id) const;
    int FreeFingerId() const;
    void Move(size_t index, glm::vec2 position);
    void LiftAt(size_t index);

    std::vector<Touch> touches_;
    /// One for each touch.
    std::vector<Source> sources_;
};

/// Everything that Input answers from, and the events that wait for the next frame.
struct InputState {
    std::vector<std::function<void()>> waiting;

    KeyState keys;
    TouchState touches;
    std::string text;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    glm::vec2 scrollDelta{0.0f};
    std::array<float, PadAxisCount> pad{};
    std::vector<std::string> padNames;

    std::vector<float> axes;
    std::vector<float> previousAxes;

    bool captureWanted = true;
    bool touchScreenOnly = false;
};

InputState& State();

/// Computes this frame's named axes from the rest of the state.
void UpdateAxes();

/// Moves the window's events into the InputQueue.
void PumpWindowEvents();

}  // namespace engine::input
