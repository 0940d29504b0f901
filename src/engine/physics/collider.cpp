/*
 * Turns the fields of collider components and the pose of their object into world-space shapes,
 * and tells the physics world when either has changed. An enabled collider owns a proxy, by which
 * the world's index and bodies know it. Setters only mark that proxy and note the change;
 * WorldShape builds the shape from the current pose when asked, and WorldBounds and ClosestPoint
 * work from it.
 */
#include "engine/physics/collider.h"

#include "engine/mesh/mesh.h"
#include "engine/physics/world/collision_mesh.h"
#include "engine/physics/world/physics_world.h"
#include "engine/physics/world/simulation.h"

namespace engine {

using physics::PhysicsWorld;
using physics::Shape;

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center_)
        .Field("trigger", &Collider::trigger_)
        .Field("friction", &Collider::friction_)
        .Field("bounciness", &Collider::bounciness_);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Invalidate();
}

void Collider::SetCenter(const Vector3& center) {
    // A new centre shifts the shape without resizing it, so it counts as a pose change and leaves
    // the redefined flags alone.
    if (std::exchange(center_, center) != center) OnPoseChanged();
}

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Bounds Collider::WorldBounds() const {
    return WorldShape().WorldBounds();
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Shape shape = WorldShape();
    // This start value stands if the shape yields no solid; the answer is then the shape's
    // position.
    physics::Touch best{.point = shape.position, .distance = Infinity};
    shape.ForEachSolid(physics::Sweep::Of(shape.WorldBounds()), [&](const physics::Solid& solid) {
        const physics::Touch touch = Nearest(solid, {point, point});
        if (touch.distance < best.distance) best = touch;
    });
    return best.distance <= 0.0f ? point : best.point;
}

void Collider::Invalidate() {
    if (!proxy_) return;
    proxy_->redefined = proxy_->redefinedForSimulation = true;
    OnPoseChanged();
}

void Collider::OnPoseChanged() {
    if (proxy_) PhysicsWorld::Get().index.NoteChange(*proxy_);
}

void Collider::OnEnable() {
    // The proxy has to exist first: OnPoseChanged ignores a collider without one, and the index
    // would not hear of it.
    proxy_ = std::make_unique<physics::Proxy>(physics::Proxy{.collider = this});
    WatchPose(true);
    OnPoseChanged();
}

// Needs the proxy made by OnEnable. Pose changes are cut off first, and the bodies and the index
// let go of the proxy before it is destroyed.
void Collider::OnDisable() {
    WatchPose(false);
    PhysicsWorld& world = PhysicsWorld::Get();
    world.events.Forget(*this);
    world.Bodies().Remove(*proxy_);
    world.index.Remove(*proxy_);
    proxy_.reset();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vector3& size) {
    if (std::exchange(size_, size) != size) Invalidate();
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(Self().TransformPoint(center_), Self().Rotation(), size_ * Self().Scale() * 0.5f);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Invalidate();
}

Shape SphereCollider::WorldShape() const {
    const Vector3 scale = glm::abs(Self().Scale());
    // The largest scale wins, so the sphere stays round: radius 0.5 under (1, -3, 2) becomes 1.5.
    const float radius = radius_ * std::max({scale.x, scale.y, scale.z});
    return Shape::Round(Self().TransformPoint(center_), Self().Rotation(), radius, 0.0f);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    if (std::exchange(height_, height) != height) Invalidate();
}

Shape CapsuleCollider::WorldShape() const {
    const int along = static_cast<int>(direction_);
    const Vector3 scale = glm::abs(Self().Scale());
    Quaternion rotation = Self().Rotation();
    // Hit boxes ask for their shapes in every frame.
    static const Quaternion alongX = Euler(0, 0, 90), alongZ = Euler(90, 0, 0);
    // Either sign of the quarter turn would do, since both ends are alike.
    if (direction_ != Direction::Y) rotation *= direction_ == Direction::X ? alongX : alongZ;
    // The larger scale across the capsule widens it, here indices 2 and 0 for Y; the scale along
    // it stretches only the height.
    const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    return Shape::Round(Self().TransformPoint(center_), rotation, radius, height_ * scale[along]);
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>().Field("model", &MeshCollider::model_).MainField("model");
}

void MeshCollider::SetModel(AssetRef<MeshAsset> model) {
    model_ = std::move(model);
    mesh_.reset();
    Invalidate();
}

void MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    // Fills the cache that WorldShape looks at first, so these triangles outrank the model until
    // SetModel clears them.
    mesh_ = physics::CollisionMesh::Make(std::move(vertices), std::move(indices));
    Invalidate();
}

Shape MeshCollider::WorldShape() const {
    if (!mesh_) {
        const Ref<MeshHolder> holder = GetComponent<MeshHolder>();
        // Made on the first request and then kept. The holder's mesh serves only when no model is
        // set.
        mesh_ = physics::CollisionMesh::Of(model_ || !holder ? model_ : holder->HeldMesh());
    }
    const Vector3 scale = Self().Scale();
    // One zero factor is enough: under (1, 0, 1) the shape carries no mesh.
    const bool flattened = scale.x * scale.y * scale.z == 0.0f;
    return {Shape::Kind::Mesh, Self().TransformPoint(center_), Self().Rotation(), scale, flattened ? nullptr : mesh_};
}

}  // namespace engine
