#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

/// A smooth function through keys, flat outside them. It never overshoots, and two keys give a straight line.
struct Curve {
    struct Key {
        float time, value;
    };
    std::vector<Key> keys;

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float from, float toTime, float to);
    static Curve EaseInOut(float fromTime, float from, float toTime, float to);

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

/// Colours blended along 0..1.
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
