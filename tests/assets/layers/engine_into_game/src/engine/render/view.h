#pragma once

// The engine knows nothing of the game, however the header is named.
// clang-format off
# include <game/player/object/player_references.h>
// clang-format on
