#pragma once

#include "engine/assets/type.h"

namespace engine {

/// Keeps its object on another object's world pose, after the frame's animation, without being its child.
class ParentConstraint : public Component {
public:
    static void Describe(Type<ParentConstraint>& type);

    /// None: the object stays where it is.
    Ref<Object> source;

    /// Takes the source's pose now.
    void Apply();

private:
    void OnLateFrame() override { Apply(); }
};

}  // namespace engine
