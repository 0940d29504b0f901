#pragma once

#include "engine/input/key_code.h"

namespace engine::input {

/// The key at a position that the window system reported; None for one that the game does not know.
KeyCode KeyFromScancode(int scancode);

}  // namespace engine::input
