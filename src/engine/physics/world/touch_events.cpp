/*
 * Collects touching pairs and, on Send, compares them with the pairs of the previous Send to
 * choose the hooks. Reports gather in a list sorted by key, which makes both the merging of
 * repeats and the comparison binary searches. Each hook goes to both sides, the second with a
 * mirrored view.
 */
#include "engine/physics/world/touch_events.h"

namespace engine::physics {

void TouchEvents::Report(const Collision& touch) {
    // Ids 7 and 3 give the key (3, 7) whichever side reports.
    const auto key = std::minmax({touch.ownCollider->InstanceId(), touch.collider->InstanceId()});
    const auto place = std::ranges::lower_bound(current_, key, {}, &Pair::key);
    if (place == current_.end() || place->key != key) {
        current_.insert(place, {key, touch.ownCollider->IsTrigger(), false, touch});
    } else if (place->touch.ownCollider == touch.ownCollider) {
        // Four points with an impulse of 0.5 each add up to 2. Reports from the other side are not
        // added, as their impulses point the opposite way.
        place->touch.impulse += touch.impulse;
    }
}

void TouchEvents::RepeatContacts() {
    for (const Pair& pair : previous_) {
        if (!pair.trigger && !pair.forgotten) Report(pair.touch);
    }
}

void TouchEvents::Forget(const Collider& collider) {
    const int id = collider.InstanceId();
    for (auto* pairs : {&current_, &previous_}) {
        // Marked rather than erased, because a hook may lead here while Send is looping over these
        // lists.
        for (Pair& pair : *pairs) pair.forgotten |= pair.key.first == id || pair.key.second == id;
    }
}

void TouchEvents::Send() {
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        const auto place = std::ranges::lower_bound(pairs, pair.key, {}, &Pair::key);
        // A forgotten pair counts as absent, so colliders that touch again afterwards get a new
        // enter.
        return place != pairs.end() && place->key == pair.key && !place->forgotten;
    };
    // Exits go before enters. From pairs A, B to pairs B, C this sends an exit for A, then a stay
    // for B and an enter for C.
    for (const Pair& pair : previous_) {
        if (!holds(current_, pair)) Send(pair, Change::Exit);
    }
    for (const Pair& pair : current_) Send(pair, holds(previous_, pair) ? Change::Stay : Change::Enter);
    std::swap(current_, previous_);
    current_.clear();
}

void TouchEvents::Send(const Pair& pair, Change change) {
    // Contacts have no stay hook.
    if (pair.forgotten || (change == Change::Stay && !pair.trigger)) return;
    const Collision& touch = pair.touch;
    const Collision mirrored{.collider = touch.ownCollider,
                             .rigidbody = touch.ownCollider->AttachedRigidbody(),
                             .ownCollider = touch.collider,
                             .point = touch.point,
                             .normal = -touch.normal,
                             .relativeVelocity = -touch.relativeVelocity,
                             .impulse = -touch.impulse};
    // Both sides hear of it even if the first one's hook switches something off.
    SendToSide(pair, touch, change);
    SendToSide(pair, mirrored, change);
}

void TouchEvents::SendToSide(const Pair& pair, const Collision& touch, Change change) {
    const auto hook = [&](Component& component) {
        if (!pair.trigger) {
            change == Change::Enter ? component.OnCollisionEnter(touch) : component.OnCollisionExit(touch);
        } else if (change == Change::Stay) {
            component.OnTriggerStay(*touch.collider);
        } else {
            change == Change::Enter ? component.OnTriggerEnter(*touch.collider)
                                    : component.OnTriggerExit(*touch.collider);
        }
    };
    const char* name = pair.trigger ? "a trigger hook" : "a collision hook";
    Object& object = touch.ownCollider->Self();
    // Taken before any hook runs, so a hook that detaches the collider does not keep its body from
    // hearing.
    const Ref<Rigidbody> body = touch.ownCollider->AttachedRigidbody();
    SendToComponents(object, name, hook);
    if (body && &body->Self() != &object) SendToComponents(body->Self(), name, hook);
}

}  // namespace engine::physics
