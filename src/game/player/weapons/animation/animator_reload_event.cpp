/*
 * Reports entering and leaving an animator state through one static event, for layer 1 alone.
 * Bodies share that event, so subscribers tell them apart by the animator passed along.
 */
#include "game/player/weapons/animation/animator_reload_event.h"

namespace {
constexpr int UpperBodyLayer = 1;
}

void kx_AnimatorReloadEvent::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                          int layer) {
    if (layer == UpperBodyLayer) OnTPReload(true, animator, state);
}

void kx_AnimatorReloadEvent::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                                         int layer) {
    if (layer == UpperBodyLayer) OnTPReload(false, animator, state);
}

REGISTER_ASSET(kx_AnimatorReloadEvent);
