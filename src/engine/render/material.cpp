/*
 * Lists the material's fields by name for the type system and registers the class as an asset; a
 * new field stays unknown to that system until it is added here too.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("emission", &Material::emission)
        .Field("blend", &Material::blend)
        .Field("unlit", &Material::unlit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("fog", &Material::fog)
        .Field("texture", &Material::texture)
        .Field("tiling", &Material::tiling)
        .Field("offset", &Material::offset)
        .Field("scroll", &Material::scroll)
        .Field("paints", &Material::paints);
}

REGISTER_ASSET(Material);

}  // namespace engine
