#pragma once

#include "engine/base/enums.h"

namespace engine {

/// The generated images that particles, lines and decals are drawn with.
NAMED_ENUM(EffectShape, Soft, Disc, Square, Ring, Puff, Spark, Flash, Flame, Chip, Beam, Hole, Crack, Splat, Scorch);

}  // namespace engine
