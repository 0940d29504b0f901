/*
 * Copies the source's world position and rotation, but not its scale, onto the component's own
 * object.
 */
#include "engine/animation/parent_constraint.h"

namespace engine {

void ParentConstraint::Describe(Type<ParentConstraint>& type) {
    type.Field("source", &ParentConstraint::source);
}

void ParentConstraint::Apply() {
    if (source) Self().SetPose(source->Position(), source->Rotation());
}

REGISTER_COMPONENT(ParentConstraint);

}  // namespace engine
