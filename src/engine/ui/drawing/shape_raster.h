#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine::ui {

/// Paints a drawing whose page is `page` units large into `width` by `height` RGBA pixels, top row first, with
/// straight alpha.
std::vector<std::uint8_t> RasterizeShapes(std::span<const SpriteShape> shapes, Vector2 page, int width, int height);

}  // namespace engine::ui
