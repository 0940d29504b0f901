#pragma once

#include <memory>

#include "engine/assets/type.h"
#include "engine/scene/component.h"

namespace engine {

class MeshAsset;
class Rigidbody;

namespace physics {
class CollisionMesh;
struct Proxy;
struct Shape;
}  // namespace physics

/// The solid or sensing shape of an object. It follows the object's pose and scale, and belongs to the nearest
/// Rigidbody at or above it.
///
/// A trigger blocks nothing. Each physics step it senses character controllers and the solid colliders of rigid
/// bodies, kinematic ones too, and both objects get the OnTrigger hooks. No exit is sent when either is disabled or
/// destroyed.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// In the object's space.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }

    Ref<Rigidbody> AttachedRigidbody() const;
    Bounds WorldBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;

    virtual physics::Shape WorldShape() const = 0;
    /// Has the shape, the layer and the rigid body read again before they are next needed.
    void Invalidate();
    void OnFieldsChanged() override { Invalidate(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    Vector3 center_{0.0f};

private:
    void OnPoseChanged() override;
    void OnLayerChanged() override { Invalidate(); }
    void OnParentChanged() override { Invalidate(); }

    bool trigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    std::unique_ptr<physics::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);
    physics::Shape WorldShape() const override;

private:
    Vector3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    physics::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    NAMED_MEMBER_ENUM(Direction, X, Y, Z);
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius_; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height);
    physics::Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
};

/// Collides with the solid triangles of a mesh: its own, or else that of the renderer beside it (a MeshHolder). Rays
/// hit their fronts only. As a trigger or on a moving rigid body it acts as their convex hull.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    void SetModel(AssetRef<MeshAsset> model);
    /// Triangles made by code, in the object's space. The front of each is where `Cross(b - a, c - a)` points.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
    physics::Shape WorldShape() const override;

private:
    AssetRef<MeshAsset> model_;
    mutable std::shared_ptr<physics::CollisionMesh> mesh_;
};

}  // namespace engine
