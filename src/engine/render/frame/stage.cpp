/*
 * Gathers a frame's lights and the merged static world into the lists that are drawn from. Clear
 * comes before a refill, since the other methods append to what is there.
 */
#include "engine/render/frame/stage.h"

#include "engine/render/frame/static_world.h"

namespace engine {

void Stage::Clear() {
    atmosphere = {};
    sun = {};
    staticWorld = nullptr;
    lamps.clear();
    bakedLamps.clear();
    items.clear();
    bones.clear();
    billboards.clear();
    bands.clear();
}

void Stage::AddLight(const Light& light) {
    // The colour is squared before it is scaled: a channel of 0.5 at intensity 2 gives 0.25 * 2 =
    // 0.5.
    const Vector3 amount = LightOf(light.color) * light.intensity;
    if (light.kind == LightKind::Directional) {
        // There is one sun, so a later directional light replaces an earlier one, even with an
        // intensity of zero.
        sun = {light.Self().Forward(), amount, light.shadows};
    } else if (light.intensity > 0 && light.range > 0) {
        (light.baked ? bakedLamps : lamps).push_back({light.Self().Position(), amount, light.range});
    }
}

void Stage::SetStaticWorld(StaticWorld& world) {
    staticWorld = &world;
    for (const StaticWorld::Chunk& chunk : world.Chunks()) {
        // Items point into the world's chunks, so the world must outlive them and must not merge
        // again meanwhile. The pose stays the identity, as the chunk's bounds serve unchanged as
        // world bounds.
        items.push_back({.model = &chunk.model,
                         .layer = chunk.layer,
                         .shadows = chunk.shadows,
                         .isStatic = true,
                         .bounds = chunk.model.bounds});
    }
}

}  // namespace engine
