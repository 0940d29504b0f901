#pragma once

#include "game/ground/update/mono_behaviour.h"

/// Takes a player who gives no input for too long out of the match, after a warning.
class kx_AFK : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_AFK>& type);

    void OnUpdate() override;

    float AFKTimeLimit = 60.0f;

private:
    void OnCreate() override;
    bool HasInput() const;
    void Leave();

    float lastInput_ = 0.0f;
    bool watching_ = false;
    bool leaving_ = false;
};
