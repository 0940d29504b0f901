#pragma once

#include "game/prelude.h"

/// One style of crosshair.
class kx_UCrosshairInfo : public engine::Component {
public:
    static void Describe(engine::Type<kx_UCrosshairInfo>& type);

    /// Cross-fades every graphic of the style over `speed` seconds.
    void SetColor(Color color, float speed);
    void SetDefaultColors(float speed);

    /// It keeps its size whatever the player does.
    bool isStatic = false;
    float NormalScaleAmount = 30.0f;
    float OnFireScaleAmount = 60.0f;
    float OnAimScaleAmount = 10.0f;
};
