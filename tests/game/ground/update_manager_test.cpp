/*
 * Checks which hooks the update manager calls, when, and for whom. Counters record their calls
 * while the tests step frames by hand. Behaviours made before the manager join it through the
 * level-loaded event, later ones when they are created, and enabling, disabling or adding during a
 * pass must not cost the others their turn.
 */
#include "game/ground/update/update_manager.h"

#include "game/ground/events/event_handler.h"
#include "tests/support/world_test.h"

namespace {

struct Counter : kx_MonoBehaviour {
    void OnUpdate() override {
        // Counting comes before the injected action, so a hook that throws is still counted.
        ++updates;
        if (duringUpdate) duringUpdate();
    }
    void OnLateUpdate() override { ++lateUpdates; }
    void OnSlowUpdate() override { ++slowUpdates; }

    int updates = 0, lateUpdates = 0, slowUpdates = 0;
    std::function<void()> duringUpdate;
};

class UpdateManager : public support::WorldTest {
protected:
    void AddManager() {
        Spawn("components: {kx_UpdateManager: {}}");
        Step();
    }
    static Counter& AddCounter() { return Object::Create("Counter")->AddComponent<Counter>(); }
};

TEST_F(UpdateManager, TheSlowRoundIsTimedFromTheLastOne) {
    AddManager();
    Counter& counter = AddCounter();
    // A frame of 0.3 s is too short for a slow round, so one falls on every second frame: eight
    // frames give four.
    for (int frame = 0; frame < 8; ++frame) world->Step(0.3);
    EXPECT_EQ(counter.updates, 8);
    EXPECT_EQ(counter.slowUpdates, 4);
}

TEST_F(UpdateManager, TheSlowClockStandsStillWhileNobodyHasASlowHook) {
    AddManager();
    while (Time::Now() < 0.5 - 1e-6) world->Step(0.1);
    // Half a second has passed with nobody to serve. Had a round been spent on that, this counter
    // would wait a further interval; instead the next frame serves it.
    Counter& counter = AddCounter();
    world->Step(0.1);
    EXPECT_EQ(counter.slowUpdates, 1);
}

TEST_F(UpdateManager, ABehaviourCreatedDisabledGetsOnlyTheUnconditionalHooks) {
    AddManager();
    const auto object = Object::Create("Sleeper");
    // The object sleeps while the component is added, so the behaviour can be disabled before it
    // ever wakes. The late hook runs all the same.
    object->SetActive(false);
    Counter& counter = object->AddComponent<Counter>();
    counter.SetEnabled(false);
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(counter.updates, 0);
    EXPECT_EQ(counter.lateUpdates, 3);
}

TEST_F(UpdateManager, ChangesAndFailuresDuringAPassCostNobodyHisTurn) {
    AddManager();
    Counter &first = AddCounter(), &second = AddCounter(), &third = AddCounter();
    Counter* added = nullptr;
    first.duringUpdate = [&] {
        first.SetEnabled(false);
        added = &AddCounter();
    };
    second.duringUpdate = [] { throw std::runtime_error("broken hook"); };
    Step();
    EXPECT_TRUE(support::LoggedError("broken hook"));
    EXPECT_EQ(second.updates, 1);
    EXPECT_EQ(third.updates, 1);
    // A behaviour added during the pass still gets its update in the same frame.
    EXPECT_EQ(added->updates, 1);
}

TEST_F(UpdateManager, EarlyBehavioursJoinOnceWhenTheLevelHasLoaded) {
    Counter &toggled = AddCounter(), &disabled = AddCounter();
    // Switching off and on could register the behaviour twice; a single update after the event
    // shows that it joined once.
    toggled.SetEnabled(false);
    toggled.SetEnabled(true);
    disabled.SetEnabled(false);
    AddManager();
    EXPECT_EQ(toggled.updates, 0);

    kx_EventHandler::OnCustomLevelLoadedEvent();
    Step();
    EXPECT_EQ(toggled.updates, 1);
    EXPECT_EQ(disabled.lateUpdates, 0);
}

}  // namespace
