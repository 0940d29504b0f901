/*
 * Collects the level's colliders as triangles and boxes and keeps the mesh built from them. The
 * surface enabled last is the active one, and NavMeshData::Active runs its Build if that has not
 * happened yet. Build goes through the colliders, adds those that count as level to the geometry
 * and stores the resulting mesh, which later calls hand out until Build runs again.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world/shape.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using navigation::Geometry;
using physics::Solid;

Ref<NavMeshSurface> activeSurface;

// Leaves out what may move about, as the mesh would keep a hole where it once stood.
bool IsLevelGeometry(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && !collider.AttachedRigidbody() &&
           !collider.GetComponentInParent<NavMeshAgent>() && !collider.GetComponentInParent<CharacterController>();
}

void AddBox(Geometry& geometry, const Solid& box) {
    geometry.boxes.push_back(box);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const int next = (axis + 1) % 3, last = (axis + 2) % 3;
            const Vector3 middle = box.a + box.axes[axis] * box.b[axis] * side;
            // Turning u round with the side orders the corners so that each face points outwards.
            // The mesh builder relies on this to take an upright box's top as floor and not its
            // underside.
            const Vector3 u = box.axes[next] * box.b[next] * side, v = box.axes[last] * box.b[last];
            geometry.corners.insert(geometry.corners.end(), {middle - u - v, middle + u - v, middle + u + v,
                                                             middle - u - v, middle + u + v, middle - u + v});
        }
    }
}

void AddCollider(Geometry& geometry, const Collider& collider) {
    physics::Shape shape = collider.WorldShape();
    // Nobody walks on a round shape, so the box around it does as an obstacle.
    if (shape.kind == physics::Shape::Kind::Round) {
        shape = physics::Shape::Box(shape.position, shape.rotation, shape.size + Vector3(0.0f, shape.size.x, 0.0f));
    }
    shape.ForEachSolid(physics::Sweep::Of(shape.WorldBounds()), [&geometry](const Solid& solid) {
        if (solid.kind == Solid::Kind::Box) return AddBox(geometry, solid);
        geometry.corners.insert(geometry.corners.end(), {solid.a, solid.b, solid.c});
    });
}

}  // namespace

REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("layers", &NavMeshSurface::layers)
        .Field("size", &NavMeshSurface::size)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("minRegionArea", &NavMeshSurface::minRegionArea);
}

void NavMeshSurface::OnEnable() {
    activeSurface = this;
}

void NavMeshSurface::OnDisable() {
    // A surface that another has since replaced must not clear the newer one.
    if (activeSurface == this) activeSurface = nullptr;
}

void NavMeshSurface::Build() {
    Geometry geometry;
    if (size != Vector3(0.0f)) geometry.limits = {Self().Position() - size * 0.5f, Self().Position() + size * 0.5f};
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (layers.Contains(collider->Self().Layer()) && IsLevelGeometry(*collider)) AddCollider(geometry, *collider);
    }
    data_ = navigation::NavMeshData::Build(geometry, *this);
    // Set even when nothing can be walked on and the data is null, or each request would build
    // again.
    built_ = true;
}

// The pointer is shared, so a caller that holds the old mesh can go on using it after a new Build.
std::shared_ptr<navigation::NavMeshData> navigation::NavMeshData::Active() {
    if (!activeSurface) return nullptr;
    if (!activeSurface->built_) activeSurface->Build();
    return activeSurface->data_;
}

}  // namespace engine
