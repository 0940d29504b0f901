#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/math.h"

namespace engine {

/// Triangles as drawing and collision both see them, whatever made them: a model of shapes, an imported model,
/// terrain. Three indices each, clockwise seen from outside, into positions that each have a normal.
struct Mesh {
    /// A run of triangles with one surface.
    struct Part {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// The material slot: the name that its colour was given by, under which it can be repainted.
        std::string slot;
        /// Colliders see only solid parts.
        bool solid = true;
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
};

/// Bare triangles: three indices each, clockwise seen from outside.
struct Triangles {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
};

/// The solid parts, for a mesh collider. Corners that are at one place within a part are shared, so that a part cut
/// with sharp edges is still one closed surface.
Triangles SolidTriangles(const Mesh& mesh);

/// An asset that is, or can be seen as, a mesh.
class MeshAsset : public Asset {
public:
    /// Made when first asked for, and the same after that.
    virtual const Mesh& GetMesh() const = 0;
};

/// A component that shows a mesh asset, so that a collider beside it can take the same one.
class MeshHolder {
public:
    /// Empty when it shows none.
    virtual AssetRef<MeshAsset> HeldMesh() const = 0;

protected:
    ~MeshHolder() = default;
};

}  // namespace engine
