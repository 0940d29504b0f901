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

void Ragdoll::Blast(const List<Ref<engine::Rigidbody>>& bones, const Vector3& origin) {
    constexpr float Force = 875.0f, Radius = 7.0f;
    for (const Ref<engine::Rigidbody>& bone : bones) {
        if (bone) bone->AddExplosionForce(Force, origin, Radius);
    }
}
