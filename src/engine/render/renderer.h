#pragma once

#include "engine/render/material.h"

namespace engine {

/// Anything that shows in the scene. Disable it to hide it.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// Multiplies the colours of this renderer alone.
    Color tint = Colors::White;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Scenery;
    /// Adds what this renderer shows to the frame.
    virtual void Collect(class Stage& stage) = 0;

    std::size_t listIndex_ = 0;
};

}  // namespace engine
