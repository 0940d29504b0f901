/*
 * Evaluates curves and colour gradients from their keys. Both use KeyAfter to find the two keys
 * around a time, which needs the keys in ascending order of time, and hold the end keys' values
 * outside them. A Curve then bends by the slopes at both keys, while a Gradient blends straight.
 */
#include "engine/math/curve.h"

#include "engine/math/math.h"

namespace engine {
namespace {

/// The index of the first key after `time`.
template <class Keys>
std::size_t KeyAfter(const Keys& keys, float time) {
    std::size_t index = 0;
    while (index < keys.size() && keys[index].time <= time) ++index;
    return index;
}

float Chord(const std::vector<Curve::Key>& keys, std::size_t first) {
    const float span = keys[first + 1].time - keys[first].time;
    // Two keys at the same time count as flat, which avoids dividing by zero.
    return span > 0 ? (keys[first + 1].value - keys[first].value) / span : 0;
}

// The harmonic mean of the neighbouring chords keeps the curve monotonic between keys.
float SlopeAt(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (index == 0) return Chord(keys, 0);
    if (index + 1 == keys.size()) return Chord(keys, index - 1);
    const float before = Chord(keys, index - 1), after = Chord(keys, index);
    // Chords of 1 and 3 give 1.5; at a peak or valley the signs differ and the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}
Curve Curve::Linear(float fromTime, float from, float toTime, float to) {
    return {{{fromTime, from}, {toTime, to}}};
}

// Each doubled key adds a flat chord, so the slope is 0 at both ends and plain SmoothStep remains.
Curve Curve::EaseInOut(float fromTime, float from, float toTime, float to) {
    return {{{fromTime, from}, {fromTime, from}, {toTime, to}, {toTime, to}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const std::size_t next = KeyAfter(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const Key &from = keys[next - 1], &to = keys[next];
    // KeyAfter ensures from.time <= time < to.time, so span is above 0.
    const float span = to.time - from.time, t = (time - from.time) / span;
    // With two keys both slopes equal the chord, and the bend turns SmoothStep into a straight
    // line.
    const float bend = SlopeAt(keys, next - 1) * (1 - t) - SlopeAt(keys, next) * t;
    return SmoothStep(from.value, to.value, t) + bend * span * t * (1 - t);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    const std::size_t next = KeyAfter(keys, time);
    if (next == 0) return keys.front().color;
    if (next == keys.size()) return keys.back().color;
    return Lerp(keys[next - 1].color, keys[next].color, InverseLerp(keys[next - 1].time, keys[next].time, time));
}

}  // namespace engine
