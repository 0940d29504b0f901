#pragma once

#include "game/prelude.h"

/// What the first-person weapon is doing. The weapon sets it and the player's state stream carries it.
NAMED_ENUM(PlayerFPState, Idle, Firing, Reloading, Aiming, Running, FireAiming = 9);
