#pragma once

#include "engine/render/effect_shape.h"
#include "engine/render/renderer.h"

namespace engine {

/// A flat mark on a surface, facing along its object's forward axis. Its size ignores the object's scale.
class Decal : public Renderer {
public:
    static void Describe(Type<Decal>& type);

    EffectShape shape = EffectShape::Hole;
    Color color = Colors::Black;
    float size = 0.12f;
    /// It has faded away this long after it was enabled; 0 means never.
    float lifetime = 0;

protected:
    void OnEnable() override;

private:
    void Collect(Stage& stage) override;

    float enabledAt_ = 0;
    float angle_ = 0;
};

}  // namespace engine
