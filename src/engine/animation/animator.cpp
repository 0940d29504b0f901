/*
 * Sets up a controller for playback and serves the calls that read or steer it by name. Prepare
 * builds one run per layer, and most entry points call it first, so the animator can be used
 * before its first frame. Names are looked up in the controller and turned into indexes into
 * `values_` and `layers_`, which Advance reads when it moves the states on and mixes the pose.
 */
#include "engine/animation/animator.h"

#include "engine/animation/pose_mixer.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
    type.Base<AnimationDriver>()
        .Field("controller", &Animator::controller)
        .Field("state", &Animator::stateName_, Transient)
        .MainField("controller")
        .Action("Play", &Animator::PlayNamed)
        .Action("SetTrigger", &Animator::SetNamedTrigger);
}

void Animator::OnEnable() {
    AnimationDriver::OnEnable();
    Prepare();
    writeEverything_ = true;
}

void Animator::OnDisable() {
    AnimationDriver::OnDisable();
    // Still enabled here means that the object was deactivated, not the component, so the states
    // go back to their start. A disabled component skips this and keeps its pose.
    if (Enabled()) Rebind();
}

// Runs once: `prepared_` keeps the controller in use, and a later change of `controller` has no
// effect. The runs hold pointers into its layers, so it must outlive them.
void Animator::Prepare() {
    if (prepared_ || !controller) return;
    prepared_ = controller;
    for (const AnimatorController::Layer& layer : prepared_->Layers()) {
        // Runs are added in the controller's order, so one layer index serves both lists, and
        // `clips[state][motion]` mirrors the states and their motions.
        LayerRun& run = layers_.emplace_back();
        run.layer = &layer;
        run.weight = layer.weight;
        hasIK_ |= layer.ik;
        for (const State& state : layer.states) {
            std::vector<int>& clips = run.clips.emplace_back();
            for (const auto& motion : state.motions) clips.push_back(Mixer().Bind(motion.clip));
        }
    }
    // IK turns bones from the pose of the frame, so each of them has to be put back every frame.
    if (hasIK_) {
        for (const HumanBone bone : EnumValues<HumanBone>()) {
            if (Bone(bone)) Mixer().BindRotation(*Bone(bone));
        }
    }
    // The masks are asked for only after every clip and bone above has been bound.
    for (LayerRun& run : layers_) run.mask = Mixer().MaskOf(run.layer->mask);
    Rebind();
}

// Each layer gets state 0 at progress 0 with no fade. This goes around Enter, so no state
// behaviour is told of an exit or an entry.
void Animator::Rebind() {
    if (!prepared_) return;
    values_.clear();
    for (const auto& parameter : prepared_->Parameters()) values_.push_back(parameter.initial);
    for (LayerRun& run : layers_) run.playing.Push({}, 0.0f);
    if (!layers_.empty()) stateName_ = layers_[0].layer->states[0].name;
    writeEverything_ = true;
}

void Animator::WarnOnce(std::string_view kind, std::string_view name) {
    if (warned_.Exists([&](const std::string& other) { return other == name; })) return;
    warned_.emplace_back(name);
    Log::Warning("The animator of {} has no {} '{}'", Self().Path(), kind, name);
}

// Preparing first fills `values_`, so an index found here can be used on it straight away.
int Animator::ParameterNamed(std::string_view name) {
    Prepare();
    const int index = prepared_ ? prepared_->FindParameter(name) : AnimatorController::None;
    if (index == AnimatorController::None) WarnOnce("parameter", name);
    return index;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = ParameterNamed(name);
    if (index != AnimatorController::None && std::isfinite(value)) values_[index] = value;
}

float Animator::GetFloat(std::string_view name) {
    const int index = ParameterNamed(name);
    return index == AnimatorController::None ? 0.0f : values_[index];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0.0f, layer, normalizedTime);
}

// With AnyLayer, the first layer that has the state plays it and the later ones are left alone,
// even if they have a state of that name.
void Animator::CrossFade(std::string_view state, float fadeSeconds, int layer, float normalizedTime) {
    Prepare();
    for (int index = 0; index < layers_.Count(); ++index) {
        if (layer != AnyLayer && layer != index) continue;
        const int found = layers_[index].layer->FindState(state);
        if (found != AnimatorController::None) return Enter(index, found, fadeSeconds, normalizedTime);
    }
    WarnOnce("state", state);
}

bool Animator::HasState(std::string_view state, int layer) {
    Prepare();
    for (int index = 0; index < layers_.Count(); ++index) {
        if (layer != AnyLayer && layer != index) continue;
        if (layers_[index].layer->FindState(state) != AnimatorController::None) return true;
    }
    return false;
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    Prepare();
    if (!layers_.HasIndex(layer)) return {};
    const Playing& playing = layers_[layer].playing.Newest();
    const State& state = layers_[layer].layer->states[playing.state];
    // The length depends on the blend, so it is worked out from the parameters as they are now.
    Shares shares;
    return {state.name, Weigh(state, shares), playing.progress};
}

bool Animator::IsInTransition(int layer) {
    return layers_.HasIndex(layer) && layers_[layer].playing.IsFading();
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Without this, a weight set before the first frame would find no layers yet.
    Prepare();
    layers_[layer].weight = Clamp01(weight);
}

REGISTER_COMPONENT(Animator);

}  // namespace engine
