#pragma once

// A path from beside the file reaches up into the match just as well as one from src/.
#include "../../match/manager/game_manager.h"
