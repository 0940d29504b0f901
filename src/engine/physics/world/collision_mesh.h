#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/math.h"
#include "engine/mesh/mesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine::physics {

/// Triangles with a hierarchy to search them by, shared by all colliders of one mesh.
class CollisionMesh {
public:
    using TriangleVisitor = std::function<void(const Vector3&, const Vector3&, const Vector3&)>;

    /// Null when there are no triangles. Throws for an index beyond the vertices.
    static std::shared_ptr<CollisionMesh> Make(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    /// The solid parts of the mesh.
    static std::shared_ptr<CollisionMesh> Of(const AssetRef<MeshAsset>& asset);
    ~CollisionMesh();

    const Bounds& LocalBounds() const { return bounds_; }
    /// Visits the triangles that a box may touch on its way between two points.
    void ForEachTriangle(const Vector3& from, const Vector3& to, const Vector3& extents, const TriangleVisitor& visit);
    const std::vector<Vector3>& HullPoints();
    btBvhTriangleMeshShape& Hierarchy();

private:
    CollisionMesh() = default;

    std::vector<Vector3> vertices_, hull_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::unique_ptr<btTriangleIndexVertexArray> arrays_;
    std::unique_ptr<btBvhTriangleMeshShape> hierarchy_;
};

}  // namespace engine::physics
