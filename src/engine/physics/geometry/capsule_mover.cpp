#include "engine/physics/geometry/capsule_mover.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr Vector3 Upward{0.0f, 1.0f, 0.0f};
/// The gap kept to every surface, so that the seams between level pieces are never touched.
constexpr float Clearance = 1e-3f;
constexpr float Negligible = 1e-5f;
constexpr int MaxSlides = 6;
constexpr int FreeingRounds = 4;
/// A long move is split into strides of this share of the radius, so that each meets one stair at most.
constexpr float StrideShare = 0.45f;
constexpr int MaxStrides = 64;
constexpr float StepTolerance = 0.01f;
/// A face whose normal has less than this upward part is a wall: sliding down it is falling.
constexpr float SlopeUp = 0.26f;
/// An edge whose direction has less than this upward part is beside the capsule, not under it.
constexpr float EdgeUp = 0.02f;
/// The surface beyond an edge is looked for this far in, which clears a bevel.
constexpr float ProbeInset = 0.05f;
constexpr float ProbeReach = 0.1f;

Vector3 Level(const Vector3& vector) {
    return {vector.x, 0.0f, vector.z};
}

Vector3 Along(const Vector3& motion, const Vector3& normal) {
    return motion - normal * glm::dot(motion, normal);
}

}  // namespace

CapsuleMover::State CapsuleMover::Move(const Vector3& base, std::optional<float> footing, const Vector3& motion) {
    State state{base, footing};
    Free(state);
    const float strides = std::ceil(glm::length(Level(motion)) / (settings_.radius * StrideShare));
    const int count = static_cast<int>(std::clamp(strides, 1.0f, static_cast<float>(MaxStrides)));
    for (int stride = 0; stride < count; ++stride) MoveOnce(state, motion / static_cast<float>(count));
    return state;
}

float CapsuleMover::Headroom(const Vector3& base, float wanted) const {
    const auto ceiling = Cast(base, Upward * wanted);
    return ceiling ? ceiling->touch.distance : wanted;
}

std::optional<CapsuleMover::Contact> CapsuleMover::Cast(const Vector3& base, const Vector3& motion) const {
    const float length = glm::length(motion);
    if (length < Negligible) return std::nullopt;
    const Vector3 direction = motion / length;
    std::optional<Contact> first;
    float reach = length + 2.0f * Clearance;
    for (size_t i = 0; i < solids_.size(); ++i) {
        const auto touch = CastCapsule(solids_[i], Core(base), settings_.radius, direction, reach);
        if (!touch) continue;
        first = Contact{*touch, i, direction};
        reach = touch->distance;
    }
    if (!first) return std::nullopt;
    Touch& touch = first->touch;
    touch.distance = std::clamp(touch.distance + Clearance / glm::dot(touch.normal, direction), 0.0f, length);
    return first;
}

std::optional<Vector3> CapsuleMover::GroundNormal(const Vector3& base, const Touch& touch) const {
    if (touch.normal.y >= settings_.walkableUp) return touch.normal;

    // On the edge of a stair the contact is steep although the tread is level.
    const float aboveSole = touch.point.y - (base.y - settings_.radius);
    if (touch.normal.y < EdgeUp || aboveSole > settings_.stepOffset + StepTolerance) return std::nullopt;
    const Vector3 origin = touch.point - glm::normalize(Level(touch.normal)) * ProbeInset + Upward * ProbeReach;
    std::optional<Touch> tread;
    for (const Solid& solid : solids_) {
        const float reach = tread ? tread->distance : ProbeReach + ProbeInset;
        if (const auto hit = CastRay(solid, origin, -Upward, reach)) tread = hit;
    }
    if (!tread || tread->normal.y < settings_.walkableUp) return std::nullopt;
    return tread->normal;
}

void CapsuleMover::Free(State& state) const {
    // Small pushes let a wall answer before something else has pressed the capsule through it.
    const float longestPush = settings_.radius * 0.5f;
    bool pushed = true;
    for (int round = 0; pushed && round < FreeingRounds; ++round) {
        pushed = false;
        for (const Solid& solid : solids_) {
            const Touch nearest = Nearest(solid, Core(state.base));
            const float gap = nearest.distance - settings_.radius;
            if (gap >= Clearance * 0.25f) continue;
            state.base += nearest.normal * std::min(Clearance - gap, longestPush);
            pushed = true;
        }
    }
}

void CapsuleMover::MoveOnce(State& state, const Vector3& motion) {
    state.below = false;
    if (motion.y > 0.0f) {
        state.footing.reset();
        SlideVertically(state, motion.y);
    }
    const bool stood = state.footing.has_value();
    Walk(state, Level(motion));
    state.footing.reset();
    if (motion.y > 0.0f) return;

    const float drop = -motion.y;
    if (!Settle(state, std::max(drop, stood ? settings_.stepOffset : Clearance))) SlideVertically(state, -drop);
}

void CapsuleMover::Walk(State& state, const Vector3& motion) {
    const State start = state;
    const auto contactsBefore = std::ssize(contacts_);
    if (!SlideSideways(state, motion) || !start.footing) return;

    // Something is in the way: see whether lifting the capsule by a step gets it further.
    const auto contactsOnFoot = std::ssize(contacts_);
    State stepped = start;
    const float lift = Headroom(start.base, settings_.stepOffset + StepTolerance);
    stepped.base.y += lift;
    SlideSideways(stepped, motion);
    const bool further = glm::dot(stepped.base - state.base, glm::normalize(motion)) > 2.0f * Clearance;
    if (further && Settle(stepped, lift + settings_.stepOffset) &&
        *stepped.footing - *start.footing <= settings_.stepOffset + StepTolerance) {
        state = stepped;
        contacts_.pop_back();  // The ground is reported once, when the move ends on it.
        contacts_.erase(contacts_.begin() + contactsBefore, contacts_.begin() + contactsOnFoot);
    } else {
        contacts_.erase(contacts_.begin() + contactsOnFoot, contacts_.end());
    }
}

bool CapsuleMover::SlideSideways(State& state, const Vector3& motion) {
    Vector3 heading = motion;
    float share = 1.0f;
    std::optional<Vector3> lastWall;
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const auto contact = Cast(state.base, heading * share);
        if (!contact) {
            state.base += heading * share;
            break;
        }
        const Vector3& normal = contact->touch.normal;
        state.base += contact->direction * contact->touch.distance;
        share -= contact->touch.distance / glm::length(heading);
        if (normal.y >= settings_.walkableUp) {
            // A ramp lifts the capsule and takes nothing from its speed over the ground.
            heading.y = -glm::dot(Level(heading), normal) / normal.y;
            continue;
        }

        contacts_.push_back(*contact);
        state.sides = true;
        if (glm::length(Level(normal)) < EdgeUp) return true;
        const Vector3 wall = glm::normalize(Level(normal));
        heading = Along(motion, wall);
        const bool cornered = lastWall && glm::dot(heading, *lastWall) < -Negligible;
        lastWall = wall;
        if (cornered) break;
    }
    return lastWall.has_value();
}

void CapsuleMover::SlideVertically(State& state, float rise) {
    Vector3 remaining = Upward * rise;
    std::optional<Vector3> lastNormal;
    for (int slide = 0; slide < MaxSlides; ++slide) {
        const auto contact = Cast(state.base, remaining);
        if (!contact) {
            state.base += remaining;
            return;
        }
        const Vector3& normal = contact->touch.normal;
        state.base += contact->direction * contact->touch.distance;
        remaining -= contact->direction * contact->touch.distance;
        if (rise < 0.0f && TryStand(state, *contact)) return;

        contacts_.push_back(*contact);
        if (normal.y * glm::sign(-rise) > SlopeUp) (rise > 0.0f ? state.above : state.below) = true;
        if (rise > 0.0f && normal.y <= -settings_.walkableUp) return;
        remaining = Along(remaining, normal);
        if (lastNormal && glm::dot(remaining, *lastNormal) < -Negligible) {
            const Vector3 crease = glm::cross(normal, *lastNormal);
            const float size = glm::dot(crease, crease);
            remaining = size > Negligible ? crease * (glm::dot(remaining, crease) / size) : Vector3(0.0f);
            // Wedged between two steep faces: count as standing, so that a jump gets out.
            if (rise < 0.0f && remaining.y > -Clearance) state.below = true;
        }
        lastNormal = normal;
        if (remaining.y * rise <= 0.0f) return;
    }
}

bool CapsuleMover::Settle(State& state, float reach) {
    const auto contact = Cast(state.base, -Upward * reach);
    if (!contact) return false;
    State settled = state;
    settled.base.y -= contact->touch.distance;
    if (!TryStand(settled, *contact)) return false;
    state = settled;
    return true;
}

bool CapsuleMover::TryStand(State& state, Contact contact) {
    const auto ground = GroundNormal(state.base, contact.touch);
    if (!ground) return false;
    contact.touch.normal = *ground;
    contacts_.push_back(contact);
    state.footing = contact.touch.point.y;
    state.below = true;
    return true;
}

}  // namespace engine::physics
