#pragma once

#include "game/prelude.h"

/// A ladder that the first-person controller climbs. The object's forward axis points up along the rungs; its two
/// triggers are its children and face the way that a climber does.
class kx_Ladder : public engine::Component {
public:
    static void Describe(engine::Type<kx_Ladder>& type);

    static constexpr const char* TopTriggerName = "TopTrigger";
    static constexpr const char* BottomTriggerName = "BottomTrigger";

    /// Where a climber is carried: onto the foot of the ladder, onto its head from above, and off it at the top.
    std::array<Ref<Object>, 3> Points;
    Ref<engine::Collider> TopCollider;
    Ref<engine::Collider> BottomCollider;

    /// Whether the climber has yet to be carried to the current point.
    bool HasPending = false;
    /// The trigger that the climber entered last.
    Ref<Object> InsertionPoint;

    void ToBottom() { Target(Bottom); }
    void ToMiddle() { Target(Middle); }
    void SetToTop();
    void JumpOut();
    Vector3 GetCurrent() const;
    /// False for a moment after leaving, so that the same trigger does not catch the climber again.
    bool CanUse() const;

private:
    enum Point { Bottom, Middle, Top };

    void OnCreate() override;
    void Target(Point point);

    Point CurrentPoint = Bottom;
    float LastTime = -engine::Infinity;
};
