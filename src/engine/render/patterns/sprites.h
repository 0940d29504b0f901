#pragma once

#include <glm/glm.hpp>

#include "engine/render/effect_shape.h"

namespace engine::patterns {

/// The brightness and opacity of an effect shape at a point in -1..1, y up. Drawn-out shapes lie along x.
glm::vec2 EffectShade(EffectShape shape, glm::vec2 point);

/// The density of the cloud layer and how brightly it is lit, at a point in 0..1. It repeats.
glm::vec2 CloudShade(glm::vec2 point);

}  // namespace engine::patterns
