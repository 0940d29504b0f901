/*
 * Derives world poses from local ones on demand and caches them. Each setter ends in a local
 * setter, which marks the object and its descendants stale through InvalidatePose; world getters
 * call UpdatePose, which refreshes ancestors first. World setters convert into the parent's space
 * beforehand. The cached fields are valid only after UpdatePose, and const getters may write them.
 */
#include "engine/scene/component.h"

namespace engine {

// A stale object has only stale descendants, so marking can stop at one.
void Object::InvalidatePose() {
    // Watchers hear of the first change after the pose was last computed; further changes return
    // here until something reads it again.
    if (std::exchange(poseStale_, true)) return;
    if (poseWatchers_ > 0) {
        for (const auto& component : components_) {
            if (component->watchesPose_) component->OnPoseChanged();
        }
    }
    for (Object* child : children_) child->InvalidatePose();
}

void Object::UpdatePose() const {
    if (!poseStale_) return;
    poseStale_ = false;
    if (!parent_) {
        position_ = localPosition_;
        rotation_ = localRotation_;
        scale_ = localScale_;
        return;
    }
    // TransformPoint also refreshes the parent, which is why its cached rotation and scale can be
    // read directly on the next lines; keep this call first. With the parent at x = 1 and scale 2,
    // a local x of 3 lands at 1 + 2 * 3 = 7.
    position_ = parent_->TransformPoint(localPosition_);
    rotation_ = parent_->rotation_ * localRotation_;
    scale_ = parent_->scale_ * localScale_;
}

Vector3 Object::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation_);
}

void Object::SetLocalPosition(const Vector3& position) {
    if (std::exchange(localPosition_, position) != position) InvalidatePose();
}

void Object::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation_) return;
    // Rotate multiplies onto the stored value again and again, so normalising here keeps rounding
    // errors from building up in its length.
    localRotation_ = glm::normalize(rotation);
    InvalidatePose();
}

void Object::SetLocalScale(const Vector3& scale) {
    if (std::exchange(localScale_, scale) != scale) InvalidatePose();
}

void Object::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Object::SetLocalPose(const Vector3& position, const Quaternion& rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Object::Position() const {
    UpdatePose();
    return position_;
}

Quaternion Object::Rotation() const {
    UpdatePose();
    return rotation_;
}

Vector3 Object::Scale() const {
    UpdatePose();
    return scale_;
}

Vector3 Object::EulerAngles() const {
    return engine::EulerAngles(Rotation());
}

Matrix4 Object::WorldMatrix() const {
    UpdatePose();
    return PoseMatrix(position_, rotation_, scale_);
}

void Object::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}
void Object::SetRotation(const Quaternion& rotation) {
    // With the parent turned 90 degrees and a wanted 120 about the same axis, the local turn is
    // 30.
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}
void Object::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Euler(degrees));
}

void Object::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Object::Forward() const {
    return TransformDirection(Axis::Forward);
}
Vector3 Object::Right() const {
    return TransformDirection(Axis::Right);
}
Vector3 Object::Up() const {
    return TransformDirection(Axis::Up);
}

void Object::LookAt(const Vector3& point, const Vector3& up) {
    // A point at the object's own position gives no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void Object::Rotate(const Vector3& degrees) {
    // The new turn goes on the right, which makes it act about the object's own axes; on the left
    // it would act about the parent's.
    SetLocalRotation(localRotation_ * Euler(degrees));
}

void Object::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before SetPose changes it. Half a turn about
    // the vertical axis through x = 1 takes an object from x = 3 to x = -1.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Object::TransformPoint(const Vector3& local) const {
    UpdatePose();
    return position_ + rotation_ * (scale_ * local);
}

Vector3 Object::TransformDirection(const Vector3& local) const {
    return Rotation() * local;
}

Vector3 Object::InverseTransformPoint(const Vector3& world) const {
    Vector3 local = InverseTransformDirection(world - Position());
    // Undoes TransformPoint in reverse: offset, rotation, then scale. Position() above has already
    // refreshed scale_. An axis scaled to zero gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

Vector3 Object::InverseTransformDirection(const Vector3& world) const {
    return Inverse(Rotation()) * world;
}

}  // namespace engine
