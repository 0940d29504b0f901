/*
 * Computes the named axes once per frame and answers queries from the stored numbers. UpdateAxes
 * moves the last values aside and calls the readers in the order of the Axes table, so a value's
 * index in those vectors is its row in the table. The readers draw on the shared State, which must
 * already hold the frame's input by then.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/input/input_state.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

using input::State;

/// Worn sticks and triggers neither rest at 0 nor reach 1.
constexpr float DeadZone = 0.18f;
constexpr float FullZone = 0.92f;
constexpr float WheelAxisPerNotch = 0.1f;
constexpr float LookStepsPerSecond = 60.0f;

float Pad(PadAxis axis) {
    const float raw = State().pad[static_cast<size_t>(axis)];
    // Stretches what lies between the zones to 0 to 1, so there is no jump at the edge: 0.55 gives
    // (0.55 - 0.18) / 0.74 = 0.5.
    const float amount = std::clamp((std::abs(raw) - DeadZone) / (FullZone - DeadZone), 0.0f, 1.0f);
    return raw < 0.0f ? -amount : amount;
}

float EitherHeld(KeyCode first, KeyCode second) {
    return Input::GetKey(first) || Input::GetKey(second) ? 1.0f : 0.0f;
}

float Horizontal() {
    const float keys = EitherHeld(KeyCode::D, KeyCode::RightArrow) - EitherHeld(KeyCode::A, KeyCode::LeftArrow);
    // Opposite keys held together cancel to 0, and then the stick decides.
    return keys != 0.0f ? keys : Pad(PadAxis::LeftX);
}

float Vertical() {
    const float keys = EitherHeld(KeyCode::W, KeyCode::UpArrow) - EitherHeld(KeyCode::S, KeyCode::DownArrow);
    return keys != 0.0f ? keys : Pad(PadAxis::LeftY);
}

float MouseX() {
    return State().mouseDelta.x * Input::MouseAxisPerPixel;
}

float MouseY() {
    return State().mouseDelta.y * Input::MouseAxisPerPixel;
}

/// Squared, for fine aim near the centre.
float LookStick(PadAxis axis) {
    const float amount = Pad(axis);
    // Multiplying by the absolute value squares but keeps the sign: -0.5 becomes -0.25. The frame
    // time makes turning independent of the frame rate, and a full push during 1/60 s adds 1.
    return amount * std::abs(amount) * Time::UnscaledDelta() * LookStepsPerSecond;
}

struct NamedAxis {
    std::string_view name;
    float (*read)();
};

constexpr NamedAxis Axes[] = {
    {"Horizontal", Horizontal},
    {"Vertical", Vertical},
    {"Mouse X", MouseX},
    {"Mouse Y", MouseY},
    {"Mouse ScrollWheel", [] { return State().scrollDelta.y * WheelAxisPerNotch; }},
    {"PC X", [] { return LookStick(PadAxis::RightX) + MouseX(); }},
    {"PC Y", [] { return LookStick(PadAxis::RightY) + MouseY(); }},
    {"LT", [] { return Pad(PadAxis::LeftTrigger); }},
    {"RT", [] { return Pad(PadAxis::RightTrigger); }},
    {"DPH", [] { return Pad(PadAxis::DPadX); }},
    {"DPV", [] { return Pad(PadAxis::DPadY); }},
};

const NamedAxis* FindAxis(std::string_view name) {
    const NamedAxis* axis = std::ranges::find(Axes, name, &NamedAxis::name);
    return axis == std::end(Axes) ? nullptr : axis;
}

float ValueOf(const std::vector<float>& values, std::string_view name) {
    const NamedAxis* axis = FindAxis(name);
    // Checked before the empty case, so a misspelt name throws even before the first UpdateAxes.
    if (!axis) throw std::invalid_argument(fmt::format("There is no input axis '{}'", name));
    return values.empty() ? 0.0f : values[static_cast<size_t>(axis - Axes)];
}

}  // namespace

void input::UpdateAxes() {
    InputState& state = State();
    // Swapping lets both vectors keep their storage; the values cleared next are those of two
    // frames ago.
    std::swap(state.axes, state.previousAxes);
    state.axes.clear();
    for (const NamedAxis& axis : Axes) state.axes.push_back(axis.read());
}

float Input::GetAxis(std::string_view name) {
    return ValueOf(State().axes, name);
}

float Input::GetPreviousAxis(std::string_view name) {
    return ValueOf(State().previousAxes, name);
}

bool Input::HasAxis(std::string_view name) {
    return FindAxis(name) != nullptr;
}

}  // namespace engine
