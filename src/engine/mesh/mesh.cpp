/*
 * Copies the triangles of the solid parts into one vertex and index list, merging corners by
 * exactly equal position and dropping normals.
 */
#include "engine/mesh/mesh.h"

namespace engine {

Triangles SolidTriangles(const Mesh& mesh) {
    Triangles triangles;
    for (const Mesh::Part& part : mesh.parts) {
        if (!part.solid) continue;
        // Marks where this part's vertices begin, so the search never shares a corner with an
        // earlier part.
        const auto first = std::ssize(triangles.vertices);
        for (std::uint32_t at = part.firstIndex; at < part.firstIndex + part.indexCount; ++at) {
            const Vector3& position = mesh.positions.at(mesh.indices.at(at));
            const auto begin = triangles.vertices.begin() + first;
            const auto shared = std::find(begin, triangles.vertices.end(), position) - triangles.vertices.begin();
            if (shared == std::ssize(triangles.vertices)) triangles.vertices.push_back(position);
            triangles.indices.push_back(static_cast<std::uint32_t>(shared));
        }
    }
    return triangles;
}

}  // namespace engine
