/*
 * Adds a renderer to Scenery when it is enabled and removes it when it is disabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/frame/scenery.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("tint", &Renderer::tint);
}

void Renderer::OnEnable() {
    SystemOf<Scenery>().Add(*this);
}
void Renderer::OnDisable() {
    SystemOf<Scenery>().Remove(*this);
}

}  // namespace engine
