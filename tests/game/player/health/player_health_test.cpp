/*
 * Plays the local player and checks how health falls through single hits, repeating damage and
 * bleeding, and how regeneration, kits and revival bring it back. The tests change health through
 * the component, a called method or the pick-up event, let game time pass with Wait and compare
 * exact values, so the waits end between two beats and not on one.
 */
#include "game/ground/events/event_handler.h"
#include "tests/game/player/local_player_test.h"

namespace {

class PlayerHealth : public LocalPlayerTest {
protected:
    static void Hit(int damage) {
        DamageData hit;
        hit.Damage = damage;
        hit.From = "Somebody";
        Health().GetDamage(hit);
    }
    static void Call(const char* name, const auto&... arguments) {
        Health().View().Call(name, online::Target::All, arguments...);
    }
};

TEST_F(PlayerHealth, ALevelRuleOfZeroGivesAMaximumOfOne) {
    DefineRule(Rule::PlayerHealth, 0.0f);
    Play();
    EXPECT_EQ(Health().health, 1.0f);
    EXPECT_TRUE(Health().PlayerDieWith(1));
}

TEST_F(PlayerHealth, ItRegeneratesAfterAPauseAndNeitherThatNorAKitOverfillsIt) {
    Play();
    Hit(30);
    Wait(3.0);
    // Three seconds are still within the pause, so the kit finds 70 and makes it 90.
    EXPECT_EQ(Health().health, 70.0f);
    kx_EventHandler::PickUpEvent(20);
    EXPECT_EQ(Health().health, 90.0f);
    Wait(6.0);
    EXPECT_EQ(Health().health, 100.0f);
    kx_EventHandler::PickUpEvent(20);
    EXPECT_EQ(Health().health, 100.0f);
}

TEST_F(PlayerHealth, RepeatingDamageStrikesAtOnceAndThenOnItsBeatUntilCancelled) {
    Play();
    Health().DoRepetingDamage(10, 1);
    // Strikes fall at 0, 1 and 2 seconds, so 100 - 3 * 10 leaves 70; the wait after cancelling
    // would show a fourth.
    Wait(2.5);
    Health().CancelRepetingDamage();
    Wait(2.0);
    EXPECT_EQ(Health().health, 70.0f);
}

TEST_F(PlayerHealth, AKnockedPlayerBleedsUnlessHeIsBeingRevivedAndOnlyHeIsRevived) {
    Play();
    Health().RevivePlayer();
    EXPECT_EQ(Health().health, 100.0f);

    const float full = Health().health, bleeding = Health().BleedingDelay;
    Call("KnockDown", "Somebody");
    EXPECT_EQ(Controller().State, PlayerState::Knocked);
    Wait(bleeding * 0.9);
    EXPECT_EQ(Health().health, full) << "no drop before the first beat";
    // 0.9 and 0.2 of the delay add up to 1.1 beats, which holds exactly one drop.
    Wait(bleeding * 0.2);
    const float bled = full - static_cast<float>(Health().BleedingDamage);
    EXPECT_EQ(Health().health, bled) << "one drop on the first beat";
    Health().OnReviveInteract(true);
    Wait(bleeding);
    EXPECT_EQ(Health().health, bled);
    Health().OnReviveInteract(false);
    EXPECT_TRUE(Health().IsKnocked);

    Health().RevivePlayer();
    EXPECT_EQ(Health().health, 50.0f);
    EXPECT_EQ(Controller().State, PlayerState::Idle);
    Wait(3.0);
    EXPECT_GE(Health().health, 50.0f);
}

}  // namespace
