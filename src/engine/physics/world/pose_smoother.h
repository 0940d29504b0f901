#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine::physics {

/// Shows objects that move in physics steps between their last two poses, for as long as it takes to draw a frame.
class PoseSmoother {
public:
    /// The object is about to move in this step. Report a parent before its children.
    void NoteMove(Object& object, bool withRotation);
    void EndStep();
    void Show(float blend);
    /// Puts the true poses back, except where something else has set one in the meantime.
    void Restore();

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    struct Move {
        Ref<Object> object;
        bool withRotation = false;
        Pose from, to;
        /// Local poses.
        Pose real, shown;
    };

    std::vector<Move> thisStep_, lastStep_;
    bool showing_ = false;
};

}  // namespace engine::physics
