/*
 * Describes one crosshair style to the engine and tints all its graphics together, with white as
 * the way back to their own colours.
 */
#include "game/player/hud/crosshair_info.h"

#include "engine/ui/graphic.h"

REGISTER_COMPONENT(kx_UCrosshairInfo);

void kx_UCrosshairInfo::Describe(engine::Type<kx_UCrosshairInfo>& type) {
    type.Field("isStatic", &kx_UCrosshairInfo::isStatic)
        .Field("NormalScaleAmount", &kx_UCrosshairInfo::NormalScaleAmount)
        .Field("OnFireScaleAmount", &kx_UCrosshairInfo::OnFireScaleAmount)
        .Field("OnAimScaleAmount", &kx_UCrosshairInfo::OnAimScaleAmount);
}

void kx_UCrosshairInfo::SetColor(Color color, float speed) {
    // Inactive graphics are included, so parts hidden at the moment are not passed over.
    for (const auto& graphic : GetComponentsInChildren<engine::Graphic>(engine::Inactive::Include)) {
        graphic->CrossFadeColor(color, speed);
    }
}

void kx_UCrosshairInfo::SetDefaultColors(float speed) {
    // The fade is a tint over each graphic's own colour.
    SetColor(engine::Colors::White, speed);
}
