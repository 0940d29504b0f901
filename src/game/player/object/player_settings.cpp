/*
 * Decides at creation whether a player object is the local player or a remote copy, and switches
 * off the scripts and objects meant for the other role. Remote copies are announced through the
 * event handler and reported gone on destruction. For the local player a routine can pulse the
 * weapon. It works on currentWeaponMaterials, which holds each renderer with its untinted emission
 * and so serves both to tint and to restore.
 */
#include "game/player/object/player_settings.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/player/body/fp_arms_material.h"

namespace {

// The way down takes as long, so a whole pulse lasts 0.5 seconds.
constexpr float PulseRiseSeconds = 0.25f;
/// How much of the team's colour the weapon takes on at the top of a pulse.
constexpr float PulseStrength = 0.35f;

void DisableAll(const List<Ref<engine::Component>>& components) {
    for (const auto& component : components) {
        if (component) component->SetEnabled(false);
    }
}

}  // namespace

void kx_PlayerSettings::Describe(engine::Type<kx_PlayerSettings>& type) {
    type.Field("RemoteOnlyScripts", &kx_PlayerSettings::RemoteOnlyScripts)
        .Field("LocalOnlyScripts", &kx_PlayerSettings::LocalOnlyScripts)
        .Field("LocalObjects", &kx_PlayerSettings::LocalObjects, engine::Required)
        .Field("RemoteObjects", &kx_PlayerSettings::RemoteObjects, engine::Required)
        .Field("PlayerCamera", &kx_PlayerSettings::PlayerCamera, engine::Required)
        .Field("FlagPosition", &kx_PlayerSettings::FlagPosition)
        .Field("carrierPoint", &kx_PlayerSettings::carrierPoint)
        .Field("AimPositionReference", &kx_PlayerSettings::AimPositionReference)
        .Field("armsMaterial", &kx_PlayerSettings::armsMaterial)
        .Field("PlayerTeam", &kx_PlayerSettings::PlayerTeam, engine::Transient);
}

bool kx_PlayerSettings::isLocal() const {
    return isMine();
}

bool kx_PlayerSettings::isTeamMate() const {
    // Outside team modes nobody is a team mate, even where both sides hold the same Team value.
    return IsTeamMode() && PlayerTeam == kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer());
}

void kx_PlayerSettings::OnCreate() {
    if (!isRoomReady()) return;
    // This has to come before the set-up, since both branches use PlayerTeam. The spawning code
    // must put the team in slot 0 of the instantiation data.
    PlayerTeam = View().InstantiationData(0).Get<Team>(Team::All);
    isMine() ? SetUpLocalPlayer() : SetUpRemotePlayer();
}

void kx_PlayerSettings::SetUpLocalPlayer() {
    Self().SetName(LocalName());
    Self().SetTag(LocalTag);
    DisableAll(RemoteOnlyScripts);
    RemoteObjects->SetActive(false);
    if (armsMaterial) armsMaterial->SelectTeamMaterial(PlayerTeam);
    if (kx_GameData::Instance()->doSpawnHandMeshEffect) StartRoutine(Pulse());
}

void kx_PlayerSettings::SetUpRemotePlayer() {
    const std::string name = View().Owner().NickName();
    Self().SetName(name);
    Self().SetTag(RemoteTag);
    Self().SetLayer(engine::Layers::IgnoreRaycast);
    DisableAll(LocalOnlyScripts);
    LocalObjects->SetActive(false);

    const auto record = std::make_shared<KRTAPlayer>();
    record->Name = name;
    record->Team = PlayerTeam;
    record->Actor = Self();
    record->ActorView = View();
    record->AimPosition = carrierPoint;
    isAnnounced_ = true;
    kx_EventHandler::OnRemoteActorChange(name, record, true);
}

void kx_PlayerSettings::OnDisable() {
    // Without this a weapon could keep its tint when the component goes off in the middle of a
    // pulse.
    SetDeafultWeaponRender();
}

void kx_PlayerSettings::OnDestroy() {
    // The object's name, given in SetUpRemotePlayer, ties this report to the announcement, so the
    // object must not be renamed in between.
    if (isAnnounced_) kx_EventHandler::OnRemoteActorChange(Self().Name(), nullptr, false);
}

void kx_PlayerSettings::DoSpawnWeaponRenderEffect(const List<Ref<engine::MeshRenderer>>& renderers) {
    // The old renderers must get their colours back before the list is cleared. It also matters
    // when the same weapon is drawn again during a pulse: otherwise its tinted emission would be
    // stored as the original.
    SetDeafultWeaponRender();
    currentWeaponMaterials.clear();
    for (const auto& renderer : renderers) {
        if (renderer) currentWeaponMaterials.Add({renderer, renderer->emission});
    }
}

void kx_PlayerSettings::SetDeafultWeaponRender() {
    TintWeapon({}, 0.0f);
}

void kx_PlayerSettings::TintWeapon(const Color& tint, float amount) {
    for (const PulsedRenderer& pulsed : currentWeaponMaterials) {
        if (pulsed.renderer) pulsed.renderer->emission = engine::Lerp(pulsed.color, tint, amount);
    }
}

Routine kx_PlayerSettings::Pulse() {
    const Color teamColor = kx_Extensions::GetTeamColor(PlayerTeam);
    const float endTime = Time::Now() + static_cast<float>(kx_GameData::Instance()->SpawnProtectedTime);
    while (Time::Now() < endTime) {
        // PingPong runs from 0 to 0.25 and back, so the quotient runs from 0 to 1. Halfway up the
        // amount is 0.175, and at the top 0.35. The list is read anew each frame, so a weapon
        // drawn during the protection joins in.
        TintWeapon(teamColor, PulseStrength * engine::PingPong(Time::Now(), PulseRiseSeconds) / PulseRiseSeconds);
        co_await engine::NextFrame();
    }
    // The loop can end at any height of the pulse.
    SetDeafultWeaponRender();
}

REGISTER_COMPONENT(kx_PlayerSettings);
