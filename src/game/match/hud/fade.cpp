/*
 * Fades a canvas group frame by frame; a duration of 0 or less jumps after one frame.
 */
#include "game/match/hud/fade.h"

#include "engine/ui/canvas.h"

Routine FadeGroup(Ref<engine::CanvasGroup> group, float alpha, float seconds) {
    while (group->alpha != alpha) {
        co_await engine::NextFrame();
        group->alpha = seconds > 0.0f ? engine::MoveTowards(group->alpha, alpha, Time::Delta() / seconds) : alpha;
    }
}
