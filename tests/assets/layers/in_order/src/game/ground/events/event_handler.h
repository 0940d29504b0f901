#pragma once

// Below everything of the game, above base.
#include <vector>

#include "base/log.h"
