/*
 * Plays short clips written as YAML on a small tree of objects and checks poses, fields and events
 * after a number of steps. PlayerWith spawns the tree anew for each test and keeps its root, arm
 * and probe in the fixture. The probe offers clips two fields to animate and an action that
 * records its calls. The expected numbers rest on 60 steps to a second.
 */
#include "engine/animation/animation_player.h"

#include "tests/support/world_test.h"

namespace {

using namespace engine;

class ClipProbe : public Component {
public:
    // Clips find the members by these names, as in `ClipProbe.amount` and `Mark(1)`.
    static void Describe(Type<ClipProbe>& type) {
        type.Field("amount", &ClipProbe::amount).Field("tint", &ClipProbe::tint).Action("Mark", &ClipProbe::Mark);
    }
    void Mark(int number) { marks.push_back(number); }

    float amount = 0.0f;
    Color tint;
    std::vector<int> marks;
};
REGISTER_COMPONENT(ClipProbe);

class AnimationPlayerTest : public support::WorldTest {
protected:
    // The text goes inside the braces of `clips`, so it must be a list of `name: {...}` entries.
    // To be called before `root`, `arm` or `probe` is used.
    Ref<AnimationPlayer> PlayerWith(const std::string& clips) {
        root = Spawn("components: {ClipProbe: {}, AnimationPlayer: {clips: {" + clips +
                     "}}}\nchildren: [{name: Arm, position: [1, 0, 0], children: [{name: Hand}]}, {name: Other}]");
        arm = root->Find("Arm");
        probe = root->GetComponent<ClipProbe>();
        return root->GetComponent<AnimationPlayer>();
    }

    Ref<Object> root, arm;
    Ref<ClipProbe> probe;
};

TEST_F(AnimationPlayerTest, PlaysPosesAndFieldsAndHoldsTheEnd) {
    // The track `Absent` names no object in the tree, and the clip has to play regardless.
    const auto player = PlayerWith(R"(a: {ease: linear, tracks: {
        Arm: {position: {0: [0, 0, 0], 1: [0, 4, 0]}},
        Hand: {0: [0, 0, 0], 1: [0, 360, 0]},
        Absent: [1, 2, 3],
        Other: {active: {0: true, 0.6: false}},
        .: {ClipProbe.amount: {0: 0, 1: 10}, ClipProbe.tint: {0: "#000000", 1: "#ff0000"}}}})");
    player->Play("a", 2.0f);
    // 15 steps are a quarter of a second, at double speed 0.5 in the clip: halfway for each track,
    // and just before `Other` is switched off at 0.6.
    Step(15);
    EXPECT_NEAR(arm->LocalPosition().y, 2.0f, 0.01f);
    EXPECT_NEAR(arm->Find("Hand")->Forward().z, -1.0f, 0.01f) << "half of a full turn";
    EXPECT_NEAR(probe->amount, 5.0f, 0.01f);
    EXPECT_NEAR(probe->tint.r, 0.5f, 0.01f);
    EXPECT_TRUE(root->Find("Other")->ActiveSelf());

    Wait(1.0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 4.0f);
    EXPECT_FALSE(root->Find("Other")->ActiveSelf());
}

TEST_F(AnimationPlayerTest, FadesFromRestOffsetsAndPutsBackWhatTheNextClipLacks) {
    const auto player = PlayerWith(R"(up: {relative: true, tracks: {Arm: {position: [0, 2, 0]}}},
                                      other: {tracks: {Other: [0, 90, 0]}})");
    player->Play("up");
    Step();
    // A relative clip adds to the rest position: (1, 0, 0) and (0, 2, 0) make (1, 2, 0).
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 2, 0));
    player->CrossFade("other", 0.5f);
    // Half of the fade of 0.5 seconds: the arm has sunk from 2 to 1, and `Other` has turned 45 of
    // its 90 degrees.
    Step(15);
    EXPECT_NEAR(arm->LocalPosition().y, 1.0f, 0.01f);
    EXPECT_NEAR(root->Find("Other")->LocalEulerAngles().y, 45.0f, 0.5f);
    Wait(0.5);
    // The second clip has no track for the arm, which therefore returns to rest instead of keeping
    // its last pose.
    EXPECT_EQ(arm->LocalPosition(), Vector3(1, 0, 0));
}

TEST_F(AnimationPlayerTest, MirrorsALimbHalfACycleLater) {
    const auto player = PlayerWith(R"(walk: {loop: true, tracks: {
        Other: {mirror: Arm, shift: 0.5}, Arm: {0: [0, 0, 0], 0.5: [0, 40, 0], 1: [0, 0, 0]}}})");
    player->Play("walk");
    // One full round, so the arm is back at 0 degrees. `Other` is half a round off, where the arm
    // has 40, and mirroring makes that -40.
    Step(60);
    EXPECT_NEAR(DeltaAngle(0, arm->LocalEulerAngles().y), 0.0f, 0.5f);
    EXPECT_NEAR(DeltaAngle(0, root->Find("Other")->LocalEulerAngles().y), -40.0f, 0.5f);
}

TEST_F(AnimationPlayerTest, EachEventFiresOnceARoundAlsoAtTheEnds) {
    const auto player = PlayerWith(R"(once: {events: {0: Mark(1), 0.2: [Mark(2), Mark(3)]}},
                                      round: {loop: true, length: 0.5, events: {0.25: Mark(4)}})");
    player->Play("once");
    Wait(1.0);
    player->Play("round");
    // 1.5 seconds hold three rounds of 0.5, hence three times the mark 4.
    Wait(1.5);
    EXPECT_THAT(probe->marks, testing::ElementsAre(1, 2, 3, 4, 4, 4));
}

TEST_F(AnimationPlayerTest, BadClipsAreLoadErrors) {
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: {Arm: {colour: 1}}", "cannot be animated"},
        {"tracks: {Arm: {ClipProbe.absent: 1}}", "cannot be animated"},
        {"tracks: {Arm: {1: 0, 0.5: 0}}", "must rise"},
        {"tracks: {Arm: {mirror: Leg}}", "to mirror"},
        {"events: {0: Unheard}", "Unheard"},
    };
    for (int number = 0; const auto& [yaml, message] : cases) {
        // A fresh name for each case, so that no load can be answered with an asset from an
        // earlier one.
        const std::string name = "bad" + std::to_string(number++);
        AddContent("animations/" + name + ".yaml", "type: AnimationClip\n" + yaml);
        EXPECT_THAT([&] { LoadAsset<AnimationClip>(name); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
