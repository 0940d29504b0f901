/*
 * Draws an indicator at a reference point on a character, as long as the round runs. OnUpdate
 * keeps the distance to the rendering camera, and OnGui projects the point and notes in isShown
 * whether it drew. Unlike a clamped icon, the indicator is not held at the screen's edge.
 */
#include "game/match/markers/name_plate_drawer.h"

#include "engine/render/camera.h"
#include "engine/ui/sprite.h"
#include "game/ground/events/event_handler.h"
#include "game/match/manager/game_manager.h"
#include "game/match/markers/clamp_icon.h"

REGISTER_ASSET(kx_NamePlateStyle);
REGISTER_COMPONENT(kx_NamePlateDrawer);

void kx_NamePlateStyle::Describe(engine::Type<kx_NamePlateStyle>& type) {
    type.Field("IndicatorIcon", &kx_NamePlateStyle::IndicatorIcon, engine::Required)
        .Field("IndicatorIconSize", &kx_NamePlateStyle::IndicatorIconSize)
        .Field("IndicatorColor", &kx_NamePlateStyle::IndicatorColor);
}

void kx_NamePlateDrawer::Describe(engine::Type<kx_NamePlateDrawer>& type) {
    type.Field("isBot", &kx_NamePlateDrawer::isBot)
        .Field("StylePresent", &kx_NamePlateDrawer::StylePresent)
        .Field("positionReference", &kx_NamePlateDrawer::positionReference, engine::Required)
        .Field("m_PlayerName", &kx_NamePlateDrawer::m_PlayerName, engine::Transient)
        .Field("distance", &kx_NamePlateDrawer::distance, engine::Transient)
        .Field("isShown", &kx_NamePlateDrawer::isShown, engine::Transient);
}

void kx_NamePlateDrawer::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // Heard only while enabled: a plate that is off when the round ends keeps its isFinish as it
    // was.
    kx_EventHandler::OnRoundEnd.Add(this, &kx_NamePlateDrawer::OnGameFinish);
}

void kx_NamePlateDrawer::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnRoundEnd.RemoveAll(this);
    // OnGui no longer runs on a disabled plate, so it could not clear this itself.
    isShown = false;
}

void kx_NamePlateDrawer::OnUpdate() {
    // Without a rendering camera the last distance stands.
    if (const auto camera = kx_GameManager::Instance()->CameraRendered()) {
        distance = engine::Distance(camera->Self().Position(), Self().Position());
    }
}

void kx_NamePlateDrawer::OnGui() {
    const auto centre =
        isFinish || !StylePresent ? std::nullopt : kx_ClampIcon::ToScreen(positionReference->Position());
    // True for any point in front of the camera, even one beyond the screen's edges.
    isShown = centre.has_value();
    if (!isShown) return;
    kx_ClampIcon::Draw(StylePresent->IndicatorIcon, *centre, StylePresent->IndicatorIconSize,
                       StylePresent->IndicatorColor);
}
