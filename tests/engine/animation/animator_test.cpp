/*
 * Drives an Animator on a simple skeleton, with controllers written as YAML, and checks the state
 * machine, blending, layers and inverse kinematics. AnimatorWith spawns the skeleton, and the
 * tests then set parameters, step the world and read the bones back through Part. Two helpers make
 * hidden moments visible: StateLogger writes state changes to the shared `stateLog`, and Poser
 * runs a test's own function whenever the animator asks for its targets.
 */
#include "engine/animation/animator.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

// Global because the logger is created from the controller's text, so a test has no object to ask.
// It outlives a test and has to be cleared before use.
std::vector<std::string> stateLog;

class StateLogger : public AnimatorStateBehaviour {
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        stateLog.push_back(Format("enter {0} {1}", state.name, state.length));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        stateLog.push_back(Format("exit {0}", state.name));
    }
};
REGISTER_ASSET(StateLogger);

// `pose` must be set before the first step of a controller with an `ik` layer, since calling an
// empty std::function throws.
class Poser : public Component {
public:
    std::function<void(Animator&)> pose;
    void OnAnimatorIK(int) override { pose(*GetComponent<Animator>()); }
};
REGISTER_COMPONENT(Poser);

class AnimatorTest : public support::WorldTest {
protected:
    // The text fills the braces of `controller`. The upper and lower arm bones are 0.3 long each,
    // and `Grip` hangs on the right hand, which the reaching test relies on.
    Ref<Animator> AnimatorWith(const std::string& controller) {
        root = Spawn("components: {Animator: {controller: {" + controller + "}}, Poser: {}}" + R"(
children:
  - name: Hips
    position: [0, 1, 0]
    children:
      - name: Spine
        children:
          - {name: Head, position: [0, 0.6, 0]}
          - {name: RightUpperArm, position: [0.2, 0.4, 0], children: [{name: RightLowerArm, position: [0, -0.3, 0],
             children: [{name: RightHand, position: [0, -0.3, 0], children: [{name: Grip, position: [0, 0, 0.1]}]}]}]}
          - {name: LeftUpperArm, position: [-0.2, 0.4, 0], children: [{name: LeftLowerArm, position: [0, -0.3, 0],
             children: [{name: LeftHand, position: [0, -0.3, 0]}]}]}
)");
        return root->GetComponent<Animator>();
    }
    Object& Part(std::string_view name) const { return *root->FindDescendant(name); }
    // A clip of one second that holds the object at a single position.
    static std::string MoveTo(const std::string& object, const std::string& position) {
        return "{length: 1, tracks: {" + object + ": {position: " + position + "}}}";
    }

    Ref<Object> root;
};

TEST_F(AnimatorTest, FollowsConditionsTriggersAndClipEnds) {
    stateLog.clear();
    const auto animator = AnimatorWith(R"(parameters: {Kind: 0, Ready: false, Go: trigger, Rate: 2},
        states: {Idle: {}, Work: {clip: {length: 1}, speedParameter: Rate, behaviour: {type: StateLogger}}},
        transitions: [{to: Work, when: Go and Ready and Kind >= 2}, {from: Work, to: Idle}])");
    animator->SetTrigger("Go");
    animator->SetInteger("Kind", 2);
    // The trigger and `Kind` are satisfied but `Ready` is not, so nothing happens. The trigger has
    // to stay set meanwhile, or the next attempt would fail.
    Step(2);
    EXPECT_EQ(animator->CurrentState().name, "Idle");

    animator->SetBool("Ready", true);
    Step(2);
    // During a transition the current state is already the one being entered.
    EXPECT_EQ(animator->CurrentState().name, "Work");
    EXPECT_TRUE(animator->IsInTransition());
    // At `Rate` 2 the clip of one second ends after 0.5. `Ready` and `Kind` still hold then, so an
    // unspent trigger would lead straight back to Work.
    Wait(0.6);
    EXPECT_EQ(animator->CurrentState().name, "Idle") << "at double speed, and the trigger is used up";
    // The logged length is the clip's own, not shortened by the speed.
    EXPECT_THAT(stateLog, testing::ElementsAre("enter Work 1", "exit Work"));

    animator->Play("Work");
    // Switching the object off and on starts the controller over: first state, and parameters at
    // their defaults.
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_FALSE(animator->GetBool("Ready"));
}

TEST_F(AnimatorTest, BlendsClipsByTwoParameters) {
    std::string clips;
    // Each clip moves the head to the very point at which it sits in the blend, so the head's
    // position shows how the clips were weighted.
    for (const auto& [x, y] : {std::pair{0, 0}, {0, 4}, {0, 8}, {0, -4}, {4, 0}, {-4, 0}}) {
        clips += Format("{at: [{0}, {1}], clip: ", x, y) + MoveTo("Head", Format("[{0}, {1}, 0]", x, y)) + "},";
    }
    const auto animator =
        AnimatorWith("parameters: {X: 0, Y: 0}, states: {Move: {blend: [X, Y], clips: [" + clips + "]}}");
    // For example, (0, 5) is three parts of the clip at 4 and one part of that at 8. (0, 30) lies
    // outside all clips and stops at the outermost, (0, 8).
    const std::pair<Vector2, Vector2> cases[] = {
        {{0, 0}, {0, 0}}, {{0, 5}, {0, 5}}, {{-1, 0}, {-1, 0}}, {{0, 30}, {0, 8}}};
    for (const auto& [input, expected] : cases) {
        animator->SetFloat("X", input.x);
        animator->SetFloat("Y", input.y);
        Step();
        EXPECT_LT(Distance(Vector2(Part("Head").LocalPosition()), expected), 0.01f) << input.x << ", " << input.y;
    }
}

TEST_F(AnimatorTest, LayersOverrideWithinTheirMaskOrAdd) {
    const auto animator = AnimatorWith(R"(layers: [
        {states: {Base: {clip: {tracks: {Hips: {position: [0, 2, 0]}, Head: {position: [0, 2, 0]}}}}}},
        {mask: [Spine], weight: 0.5, states: {Top: {clip: {tracks: {Hips: {position: 9}, Head: {position: [0, 4, 0]}}}}}},
        {additive: true, states: {Empty: {}, Hit: {clip: )" +
                                       MoveTo("Head", "[1, 0, 0]") + "}}}]");
    Step();
    // The hips lie above `Spine` and thus outside the second layer's mask, so they keep the first
    // layer's position.
    EXPECT_EQ(Part("Hips").LocalPosition(), Vector3(0, 2, 0));
    // Weight 0.5 puts the head halfway between the 2 of the first layer and the 4 of the second.
    EXPECT_EQ(Part("Head").LocalPosition(), Vector3(0, 3, 0));
    animator->Play("Hit");
    Step(3);
    // The additive layer puts its 1 on top of the blended (0, 3, 0) rather than replacing it.
    EXPECT_EQ(Part("Head").LocalPosition(), Vector3(1, 3, 0));
}

TEST_F(AnimatorTest, LooksAndReachesWithoutDrifting) {
    AnimatorWith("layers: [{ik: true, states: {Stand: {}}}]");
    root->SetEulerAngles({0, 90, 0});
    const Vector3 sight{5, 1.6f, 5}, hand{0.3f, 1.3f, 0};
    root->GetComponent<Poser>()->pose = [&](Animator& rig) {
        rig.SetLookAtPosition(sight);
        rig.SetLookAtWeight(1.0f, 0.4f);
        rig.SetIKPosition(IKGoal::RightHand, hand);
        // The target itself moves with the right hand, so the left hand meets it only if the right
        // arm is settled first.
        rig.SetIKTarget(IKGoal::LeftHand, Part("Grip"));
        for (const IKGoal goal : {IKGoal::RightHand, IKGoal::LeftHand}) rig.SetIKPositionWeight(goal, 1.0f);
    };
    // The pose must be the same after one frame and after 100 more; corrections piled upon the
    // previous frame's result would drift.
    for (const int frames : {1, 100}) {
        Step(frames);
        EXPECT_LT(Angle(Part("Head").Forward(), sight - Part("Head").Position()), 0.5f);
        // The root faces 90 degrees and the target lies at 45 from the head, at equal height,
        // which leaves a turn of -45. The spine takes 0.4 of it: -18.
        EXPECT_NEAR(DeltaAngle(0, Part("Spine").LocalEulerAngles().y), -18.0f, 0.5f);
        EXPECT_LT(Distance(Part("RightHand").Position(), hand), 0.002f);
        EXPECT_LT(Distance(Part("LeftHand").Position(), Part("Grip").Position()), 0.002f);
        EXPECT_LT(Part("RightLowerArm").Position().y, hand.y) << "the elbow hangs";
    }

    // Sets neither a look weight nor the left hand, and the head is expected to face forward
    // again, so weights do not carry over from earlier frames.
    root->GetComponent<Poser>()->pose = [](Animator& rig) {
        rig.SetIKPosition(IKGoal::RightHand, {50, 1.4f, -0.2f});
        rig.SetIKPositionWeight(IKGoal::RightHand, 1.0f);
    };
    Step();
    // The turned root puts the right shoulder at (0, 1.4, -0.2), with the target straight ahead
    // along x. The arm's 0.3 and 0.3 then end at x = 0.6.
    EXPECT_LT(Distance(Part("RightHand").Position(), {0.6f, 1.4f, -0.2f}), 0.002f)
        << "stretched towards what is too far";
    EXPECT_LT(Angle(Part("Head").Forward(), root->Forward()), 0.1f);
}

}  // namespace
