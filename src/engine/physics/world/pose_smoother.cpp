/*
 * Records poses before and after a step and blends between them for drawing. Calls go NoteMove,
 * EndStep, Show, Restore.
 */
#include "engine/physics/world/pose_smoother.h"

namespace engine::physics {

void PoseSmoother::NoteMove(Object& object, bool withRotation) {
    // A repeated report in a row keeps the first starting pose.
    if (!thisStep_.empty() && thisStep_.back().object == &object) return;
    thisStep_.push_back({object, withRotation, {object.Position(), object.Rotation()}});
}

void PoseSmoother::EndStep() {
    std::swap(thisStep_, lastStep_);
    thisStep_.clear();
    for (Move& move : lastStep_) {
        if (move.object) move.to = {move.object->Position(), move.object->Rotation()};
    }
}

void PoseSmoother::Show(float blend) {
    constexpr float Teleport = 1e-3f;
    // Drops what has been moved since the step. This must finish before the loop below, since
    // posing a parent also shifts its children, which would then look teleported.
    std::erase_if(lastStep_, [](const Move& move) {
        return !move.object || Distance(move.object->Position(), move.to.position) > Teleport;
    });
    for (Move& move : lastStep_) {
        Object& object = *move.object;
        move.real = {object.LocalPosition(), object.LocalRotation()};
        object.SetPosition(Lerp(move.from.position, move.to.position, blend));
        if (move.withRotation) object.SetRotation(Slerp(move.from.rotation, move.to.rotation, blend));
        move.shown = {object.LocalPosition(), object.LocalRotation()};
    }
    showing_ = true;
}

void PoseSmoother::Restore() {
    if (!std::exchange(showing_, false)) return;
    for (const Move& move : lastStep_) {
        if (!move.object) continue;
        Object& object = *move.object;
        // Exact comparison is meant: any other value was set by someone else and stays.
        if (object.LocalPosition() == move.shown.position) object.SetLocalPosition(move.real.position);
        if (object.LocalRotation() == move.shown.rotation) object.SetLocalRotation(move.real.rotation);
    }
}

}  // namespace engine::physics
