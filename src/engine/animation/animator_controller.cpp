/*
 * Turns the nodes of a controller asset into the tables that an Animator plays from. Loading
 * resolves each parameter and state name to an index and reports bad input at the node it came
 * from, so playback works with numbers alone. That fixes the order: parameters before layers, and
 * a layer's states before its transitions. The rest are the questions asked during playback: how a
 * blend divides its shares, whether a condition holds, and which index a name has.
 */
#include "engine/animation/animator_controller.h"

namespace engine {
namespace {

constexpr float DefaultFadeSeconds = 0.15f;
/// A blended clip with a smaller share cannot be seen and is not sampled.
constexpr float SmallestShare = 0.01f;

// A missing key leaves `value` as it was, so defaults are set before the call.
template <class T>
void ReadOptional(const Node& map, std::string_view key, T& value) {
    if (const Node* node = map.Find(key)) value = Read<T>(*node);
}

std::vector<Node> OneOrMany(const Node& node) {
    return node.IsSequence() ? node.Items() : std::vector<Node>{node};
}

AnimatorController::Motion ReadMotion(const Node& node) {
    node.AllowOnly({"at", "clip", "speed"});
    AnimatorController::Motion motion{Read<AssetRef<AnimationClip>>(node["clip"])};
    // A single number is a place on the x axis: `at: 2` becomes (2, 0), which fits a blend with
    // one parameter, whose y stays 0.
    motion.at = node["at"].IsSequence() ? Read<Vector2>(node["at"]) : Vector2(node["at"].AsFloat(), 0.0f);
    ReadOptional(node, "speed", motion.speed);
    // Playback divides the clip's length by this speed and reads the clip without a check, so
    // neither may be missing or zero.
    if (!motion.clip || motion.speed <= 0.0f) node.Fail("a blended clip needs a clip and a speed above 0");
    return motion;
}

int ReadStateName(const AnimatorController::Layer& layer, const Node& node) {
    const int state = layer.FindState(node.AsString());
    if (state == AnimatorController::None) node.Fail("the layer has no state '" + node.AsString() + "'");
    return state;
}

}  // namespace

// A motion's influence falls from 1 at its own point to 0 at the line through each other point. On one axis that is
// plain interpolation between neighbours.
void AnimatorController::State::Weigh(const Vector2& point, std::span<float> weights) const {
    // With motions at 0, 2 and 6 and the point at 3, the first falls to -0.5 and counts as 0, the
    // second gets 1 - 4/16 = 0.75 and the third 1 - 12/16 = 0.25.
    float total = 0.0f;
    for (std::size_t index = 0; index < motions.size(); ++index) {
        const Vector2 offset = point - motions[index].at;
        float weight = 1.0f;
        for (std::size_t other = 0; other < motions.size() && weight >= SmallestShare; ++other) {
            const Vector2 towards = motions[other].at - motions[index].at;
            const float squaredLength = glm::dot(towards, towards);
            // The motion itself, and any other at the same point, has no distance to divide by and
            // is passed over.
            if (squaredLength > 0.0f) weight = std::min(weight, 1.0f - glm::dot(offset, towards) / squaredLength);
        }
        weights[index] = weight >= SmallestShare ? weight : 0.0f;
        total += weights[index];
    }
    // Dividing by the total makes up for dropped shares: 0.995 and 0.005 become 1 and 0. Only the
    // entries of existing motions are written, and a state without motions writes none.
    for (std::size_t index = 0; index < motions.size(); ++index) weights[index] /= total;
}

// Parameters of every kind are stored as floats, with false and an unset trigger as 0, so one
// comparison serves them all. The default case is Greater.
bool AnimatorController::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equal:
            return actual == value;
        case Test::NotEqual:
            return actual != value;
        case Test::LessOrEqual:
            return actual <= value;
        case Test::GreaterOrEqual:
            return actual >= value;
        case Test::Less:
            return actual < value;
        default:
            return actual > value;
    }
}

int AnimatorController::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? None : static_cast<int>(found - states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? None : static_cast<int>(found - parameters_.begin());
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameterNodes_)
        .Field("layers", &AnimatorController::layerNodes_)
        .Field("states", &AnimatorController::stateNodes_)
        .Field("transitions", &AnimatorController::transitionNodes_);
}

// Parameters come first because states and conditions look their names up in `parameters_`.
void AnimatorController::OnLoaded() {
    for (const auto& [name, node] : parameterNodes_.Entries()) {
        const std::string& text = node.AsString();
        // `true` starts at 1, while `false` and `trigger` start at 0. Any other text is read as a
        // number on the next line.
        Parameter parameter{name, text == "true" ? 1.0f : 0.0f, text == "trigger"};
        if (text != "true" && text != "false" && !parameter.isTrigger) parameter.initial = node.AsFloat();
        parameters_.push_back(parameter);
    }
    // States given at the top level form layer 0, with the default weight and no mask, ahead of
    // those listed under `layers`.
    if (!stateNodes_.IsNull()) layers_.Add(ReadLayer(stateNodes_, &transitionNodes_));
    for (const Node& node : layerNodes_.Items()) {
        node.AllowOnly({"states", "transitions", "mask", "weight", "additive", "ik"});
        Layer layer = ReadLayer(node["states"], node.Find("transitions"));
        ReadOptional(node, "mask", layer.mask);
        ReadOptional(node, "weight", layer.weight);
        ReadOptional(node, "additive", layer.additive);
        ReadOptional(node, "ik", layer.ik);
        layers_.Add(std::move(layer));
    }
}

int AnimatorController::ReadParameterName(const std::string& name, const Node& place) const {
    const int parameter = FindParameter(name);
    if (parameter == None) place.Fail("there is no parameter '" + name + "'");
    return parameter;
}

AnimatorController::Layer AnimatorController::ReadLayer(const Node& states, const Node* transitions) const {
    Layer layer;
    for (const auto& [name, node] : states.Entries()) layer.states.push_back(ReadState(name, node));
    // State 0 is where a layer starts, so there has to be one.
    if (layer.states.empty()) states.Fail("a layer needs a state");
    if (!transitions) return layer;
    // Transitions name their states, so all states of the layer must have been read by now.
    for (const Node& node : transitions->Items()) layer.transitions.push_back(ReadTransition(layer, node));
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const std::string& name, const Node& node) const {
    State state;
    state.name = name;
    // A state without a value is allowed: it has no motions and adds nothing to the pose.
    if (node.IsNull()) return state;
    const Node* clip = node.IsScalar() ? &node : node.Find("clip");
    if (clip) state.motions.push_back({Read<AssetRef<AnimationClip>>(*clip)});
    // An empty clip reference leaves the state without motions, so a motion that is kept has a
    // clip to read.
    if (clip && !state.motions[0].clip) state.motions.clear();
    if (node.IsScalar()) return state;

    node.AllowOnly({"clip", "blend", "clips", "speed", "speedParameter", "behaviour"});
    if (const Node* blend = node.Find("blend")) {
        const std::vector<Node> axes = OneOrMany(*blend);
        // A blend takes its motions from `clips`, so a `clip` beside it is refused.
        if (axes.empty() || axes.size() > 2 || clip) blend->Fail("a blend takes one or two parameters and `clips`");
        state.blendX = ReadParameterName(axes[0].AsString(), axes[0]);
        if (axes.size() == 2) state.blendY = ReadParameterName(axes[1].AsString(), axes[1]);
        for (const Node& motion : node["clips"].Items()) state.motions.push_back(ReadMotion(motion));
        // Playback keeps the shares in an array of this fixed size.
        if (state.motions.size() > MaxBlendedClips) blend->Fail("too many clips in one blend");
    }
    if (const Node* parameter = node.Find("speedParameter")) {
        state.speedParameter = ReadParameterName(parameter->AsString(), *parameter);
    }
    ReadOptional(node, "speed", state.speed);
    ReadOptional(node, "behaviour", state.behaviour);
    return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const Layer& layer, const Node& node) const {
    node.AllowOnly({"from", "to", "when", "exit", "fade"});
    Transition transition;
    transition.to = ReadStateName(layer, node["to"]);
    if (const Node* from = node.Find("from")) {
        for (const Node& name : OneOrMany(*from)) transition.from.push_back(ReadStateName(layer, name));
    }
    if (const Node* when = node.Find("when")) {
        // All parts must hold: `speed > 3 and grounded` gives two conditions.
        for (const std::string& text : Split(when->AsString(), " and ")) {
            transition.conditions.push_back(ReadCondition(Trim(text), *when));
        }
    }
    // Without conditions, the transition waits for one full round of the source state. With
    // conditions it may leave at once. An `exit` in the node replaces either default.
    transition.exit = transition.conditions.empty() ? 1.0f : 0.0f;
    transition.fade = DefaultFadeSeconds;
    ReadOptional(node, "exit", transition.exit);
    ReadOptional(node, "fade", transition.fade);
    return transition;
}

// Three forms are read: a comparison such as `speed >= 2`, `not grounded` for a value equal to 0,
// and a bare `grounded` for any value but 0.
AnimatorController::Condition AnimatorController::ReadCondition(const std::string& text, const Node& place) const {
    using Test = Condition::Test;
    // The signs of two characters must be tried first. Otherwise `speed <= 2` would be split at
    // `<` and leave `= 2` as its number.
    static constexpr std::pair<std::string_view, Test> Signs[] = {
        {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
        {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater}};
    for (const auto& [sign, test] : Signs) {
        const List<std::string> sides = Split(text, sign);
        if (sides.Count() != 2) continue;
        const std::optional<float> value = ParseFloat(sides[1]);
        if (!value) place.Fail("expected a number in '" + text + "'");
        return {ReadParameterName(Trim(sides[0]), place), test, *value};
    }
    constexpr std::string_view Not = "not ";
    if (text.starts_with(Not)) return {ReadParameterName(text.substr(Not.size()), place), Test::Equal, 0.0f};
    return {ReadParameterName(text, place), Test::NotEqual, 0.0f};
}

REGISTER_ASSET(AnimatorController);

}  // namespace engine
