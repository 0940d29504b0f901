#pragma once

#include <array>

#include "game/prelude.h"

namespace Ashgrove {

namespace MATH_UTILS {
/// The vector with every NaN replaced by 0.
Vector3 GetNaNSafeVector3(const Vector3& vector);
}  // namespace MATH_UTILS

/// A push that arrives in equal shares over some physics steps.
struct SpringForce {
    static void Describe(engine::Type<SpringForce>& type);

    Vector3 Force{0.0f};
    int Distribution = 1;
};

/// A damped spring on three axes that drives the local position or angles of one object.
class Spring {
public:
    enum class Type {
        DontUpdate,
        OverrideLocalPosition,
        AddToLocalPosition,
        OverrideLocalRotation,
        AddToLocalRotation
    };

    struct Data {
        static void Describe(engine::Type<Data>& type);
        static Data Default() { return {}; }

        Vector3 Stiffness{0.1f};
        Vector3 Damping{0.25f};
    };

    Spring() = default;
    Spring(Type type, Ref<Object> transform, const Vector3& rest = Vector3(0.0f));

    void Adjust(const Vector3& stiffness, const Vector3& damping);
    void AddForce(const Vector3& force);
    void AddDistributedForce(const Vector3& force, int distribution);
    /// Once for each physics step.
    void FixedUpdate();
    /// Once for each frame: writes the object.
    void Update();

    const Vector3& Position() const { return position_; }

    float Scale = 1.0f;
    /// How fast the shown value follows the spring; 0 shows it as it is.
    float LerpSpeed = 0.0f;

private:
    static constexpr int MaxDistribution = 100;

    void Integrate();

    Type type_ = Type::DontUpdate;
    Ref<Object> transform_;
    Vector3 stiffness_{0.0f}, damping_{0.0f};
    Vector3 position_{0.0f}, lerpedPosition_{0.0f}, restPosition_{0.0f}, velocity_{0.0f};
    /// The shares due in the coming steps.
    std::array<Vector3, MaxDistribution> distributedForce_{};
};

}  // namespace Ashgrove
