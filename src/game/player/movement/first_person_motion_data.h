#pragma once

#include "game/prelude.h"

namespace KRTA::Core::Motion {

/// A recording of how the head and the arms moved.
class FirstPersonMotionData : public engine::Asset {
public:
    struct MotionCurves {
        static void Describe(engine::Type<MotionCurves>& type);

        engine::Curve X = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
        engine::Curve Y = X;
        engine::Curve Z = X;
    };

    static void Describe(engine::Type<FirstPersonMotionData>& type);

    std::string Name = "Motion Name";
    MotionCurves HeadAnimation;
    MotionCurves ArmsAnimation;
    float Duration = 2.0f;

    /// Records one moment, replacing what was recorded for exactly that time.
    void ApplyFrame(float time, const Vector3& head, const Vector3& arms);
};

}  // namespace KRTA::Core::Motion
