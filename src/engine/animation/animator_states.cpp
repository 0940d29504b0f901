/*
 * Plays the states of each layer and turns them into a pose. Advance first lets each layer take a
 * transition, then moves the playing states on, adds their clips to the mixer layer by layer,
 * writes the result and runs IK on top. Parameters in `values_` drive the conditions, the blend
 * shares and the speed.
 */
#include "engine/animation/animator.h"
#include "engine/animation/pose_mixer.h"

namespace engine {

void Animator::Advance(float seconds) {
    Prepare();
    for (int layer = 0; layer < layers_.Count(); ++layer) TakeTransition(layer);
    // Entering a state can run behaviour code that switches this animator off, so this is checked
    // after the transitions.
    if (layers_.empty() || !IsActiveAndEnabled()) return;

    PoseMixer& mixer = Mixer();
    mixer.Begin();
    for (LayerRun& run : layers_) MixLayer(run, seconds);
    // The exchange stands first so that the flag is cleared even when IK already asks for a full
    // write.
    mixer.Write(std::exchange(writeEverything_, false) || hasIK_);
    if (hasIK_) RunIK();
}

void Animator::Enter(int layer, int state, float fadeSeconds, float normalizedTime) {
    LayerRun& run = layers_[layer];
    const State& left = run.layer->states[run.playing.Newest().state];
    // The exit call comes before the push and the entry call after it, so CurrentState describes
    // the state that each call is about.
    if (left.behaviour) left.behaviour->OnStateExit(*this, CurrentState(layer), layer);

    run.playing.Push({state, normalizedTime}, fadeSeconds);
    writeEverything_ = true;
    const State& entered = run.layer->states[state];
    if (layer == 0) stateName_ = entered.name;
    if (entered.behaviour) entered.behaviour->OnStateEnter(*this, CurrentState(layer), layer);
}

void Animator::TakeTransition(int layer) {
    // A layer takes at most one transition per call, and the first in the list that fits wins.
    const Playing current = layers_[layer].playing.Newest();
    for (const AnimatorController::Transition& transition : layers_[layer].layer->transitions) {
        // An empty `from` leaves out the target, which would otherwise restart over and over. A
        // state listed in `from` may lead to itself.
        const bool leaves = transition.from.empty()
                                ? transition.to != current.state
                                : std::ranges::find(transition.from, current.state) != transition.from.end();
        if (!leaves || current.progress < transition.exit) continue;
        const auto holds = [&](const auto& condition) { return condition.Holds(values_[condition.parameter]); };
        if (!std::ranges::all_of(transition.conditions, holds)) continue;

        // Triggers are used up only by a transition that is taken. Later layers are looked at
        // afterwards and find them at 0.
        for (const auto& condition : transition.conditions) {
            if (prepared_->Parameters()[condition.parameter].isTrigger) values_[condition.parameter] = 0.0f;
        }
        return Enter(layer, transition.to, transition.fade, 0.0f);
    }
}

float Animator::Weigh(const State& state, Shares& shares) const {
    const auto valueOf = [&](int parameter) {
        return parameter == AnimatorController::None ? 0.0f : values_[parameter];
    };
    state.Weigh({valueOf(state.blendX), valueOf(state.blendY)}, shares);
    // A still pose has no length of its own and takes that of the clips it is blended with.
    float length = 0.0f, moving = 0.0f;
    for (std::size_t index = 0; index < state.motions.size(); ++index) {
        const AnimatorController::Motion& motion = state.motions[index];
        if (motion.clip->length <= 0.0f) continue;
        // Lengths are averaged by share: clips of 1 and 0.6 seconds at equal shares and speed 1
        // give 0.8.
        length += shares[index] * motion.clip->length / motion.speed;
        moving += shares[index];
    }
    // With a share of 0.25 on a still pose and 0.75 on a clip of 2 seconds, this is 1.5 / 0.75 =
    // 2.
    return moving > 0.0f ? length / moving : 0.0f;
}

void Animator::MixLayer(LayerRun& run, float seconds) {
    PoseMixer& mixer = Mixer();
    run.playing.Fade(seconds);
    for (Playing& playing : run.playing) {
        const State& state = run.layer->states[playing.state];
        Shares shares;
        const float length = Weigh(state, shares);
        const float rate = state.speedParameter == AnimatorController::None ? 1.0f : values_[state.speedParameter];
        const float before = playing.progress;
        // Progress counts rounds, so all clips of a blend stay in step: 0.1 seconds of a 2 second
        // round add 0.05. A state without length counts as one finished round, which lets a
        // transition with an exit of 1 leave it.
        playing.progress = length > 0.0f ? before + seconds * state.speed * rate / length : 1.0f;

        std::size_t strongest = 0;
        for (std::size_t index = 0; index < state.motions.size(); ++index) {
            if (shares[index] > shares[strongest]) strongest = index;
            const float weight = shares[index] * playing.weight * run.weight;
            if (weight <= 0.0f) continue;
            mixer.Add(run.clips[playing.state][index], ClipTime(*state.motions[index].clip, playing.progress), weight,
                      run.layer->additive, run.mask);
        }
        // Only the newest state sends events, and only from its strongest clip, so a blend or a
        // fade does not send those of several clips at once.
        if (&playing == &run.playing.Newest() && !state.motions.empty() && run.weight > 0.0f) {
            QueueEvents(state.motions[strongest].clip, before, playing.progress);
        }
    }
    mixer.EndLayer(run.layer->additive);
}

}  // namespace engine
