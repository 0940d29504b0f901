#pragma once

#include "engine/render/effect_shape.h"
#include "engine/render/renderer.h"

namespace engine {

/// A band through points that always turns its face to the camera.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Type<RibbonRenderer>& type);

    /// Both run from the first point, or a trail's head, to the last.
    Curve width = Curve::Constant(0.05f);
    Gradient color;
    /// Beam has soft edges and Square hard ones.
    EffectShape shape = EffectShape::Beam;
    /// 0 covers what is behind it; 1 adds light.
    float additive = 1;

protected:
    void AddRibbon(Stage& stage, const std::vector<Vector3>& worldPoints) const;
};

class LineRenderer : public RibbonRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    List<Vector3> points;
    /// Otherwise the points are in the object's space.
    bool worldSpace = false;

private:
    void Collect(Stage& stage) override;
};

/// Draws the way its object came. It starts afresh whenever it is enabled.
class TrailRenderer : public RibbonRenderer {
public:
    static void Describe(Type<TrailRenderer>& type);

    /// How long a point of the trail lasts, in seconds.
    float time = 0.2f;
    float minDistance = 0.1f;

    /// Call it after moving the object by a jump.
    void Clear() { marks_.clear(); }

protected:
    void OnEnable() override;

private:
    struct Mark {
        Vector3 position;
        float time;
    };

    void OnLateFrame() override;
    void Collect(Stage& stage) override;

    /// Oldest first.
    std::vector<Mark> marks_;
};

}  // namespace engine
