#pragma once

#include "game/prelude.h"

/// A showcase: shows one of its children at a time, and the next or the one before on the right and left arrow keys,
/// going round at the ends.
class ShowRoom : public engine::Component {
public:
    static void Describe(engine::Type<ShowRoom>& type);

    /// By `step` children onwards, or back for a negative one.
    void Step(int step);

    /// The place of the child on show.
    int current = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowOnly(int index);
};
