#pragma once

// The engine's core in one include: maths, text, objects, time and content. Rendering, physics, UI and the rest have
// headers of their own.
#include "engine/assets/type.h"
#include "engine/base/log.h"
#include "engine/base/options.h"
#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
