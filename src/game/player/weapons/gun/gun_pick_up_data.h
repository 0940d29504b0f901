#pragma once

#include "game/prelude.h"

/// A weapon taken from the world, with the ammunition that came with it.
struct GunPickUpData {
    int ID = 0;
    Ref<Object> ItemObject;
    /// Whole magazines, however the game counts its reserves.
    int Clips = 0;
    int Bullets = 0;
};
