/*
 * Takes objects and components through creation, enabling, frames, copying, scene changes and
 * destruction, and checks what runs and in which order. HookProbe writes each lifecycle hook
 * except OnFrame to one shared list, which tests compare as a whole or clear to look at a single
 * step. Time moves on only when a test asks for it with Step or Wait, so effects that are put off
 * to a later frame can be checked before and after.
 */
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Shared by all probes and kept outside them, so that it can still be read after they are
// destroyed.
std::vector<std::string> hooks;

class HookProbe : public Component {
public:
    // Makes the two references settable from YAML under these names, as in {other: C}.
    static void Describe(Type<HookProbe>& type) {
        type.Field("other", &HookProbe::other).Field("uses", &HookProbe::uses);
    }

    Ref<HookProbe> other;
    Ref<Object> uses;
    std::function<void()> eachFrame;

private:
    void Note(const char* hook) { hooks.push_back(Self().Name() + "." + hook); }
    // Finding more than one probe here shows that the other objects of the scene already existed
    // when the first hook ran.
    void OnCreate() override { Note(FindAll<HookProbe>().Count() > 1 ? "create among others" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        // An empty std::function throws when called, and most probes have none set.
        if (eachFrame) eachFrame();
    }
};
REGISTER_COMPONENT(HookProbe);

class Objects : public support::WorldTest {
protected:
    Objects() { hooks.clear(); }
    HookProbe& Probe(const char* name) { return Object::Create(name)->AddComponent<HookProbe>(); }
};

TEST_F(Objects, ASceneIsCreatedInFileOrderBeforeAnythingStarts) {
    AddContent("scenes/order.yaml", R"(
name: Order
objects:
  - {name: A, components: {HookProbe: {}}, children: [{name: Off, active: false, components: {HookProbe: {}}}]}
  - {name: B, components: {HookProbe: {enabled: false}}}
  - {name: C, components: {HookProbe: {}}})");
    Open("Order");
    // Off is inactive and gets no hook at all. B is disabled, so it is created but neither enabled
    // nor started. Both starts come after the last creation.
    EXPECT_THAT(hooks, ElementsAre("A.create among others", "A.enable", "B.create among others",
                                   "C.create among others", "C.enable", "A.start", "C.start"));
    hooks.clear();
    FindObject("A")->Find("Off")->SetActive(true);
    // Activation creates and enables at once; the start is still missing because no frame has run
    // since.
    EXPECT_THAT(hooks, ElementsAre("Off.create among others", "Off.enable"));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    const auto parent = Spawn("{name: P, children: [{name: C, components: {HookProbe: {}}}]}");
    const auto probe = parent->GetComponentInChildren<HookProbe>();
    // Due at 0.5 seconds, so the object must still be there after 0.4.
    Destroy(parent, 0.5f);
    Wait(0.4);
    ASSERT_TRUE(probe);
    hooks.clear();
    Destroy(parent);
    // Asking twice must not run the hooks twice.
    Destroy(parent);
    EXPECT_TRUE(parent);
    Step();
    EXPECT_THAT(hooks, ElementsAre("C.disable", "C.destroy"));
    EXPECT_FALSE(parent);
    // A new probe must not bring the old reference back to life.
    Probe("Newcomer");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Self(), std::logic_error);
    // Passes the moment when the delayed destruction from above falls due, with its object long
    // gone.
    Wait(0.2);
}

TEST_F(Objects, AFailingHookIsLoggedAndTheOthersRunOn) {
    int frames = 0;
    // Reads past the end of a list with one element, which throws inside the hook.
    Probe("Broken").eachFrame = [] { List<int>{1}[1]; };
    Probe("Sound").eachFrame = [&] { ++frames; };
    Step(3);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(support::LoggedError("OnFrame of HookProbe on Broken"));
}

TEST_F(Objects, ACopyRefersToItsOwnPartsAndKeepsOutsideReferences) {
    const auto original =
        Spawn("{name: P, components: {HookProbe: {other: C}}, children: [{name: C, components: {HookProbe: {}}}]}");
    const auto outside = Object::Create("Outside");
    original->GetComponent<HookProbe>()->uses = outside;
    const auto copy = Instantiate(original);
    EXPECT_EQ(copy->Name(), "P(Clone)");
    // The reference between parts of the original must lead to the matching part of the copy, not
    // back to the original's child.
    EXPECT_EQ(&copy->GetComponent<HookProbe>()->other->Self(), &copy->Child(0));
    EXPECT_TRUE(copy->GetComponent<HookProbe>()->uses == outside);
}

TEST_F(Objects, OnlyKeptObjectsOutliveASceneAndSingletonsSearchAgain) {
    AddContent("scenes/next.yaml", "{name: Next, objects: [{name: Fresh, components: {HookProbe: {}}}]}");
    EXPECT_FALSE(Singleton<HookProbe>());
    Probe("Old");
    const auto kept = Object::Create("Kept");
    KeepAcrossScenes(*kept);
    EXPECT_EQ(Singleton<HookProbe>()->Self().Name(), "Old");

    const auto load = LoadSceneInBackground("Next");
    // Holds the load just before the switch: progress stays at 0.9 and the old scene remains,
    // however many frames pass.
    load->allowActivation = false;
    Step(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(SceneName(), "");
    load->allowActivation = true;
    Step();
    EXPECT_EQ(SceneName(), "Next");
    EXPECT_TRUE(kept);
    // Old went with its scene, so an answer remembered from the earlier call would be wrong here.
    EXPECT_EQ(Singleton<HookProbe>()->Self().Name(), "Fresh");
}

TEST_F(Objects, WholeNamesWinOverPathsAndPosesFollowTheParent) {
    const auto root = Spawn(R"({name: R, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [
        {name: A, children: [{name: B}]}, {name: A/B, position: [0, 0, 1]}]})");
    // Two objects fit: the child whose whole name is A/B, and B below A. The whole name wins.
    const auto child = root->Find("A/B");
    ASSERT_EQ(child->Name(), "A/B");
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's
    // (1, 0, 0).
    EXPECT_LT(Distance(child->Position(), Vector3(3, 0, 0)), 1e-5f);
    // Letting go of the parent keeps the place in the world, and later moves of the old parent
    // have no effect.
    child->SetParent({});
    root->SetPosition({9, 9, 9});
    EXPECT_LT(Distance(child->Position(), Vector3(3, 0, 0)), 1e-5f);
    EXPECT_EQ(root->Find("A/B")->Name(), "B");
    // A parent below its own child would close a loop.
    EXPECT_THROW(root->SetParent(root->Find("A")), std::logic_error);
}

TEST_F(Objects, EventsCallASnapshotAndSkipOwnersThatAreGone) {
    Event<int> event;
    std::vector<int> calls;
    HookProbe &first = Probe("First"), &second = Probe("Second");
    event.Add(&first, [&](int value) {
        calls.push_back(value);
        event.RemoveAll(&second);
    });
    event.Add(&second, [&](int value) { calls.push_back(-value); });
    event(1);
    event(2);
    Destroy(first);
    Step();
    event(3);
    // The first call still reaches the second listener, although it was removed during that call,
    // which gives 1 and -1. The second call gives only 2, and the third finds no owner left.
    EXPECT_THAT(calls, ElementsAre(1, -1, 2));
}

// Counts before it waits, so the first count comes with the start. It never ends by itself, and
// the counter must outlive it.
Routine Count(int* counter, float seconds) {
    for (;;) {
        ++*counter;
        co_await Seconds(seconds);
    }
}

Routine Fail() {
    // Waits a frame first, so the failure comes when the routine is resumed and not while it is
    // being started.
    co_await NextFrame();
    throw std::runtime_error("inner failure");
}

Routine AwaitFailure(bool* wentOn) {
    co_await Fail();
    *wentOn = true;
}

TEST_F(Objects, ARoutineRunsAtOnceAndEndsWithItsObjectNotItsComponent) {
    HookProbe& probe = Probe("P");
    int counter = 0;
    const RoutineHandle handle = probe.StartRoutine(Count(&counter, 1));
    EXPECT_EQ(counter, 1);
    probe.SetEnabled(false);
    Wait(2);
    // One count at the start and one after each of the two seconds, although the component is
    // disabled.
    EXPECT_EQ(counter, 3);
    probe.Self().SetActive(false);
    // Switching the object on again does not revive the routine.
    probe.Self().SetActive(true);
    Wait(2);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(handle.IsRunning());

    bool wentOn = false;
    probe.StartRoutine(AwaitFailure(&wentOn));
    Step(2);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(support::LoggedError("inner failure"));
}

TEST_F(Objects, DelayedCallsFireOnInactiveObjectsAndCancelByName) {
    HookProbe& probe = Probe("P");
    int once = 0, repeated = 0;
    probe.Invoke("once", 1, [&] { ++once; });
    probe.InvokeRepeating("repeat", 0.5f, 0.5f, [&] { ++repeated; });
    probe.Self().SetActive(false);
    Wait(2);
    probe.CancelInvoke("repeat");
    Wait(2);
    EXPECT_EQ(once, 1);
    // Fires at 0.5, 1, 1.5 and 2 seconds; the two seconds after the cancellation add nothing.
    EXPECT_EQ(repeated, 4);
}

TEST_F(Objects, BackgroundResultsDoNotReachAnOwnerThatIsGone) {
    HookProbe &kept = Probe("Kept"), &lost = Probe("Lost");
    std::vector<std::string> results;
    kept.eachFrame = [&, sent = false]() mutable {
        // Returns the old value while setting the new one, so the work is sent in the first frame
        // only.
        if (std::exchange(sent, true)) return;
        RunInBackground([] {}, [&] { results.push_back("kept"); }, kept.Life());
        RunInBackground([] {}, [&] { results.push_back("lost"); }, lost.Life());
        Destroy(lost);
    };
    Step(2);
    EXPECT_THAT(results, ElementsAre("kept"));
}

}  // namespace
