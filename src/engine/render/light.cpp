/*
 * Keeps enabled lights listed in Scenery, and invalidates the static scenery when a baked one
 * comes or goes.
 */
#include "engine/render/light.h"

#include "engine/render/frame/scenery.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("shadows", &Light::shadows)
        .Field("baked", &Light::baked);
}

REGISTER_COMPONENT(Light);

void Light::OnEnable() {
    SystemOf<Scenery>().lights.push_back(this);
    if (baked) SystemOf<Scenery>().InvalidateStatic();
}

void Light::OnDisable() {
    // The list holds plain pointers, so a light must leave it before it is destroyed.
    std::erase(SystemOf<Scenery>().lights, this);
    if (baked) SystemOf<Scenery>().InvalidateStatic();
}

}  // namespace engine
