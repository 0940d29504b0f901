/*
 * Keeps the triangles of a mesh for collision queries and builds their convex hull and search
 * hierarchy on first use. Of shares one instance per asset and gets it from Make, which refuses
 * bad input, so the other methods can rely on there being a first vertex.
 */
#include "engine/physics/world/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

#include <map>

#include "engine/base/list.h"
#include "engine/physics/world/bullet_math.h"

namespace engine::physics {

// Defined here, where the Bullet types that the header only declares are complete and can be
// deleted.
CollisionMesh::~CollisionMesh() = default;

std::shared_ptr<CollisionMesh> CollisionMesh::Make(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() < 3) return nullptr;
    // This also catches an empty vertex list, since even index 0 is then out of range, and so
    // front() below has something to return.
    if (const std::uint32_t last = std::ranges::max(indices); last >= vertices.size()) {
        ThrowBadIndex(last, std::ssize(vertices));
    }
    std::shared_ptr<CollisionMesh> mesh(new CollisionMesh);
    mesh->bounds_ = {vertices.front(), vertices.front()};
    for (const Vector3& vertex : vertices) mesh->bounds_.Include(vertex);
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    return mesh;
}

std::shared_ptr<CollisionMesh> CollisionMesh::Of(const AssetRef<MeshAsset>& asset) {
    // Weak on both sides, so the cache keeps neither asset nor mesh alive. Ordering by owner keeps
    // a key in its place after its asset has expired.
    static std::map<std::weak_ptr<MeshAsset>, std::weak_ptr<CollisionMesh>, std::owner_less<>> shared;
    if (!asset) return nullptr;
    if (auto mesh = shared[asset.Shared()].lock()) return mesh;
    // Drops the entries of meshes no longer in use, along with the empty one that the lookup above
    // has just added.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    Triangles solid = SolidTriangles(asset->GetMesh());
    auto mesh = Make(std::move(solid.vertices), std::move(solid.indices));
    shared[asset.Shared()] = mesh;
    return mesh;
}

void CollisionMesh::ForEachTriangle(const Vector3& from, const Vector3& to, const Vector3& extents,
                                    const TriangleVisitor& visit) {
    struct Forwarder : btTriangleCallback {
        explicit Forwarder(const TriangleVisitor& visitor) : visit(visitor) {}
        void processTriangle(btVector3* corners, int, int) override {
            visit(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
        }
        const TriangleVisitor& visit;
    } forwarder(visit);

    // A short way is searched with one box around both ends. For a long one that box would take in
    // far too much, so the hierarchy is followed along the way instead. With extents of (1, 1, 1)
    // the change comes at a distance of about 1.73.
    if (Distance(from, to) <= Length(extents)) {
        Hierarchy().processAllTriangles(&forwarder, ToBullet(glm::min(from, to) - extents),
                                        ToBullet(glm::max(from, to) + extents));
    } else {
        Hierarchy().performConvexcast(&forwarder, ToBullet(from), ToBullet(to), ToBullet(-extents), ToBullet(extents));
    }
}

const std::vector<Vector3>& CollisionMesh::HullPoints() {
    if (hull_.empty()) {
        btConvexHullComputer hull;
        // The two zeros leave the hull unshrunk.
        hull.compute(&vertices_.front().x, sizeof(Vector3), static_cast<int>(vertices_.size()), 0.0f, 0.0f);
        for (int i = 0; i < hull.vertices.size(); ++i) hull_.push_back(FromBullet(hull.vertices[i]));
    }
    return hull_;
}

btBvhTriangleMeshShape& CollisionMesh::Hierarchy() {
    if (!hierarchy_) {
        // Bullet reads these vectors in place, so they must not change or reallocate once the
        // hierarchy exists.
        arrays_ = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices_.size() / 3), reinterpret_cast<int*>(indices_.data()), 3 * sizeof(std::uint32_t),
            static_cast<int>(vertices_.size()), &vertices_.front().x, sizeof(Vector3));
        hierarchy_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true);
    }
    return *hierarchy_;
}

}  // namespace engine::physics
