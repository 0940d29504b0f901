#pragma once

#include <span>

#include "engine/animation/animation_clip.h"

namespace engine {

class Animator;

/// A state as it is playing.
struct AnimatorStateInfo {
    std::string_view name;
    /// Seconds of one round of its clip, before any speed.
    float length = 0.0f;
    /// Rounds played: 1 at the end of the clip, and growing from there.
    float normalizedTime = 0.0f;

    bool IsName(std::string_view other) const { return name == other; }
};

/// Code attached to a state. Subclasses are registered as assets and shared by every animator that uses them.
class AnimatorStateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layer*/) {}
};

/// The parameters, layers, states and transitions of an Animator. docs/animation.md gives the format.
class AnimatorController : public Asset {
public:
    static constexpr int None = -1;
    static constexpr std::size_t MaxBlendedClips = 32;

    struct Parameter {
        std::string name;
        float initial = 0.0f;
        bool isTrigger = false;
    };
    struct Motion {
        AssetRef<AnimationClip> clip;
        /// Its place among the values of the blend parameters.
        Vector2 at{0.0f};
        float speed = 1.0f;
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;
        int blendX = None, blendY = None;
        float speed = 1.0f;
        int speedParameter = None;
        AssetRef<AnimatorStateBehaviour> behaviour;

        /// Fills in each motion's share at that point of the blend; the shares add up to 1.
        void Weigh(const Vector2& point, std::span<float> weights) const;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, LessOrEqual, GreaterOrEqual, Less, Greater };
        int parameter;
        Test test;
        float value;

        bool Holds(float actual) const;
    };
    struct Transition {
        /// Empty: any state but the target.
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions;
        /// The rounds of the source state that must have played.
        float exit = 0.0f;
        float fade = 0.0f;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<std::string> mask;
        float weight = 1.0f;
        bool additive = false, ik = false;

        int FindState(std::string_view name) const;
    };

    static void Describe(Type<AnimatorController>& type);
    void OnLoaded() override;

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    const List<Layer>& Layers() const { return layers_; }
    int FindParameter(std::string_view name) const;

private:
    int ReadParameterName(const std::string& name, const Node& place) const;
    Layer ReadLayer(const Node& states, const Node* transitions) const;
    State ReadState(const std::string& name, const Node& node) const;
    Transition ReadTransition(const Layer& layer, const Node& node) const;
    Condition ReadCondition(const std::string& text, const Node& place) const;

    Node parameterNodes_, layerNodes_, stateNodes_, transitionNodes_;
    std::vector<Parameter> parameters_;
    List<Layer> layers_;
};

}  // namespace engine
