/*
 * Tells the weapon, frame by frame, whether to fire by itself, by casting a ray from the player's
 * camera and timing how long an enemy stays under it. OnCreate settles whether the match allows
 * this and enables or disables the component. While enabled, it follows the spawn and
 * weapon-change events to keep the camera and the gun current. Fire() first fills waitTime, then
 * confirms the target in LastOverTime, and that confirmation keeps the fire going for a while.
 */
#include "game/player/touch/auto_weapon_fire.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/ground/records/team_member.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/tags.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/object/player_settings.h"
#include "game/player/weapons/projectiles/impacts.h"

REGISTER_COMPONENT(kx_AutoWeaponFire);

namespace {

/// Firing goes on this long after the last confirmation, even when the enemy has moved away.
constexpr float KeepFiringSeconds = 0.5f;
/// A target lost for longer than this must be aimed at anew.
constexpr float ForgetSeconds = 0.22f;
constexpr float KnifeRange = 3.0f;

}  // namespace

void kx_AutoWeaponFire::Describe(engine::Type<kx_AutoWeaponFire>& type) {
    type.Field("WaitToFireTime", &kx_AutoWeaponFire::WaitToFireTime)
        .Field("ViewRange", &kx_AutoWeaponFire::ViewRange)
        .Field("SniperRangeMultiplier", &kx_AutoWeaponFire::SniperRangeMultiplier)
        .Field("BarUI", &kx_AutoWeaponFire::BarUI)
        .Field("autoFire", &kx_AutoWeaponFire::autoFire, engine::Transient);
}

Ref<kx_AutoWeaponFire> kx_AutoWeaponFire::Instance() {
    return engine::Singleton<kx_AutoWeaponFire>(engine::Inactive::Include);
}

void kx_AutoWeaponFire::OnCreate() {
    autoFire = online::Network::InRoom() && online::Network::CurrentRoom().Properties().Get(RoomKeys::AutoFire, false);
    if (kx_UtilityHelper::IsLevelScene()) {
        using Rule = PropertiesKeys::EditorGameSettings;
        if (const SettingsValue* rule = kx_UtilityHelper::GetCustomValueFor(Rule::AutoFire))
            autoFire = rule->DefaultBool;
    }
    SetEnabled(autoFire);
    if (BarUI) BarUI->SetActive(false);
}

void kx_AutoWeaponFire::OnEnable() {
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_AutoWeaponFire::TakeCamera);
    kx_EventHandler::onLocalPlayerDeath.Add(this, &kx_AutoWeaponFire::ForgetTarget);
    kx_EventHandler::OnChangeWeapon.Add(this, &kx_AutoWeaponFire::OnWeaponChange);
    // The player may have spawned before this component was enabled, and that event will not come
    // again. If there is no player yet, the camera stays as it was and the next spawn sets it.
    TakeCamera();
}

void kx_AutoWeaponFire::OnDisable() {
    kx_EventHandler::onLocalPlayerSpawn.RemoveAll(this);
    kx_EventHandler::onLocalPlayerDeath.RemoveAll(this);
    kx_EventHandler::OnChangeWeapon.RemoveAll(this);
}

void kx_AutoWeaponFire::TakeCamera() {
    if (const auto player = kx_PlayerReferences::LocalPlayer()) PlayerCamera = player->playerSettings->PlayerCamera;
}

void kx_AutoWeaponFire::OnWeaponChange(int gunId) {
    // Points into the game data's own weapon entry, so that entry must stay in place for as long
    // as the pointer is used.
    ActualGun = &kx_GameData::Instance()->GetWeapon(gunId);
}

void kx_AutoWeaponFire::ForgetTarget() {
    if (HitSome && Time::Now() - LastOverTime > ForgetSeconds) {
        HitSome = false;
        waitTime = 0.0f;
    }
}

bool kx_AutoWeaponFire::IsEnemy(const Object& hit) const {
    const bool player = hit.HasTag(Tags::BodyPart), bot = hit.HasTag(Tags::Bot);
    if (!player && !bot) return false;
    if (isOneTeamMode()) return true;
    const Team own = kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer());
    if (player) {
        const auto remote = hit.GetComponentInParent<kx_PlayerNetwork>();
        // A body part without a network component above it counts as an enemy, and so does a bot
        // without a team member below.
        return !remote || remote->RemoteTeam != own;
    }
    const auto member = hit.GetComponentInParent<IKRTATeamMember>();
    return !member || member->FightsFor() != own;
}

bool kx_AutoWeaponFire::Fire() {
    if (!PlayerCamera) return false;
    // Zero means that nothing has been confirmed yet. After a confirmation at 10.0 seconds the
    // answer is yes until 10.5 without a ray. Then the ray decides again, and as waitTime is still
    // full, an enemy under it is confirmed at once.
    if (LastOverTime != 0.0f && Time::Now() - LastOverTime < KeepFiringSeconds) return true;

    float range = ViewRange;
    if (ActualGun) {
        if (ActualGun->Type == GunType::Grenade) return false;
        if (ActualGun->Type == GunType::Knife) range = KnifeRange;
        // With the default values a sniper rifle reaches 150, a knife 3 and other guns 50.
        if (ActualGun->Type == GunType::Sniper) range = ViewRange * SniperRangeMultiplier;
    }
    const Object& eye = PlayerCamera->Self();
    const auto hit = engine::Physics::Raycast(eye.Position(), eye.Forward(), range, Impacts::SolidLayers());
    // Tested before IsEnemy, so that a dead bot under the crosshair does not draw fire, whatever
    // tag the part that was hit carries.
    if (hit && hit->object->Root().HasTag(Tags::DeadBot)) return false;
    if (hit && IsEnemy(*hit->object)) {
        HitSome = true;
        // With a wait of 0.1 and frames of 0.04 seconds, waitTime goes to 0.04, 0.08 and, clamped,
        // 0.1. Those three frames answer no and the fourth fires.
        if (waitTime < WaitToFireTime) {
            waitTime = engine::Clamp(waitTime + Time::Delta(), 0.0f, WaitToFireTime);
            return false;
        }
        LastOverTime = Time::Now();
        return true;
    }
    ForgetTarget();
    return false;
}
