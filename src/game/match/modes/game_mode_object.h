#pragma once

#include "game/ground/update/realtime_helper.h"

/// Keeps its object only in rooms of one mode.
class kx_GameModeObject : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_GameModeObject>& type);

    GameMode m_GameMode = GameMode::FFA;

private:
    void OnCreate() override;
};
