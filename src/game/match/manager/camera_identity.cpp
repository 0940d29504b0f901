/*
 * Waits half a second after being enabled, then offers its camera to the game manager and raises
 * the graphics event. Disabling the component earlier cancels the announcement.
 */
#include "game/match/manager/camera_identity.h"

#include "engine/render/camera.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/match/manager/game_manager.h"

namespace {
constexpr float AnnounceDelay = 0.5f;
}

void kx_CameraIdentity::Describe(engine::Type<kx_CameraIdentity>& type) {
    type.Field("m_Camera", &kx_CameraIdentity::m_Camera);
}

void kx_CameraIdentity::OnEnable() {
    StartRoutine(Announce());
}

void kx_CameraIdentity::OnDisable() {
    StopAllRoutines();
}

Routine kx_CameraIdentity::Announce() {
    co_await engine::Seconds(AnnounceDelay);
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
    if (!m_Camera) co_return;

    // A master in server mode needs no picture, so the camera is switched off and not announced.
    if (kx_Extensions::IsServerModeMaster()) {
        m_Camera->SetEnabled(false);
        co_return;
    }
    // The manager may keep its present camera if that one is active and at least as deep.
    if (const auto manager = kx_GameManager::Instance()) manager->SetCameraRendered(m_Camera);
    kx_EventHandler::OnGraphicsChanged();
}

REGISTER_COMPONENT(kx_CameraIdentity);
