/*
 * Keeps the point that a climber is to be carried to and the time when he last left. It moves
 * nobody itself: callers choose a point and read its position.
 */
#include "game/player/items/ladder.h"

#include "engine/physics/collider.h"

namespace {

constexpr float SecondsUntilReuse = 1.5f;

}  // namespace

void kx_Ladder::Describe(engine::Type<kx_Ladder>& type) {
    type.Field("Points", &kx_Ladder::Points, engine::Required)
        .Field("TopCollider", &kx_Ladder::TopCollider, engine::Required)
        .Field("BottomCollider", &kx_Ladder::BottomCollider, engine::Required);
}

void kx_Ladder::OnCreate() {
    TopCollider->Self().SetName(TopTriggerName);
    BottomCollider->Self().SetName(BottomTriggerName);
}

void kx_Ladder::SetToTop() {
    // Heading for the top already counts as leaving, so the pause starts here.
    LastTime = Time::Now();
    Target(Top);
}

void kx_Ladder::JumpOut() {
    LastTime = Time::Now();
}

void kx_Ladder::Target(Point point) {
    CurrentPoint = point;
    HasPending = true;
}

Vector3 kx_Ladder::GetCurrent() const {
    return Points[CurrentPoint]->Position();
}

bool kx_Ladder::CanUse() const {
    // The time starts at minus infinity, so an unused ladder is free at once. One left at 10.0 is
    // free again after 11.5.
    return Time::Now() - LastTime > SecondsUntilReuse;
}

REGISTER_COMPONENT(kx_Ladder);
