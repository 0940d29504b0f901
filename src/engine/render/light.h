#pragma once

#include "engine/assets/type.h"

namespace engine {

NAMED_ENUM(LightKind, Point, Directional);
NAMED_ENUM(ShadowType, None, Hard, Soft);

/// A lamp, or the sun: the directional light enabled last, which shines along its object's forward axis.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    LightKind kind = LightKind::Point;
    Color color = Colors::White;
    /// At 1, what it shines straight on shows in about its painted colour.
    float intensity = 1;
    /// Where a lamp's light ends, in metres.
    float range = 8;
    /// Only the sun casts shadows, and no better ones than the graphics settings allow.
    ShadowType shadows = ShadowType::Soft;
    /// A lamp that never changes is worked out once with the static renderers: it is free and stops at walls.
    bool baked = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
