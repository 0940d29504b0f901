#pragma once

#include "game/prelude.h"

/// What the player's body is doing. Standing is the rise from a crouch.
NAMED_ENUM(PlayerState, Idle, Walking, Running, Crouching, Jumping, Climbing, Sliding, Standing, Knocked, InVehicle);
