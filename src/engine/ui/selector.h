#pragma once

#include "engine/ui/choice.h"

namespace engine {

/// Steps through its options with two arrows, round and round.
class Selector final : public Choice {
public:
    static void Describe(Type<Selector>& type);

    void Next() { Step(1); }
    void Previous() { Step(-1); }

private:
    void Step(int direction);
};

}  // namespace engine
