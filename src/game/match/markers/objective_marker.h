#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// The screen icon of an objective, such as a flag, a point or a bomb: drawn at a size that reads on any screen,
/// wholly inside the screen, clear of the markers drawn before it in the same frame, with its distance under it.
struct ObjectiveMarker {
    using Rect = engine::Rect;

    AssetRef<engine::Sprite> icon;
    /// In pixels of a 1280x720 screen; it grows with the interface but never shrinks below `MinimumSide` pixels.
    float side = 36.0f;
    Color color = engine::Colors::White;
    /// Drawn over the icon, as a point's letter.
    std::string letter;
    Color letterColor = engine::Colors::Black;

    static constexpr float MinimumSide = 30.0f;

    /// Draws the marker over `point` when the rendering camera faces it. Call it from OnGui.
    void Draw(const Vector3& point) const;

    /// Where a box of `size` goes whose centre would be at `wanted`: inside `screen` by a margin, and off every box of
    /// `taken`, moved up or down as little as it can be.
    static Rect Place(Vector2 wanted, Vector2 size, Vector2 screen, const std::vector<Rect>& taken);
};
