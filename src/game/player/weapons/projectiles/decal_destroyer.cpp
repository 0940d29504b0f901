/*
 * Starts a countdown at each enable, then returns a pooled effect to the pool hub, or destroys it
 * if unpooled or without a hub.
 */
#include "game/player/weapons/projectiles/decal_destroyer.h"

#include "game/ground/utility/object_pooling.h"

void DecalDestroyer::Describe(engine::Type<DecalDestroyer>& type) {
    type.Field("Pooled", &DecalDestroyer::Pooled).Field("lifeTime", &DecalDestroyer::lifeTime);
}

void DecalDestroyer::OnEnable() {
    // A countdown from an earlier use would cut this one short.
    CancelInvoke();
    Invoke("Expire", lifeTime, &DecalDestroyer::Expire);
}

void DecalDestroyer::Expire() {
    const Ref<kx_ObjectPooling> pools = kx_ObjectPooling::Instance();
    if (!Pooled || !pools) return engine::Destroy(Self());
    Self().SetActive(false);
    Self().SetParent(pools->Self());
}

REGISTER_COMPONENT(DecalDestroyer);
