#pragma once

#include "engine/render/meshing/solids.h"

namespace engine::meshing {

struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
    /// The normal of the whole face, which decides how a texture lies on it.
    glm::vec3 facing;
};

/// A solid cut into triangles with shading normals.
struct Facets {
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

/// Faces that meet at less than `smoothDegrees` are shaded as one curved surface. Faces without area are dropped.
Facets MakeFacets(const Solid& solid, float smoothDegrees);

/// Lays a texture flat on the side that `facing` is nearest to: upright and unmirrored seen from outside.
glm::vec2 Project(glm::vec3 position, glm::vec3 facing);

}  // namespace engine::meshing
