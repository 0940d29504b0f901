#pragma once

#include "engine/base/enums.h"

namespace engine {

NAMED_ENUM(FontWeight, Regular, Medium, SemiBold, Bold, Black);

/// Where lines of text, or the children of a layout, sit in their rectangle.
NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// 0 for the left column of alignments, 0.5 for the middle one and 1 for the right one.
constexpr float FractionFromLeft(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) / 2.0f;
}

/// 0 for the top row of alignments, 0.5 for the middle one and 1 for the bottom one.
constexpr float FractionFromTop(Alignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) / 2.0f;
}

/// Everything that decides which glyphs a text has and how far apart they stand.
struct TextStyle {
    float size = 16.0f;
    FontWeight weight = FontWeight::Medium;
    bool italic = false;
    bool upper = false;
    bool rich = true;
    /// All digits equally wide, so that counters do not jitter.
    bool tabular = false;
    float letterSpacing = 0.0f;
    float lineSpacing = 1.0f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
