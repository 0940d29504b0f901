#pragma once

// The engine knows nothing of the game, however the header is named.
# include <game/player/object/player_references.h>
