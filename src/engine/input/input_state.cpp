/*
 * Keeps the state of keys and fingers one frame at a time. Events arrive through Press, Release,
 * PutDown and Lift, and BeginFrame ages what the last frame left. It has to run before a new
 * frame's events are applied, or it would wipe their presses. A key or finger that goes down and
 * up within one frame shows its start in that frame and its end in the next.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace engine::input {

InputState& State() {
    static InputState state;
    return state;
}

void KeyState::BeginFrame() {
    // A key tapped in frame 1 is down and held there; this makes it come up in frame 2.
    up_ = releaseNext_;
    held_ &= ~releaseNext_;
    releaseNext_.reset();
    down_.reset();
    repeat_.reset();
    presses_.fill(0);
}

void KeyState::Use(KeyCode key) {
    if (!IsKey(key)) return;
    const auto index = static_cast<size_t>(key);
    down_.reset(index);
    repeat_.reset(index);
    presses_[index] = 0;
}

void KeyState::Press(KeyCode key) {
    if (!IsKey(key)) return;
    const auto index = static_cast<size_t>(key);
    if (!held_[index]) down_.set(index);
    held_.set(index);
    repeat_.set(index);
    // Stops at 255, since wrapping round to 0 would lose the presses.
    if (presses_[index] < UINT8_MAX) ++presses_[index];
    // Pressed again after a tap in the same frame, the key is held, so the postponed release is
    // dropped.
    releaseNext_.reset(index);
}

void KeyState::Release(KeyCode key) {
    if (!Held(key)) return;
    const auto index = static_cast<size_t>(key);
    if (down_[index]) {
        releaseNext_.set(index);
    } else {
        held_.reset(index);
        up_.set(index);
    }
}

void KeyState::ReleaseAll() {
    for (KeyCode key : AllKeyCodes()) Release(key);
}

void TouchState::BeginFrame() {
    // Runs backwards so that erasing does not shift the touches still to be visited. Both lists
    // share their indices and must shrink together.
    for (size_t index = touches_.size(); index-- > 0;) {
        Touch& touch = touches_[index];
        if (touch.phase == TouchPhase::Ended) {
            touches_.erase(touches_.begin() + static_cast<long>(index));
            sources_.erase(sources_.begin() + static_cast<long>(index));
            continue;
        }
        touch.phase = sources_[index].lifted ? TouchPhase::Ended : TouchPhase::Stationary;
        touch.delta = glm::vec2(0.0f);
    }
}

void TouchState::PutDown(long id, glm::vec2 position) {
    if (const auto index = Find(id)) return Move(*index, position);
    touches_.push_back({.fingerId = FreeFingerId(), .position = position});
    sources_.push_back({.id = id, .lifted = false});
}

void TouchState::Lift(long id, glm::vec2 position) {
    const auto index = Find(id);
    if (!index) return;
    Move(*index, position);
    LiftAt(*index);
}

void TouchState::LiftAll() {
    for (size_t index = 0; index < touches_.size(); ++index) LiftAt(index);
}

// Skips lifted fingers, so an id that is reused at once starts a new touch.
std::optional<size_t> TouchState::Find(long id) const {
    for (size_t index = 0; index < sources_.size(); ++index) {
        if (sources_[index].id == id && !sources_[index].lifted) return index;
    }
    return std::nullopt;
}

// Gives the lowest free number: with fingers 0 and 2 present, 1.
int TouchState::FreeFingerId() const {
    int fingerId = 0;
    while (std::ranges::find(touches_, fingerId, &Touch::fingerId) != touches_.end()) ++fingerId;
    return fingerId;
}

void TouchState::Move(size_t index, glm::vec2 position) {
    Touch& touch = touches_[index];
    if (position == touch.position) return;
    touch.delta += position - touch.position;
    touch.position = position;
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
}

void TouchState::LiftAt(size_t index) {
    sources_[index].lifted = true;
    // A tap within one frame keeps its Began frame and ends in the next.
    if (touches_[index].phase != TouchPhase::Began) touches_[index].phase = TouchPhase::Ended;
}

}  // namespace engine::input
