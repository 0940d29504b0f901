#pragma once

#include "engine/animation/animator_controller.h"
#include "game/prelude.h"

/// On a body's reload states: tells the body when its upper layer starts and ends one.
class kx_AnimatorReloadEvent : public engine::AnimatorStateBehaviour {
public:
    /// True on entering.
    static inline Event<bool, engine::Animator&, const engine::AnimatorStateInfo&> OnTPReload;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};
