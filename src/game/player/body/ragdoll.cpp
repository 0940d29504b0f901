/*
 * Hands a body's bones from animation to physics and then gives them a push, from a shot or from
 * an explosion. GoLimp has to come before the pushes, since kinematic bodies do not respond to
 * forces. Empty entries in the list are skipped.
 */
#include "game/player/body/ragdoll.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

void Ragdoll::GoLimp(const List<Ref<engine::Rigidbody>>& bones) {
    const int layer = engine::Layers::Find("Ragdoll");
    for (const Ref<engine::Rigidbody>& bone : bones) {
        if (!bone) continue;
        bone->Self().SetLayer(layer);
        bone->SetKinematic(false);
        bone->useGravity = true;
    }
}

void Ragdoll::Topple(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin) {
    constexpr float TopSpeed = 2.8f;
    // The first bone must be the hips, as the direction of the fall is taken from it. Without it
    // nothing is toppled, even if other bones are there.
    if (bones.empty() || !bones.front()) return;
    const Object& hips = bones.front()->Self();
    engine::Bounds body{hips.Position(), hips.Position()};
    for (const Ref<engine::Rigidbody>& bone : bones) {
        if (bone) body.Include(bone->WorldCenterOfMass());
    }
    // Only the horizontal direction counts. A shot from straight above or below leaves none, and
    // the body then falls backwards.
    Vector3 away = engine::Normalized(engine::ProjectOnPlane(hips.Position() - origin, engine::Axis::Up));
    if (away == Vector3(0.0f)) away = -hips.Forward();
    for (const Ref<engine::Rigidbody>& bone : bones) {
        if (!bone) continue;
        // The share of the body's height sets the speed: the lowest bone gets 0, one halfway up
        // 1.4 and the highest 2.8. The feet stay while the top is thrown, and this tips the body
        // over.
        const float height = engine::InverseLerp(body.min.y, body.max.y, bone->WorldCenterOfMass().y);
        bone->AddForce(away * height * TopSpeed, engine::ForceMode::VelocityChange);
    }
}

void Ragdoll::Blast(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin) {
    constexpr float Force = 875.0f, Radius = 7.0f;
    for (const Ref<engine::Rigidbody>& bone : bones) {
        if (bone) bone->AddExplosionForce(Force, origin, Radius);
    }
}
