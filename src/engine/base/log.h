#pragma once

#include "base/log.h"

namespace engine {

/// The game's log is the program's log of the base layer.
namespace Log = base::Log;

}  // namespace engine
