#pragma once

// The ground may not reach up into the match.
#include "game/match/manager/game_manager.h"
