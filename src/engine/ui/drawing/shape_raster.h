#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// Paints a drawing whose page is `page` units large into `width` by `height` pixels, top row first.
std::vector<Pixel> RasterizeShapes(std::span<const SpriteShape> shapes, Vector2 page, int width, int height);

}  // namespace engine::ui
