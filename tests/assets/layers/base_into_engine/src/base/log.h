#pragma once

// Base stands below every layer.
#include "engine/base/strings.h"
