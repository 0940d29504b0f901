#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"

/// Moves a group's opacity to `alpha` at a speed that would cross the whole range in `seconds`.
Routine FadeGroup(Ref<engine::CanvasGroup> group, float alpha, float seconds);
