#pragma once

#include "game/prelude.h"

/// Takes a decal or a blood effect away again after a while.
class DecalDestroyer : public engine::Component {
public:
    static void Describe(engine::Type<DecalDestroyer>& type);

    /// Goes back under the pool hub instead of being destroyed.
    bool Pooled = true;
    float lifeTime = 5.0f;

private:
    void OnEnable() override;
    void Expire();
};
