#pragma once

#include "engine/animation/animation_driver.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/humanoid.h"

namespace engine {

/// Runs a controller's layered state machines on its object and those below it. Disabling the component freezes the
/// pose; deactivating the object also puts the states and parameters back to their start.
class Animator : public AnimationDriver {
public:
    static constexpr int AnyLayer = -1;

    static void Describe(Type<Animator>& type);

    /// Read when the animator is first used.
    AssetRef<AnimatorController> controller;

    // An unknown parameter or state logs one warning and changes nothing.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1.0f); }
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name) { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) { return GetFloat(name) != 0.0f; }

    /// Starts the state, even if it is the current one.
    void Play(std::string_view state, int layer = AnyLayer, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float fadeSeconds, int layer = AnyLayer, float normalizedTime = 0.0f);
    /// Puts the states and parameters back to their start.
    void Rebind();
    /// Moves on by that many seconds and writes the pose now, without waiting for the frame's turn.
    void Evaluate(float seconds) { Advance(seconds); }

    bool HasState(std::string_view state, int layer = AnyLayer);
    /// During a cross-fade, the state that is fading in.
    AnimatorStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);
    void SetLayerWeight(int layer, float weight);

    /// Whether there is an object named "Hips" below this one.
    bool IsHumanoid();
    /// None when the rig lacks that bone.
    Ref<Object> Bone(HumanBone bone);

    // For OnAnimatorIK, which the components of this object get for each `ik` layer once the pose is written. The
    // goals are solved after each call, and their weights start from 0 in the next.
    void SetLookAtPosition(const Vector3& position);
    /// `clamp`: 0 lets the body look anywhere, 0.5 a right angle to each side, 1 only straight ahead.
    void SetLookAtWeight(float weight, float body = 0.0f, float head = 1.0f, float clamp = 0.5f);
    void SetIKPosition(IKGoal goal, const Vector3& position);
    /// A hand takes this world rotation; a foot's sole lies flat on its x-z plane.
    void SetIKRotation(IKGoal goal, const Quaternion& rotation);
    /// Follows an object's pose as it is when the limb is solved, such as a grip on a gun in the other hand.
    void SetIKTarget(IKGoal goal, Ref<Object> target);
    void SetIKPositionWeight(IKGoal goal, float weight);
    void SetIKRotationWeight(IKGoal goal, float weight);

private:
    using State = AnimatorController::State;
    struct Playing {
        int state = 0;
        float progress = 0.0f, weight = 0.0f;
    };
    struct LayerRun {
        const AnimatorController::Layer* layer = nullptr;
        FadeStack<Playing> playing;
        /// For each state, the mixer's numbers of its clips.
        std::vector<std::vector<int>> clips;
        std::vector<bool> mask;
        float weight = 1.0f;
    };
    using Shares = std::array<float, AnimatorController::MaxBlendedClips>;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds) override;
    void PlayNamed(const std::string& state) { Play(state); }
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

    void Prepare();
    HumanoidRig& Rig();
    int ParameterNamed(std::string_view name);
    void WarnOnce(std::string_view kind, std::string_view name);
    void Enter(int layer, int state, float fadeSeconds, float normalizedTime);
    void TakeTransition(int layer);
    void MixLayer(LayerRun& run, float seconds);
    /// Gives the length of a round with these shares.
    float Weigh(const State& state, Shares& shares) const;
    void RunIK();

    AssetRef<AnimatorController> prepared_;
    List<LayerRun> layers_;
    std::vector<float> values_;
    std::unique_ptr<HumanoidRig> rig_;
    List<std::string> warned_;
    /// The state of the first layer, for tests.
    std::string stateName_;
    bool hasIK_ = false, writeEverything_ = true;
};

}  // namespace engine
