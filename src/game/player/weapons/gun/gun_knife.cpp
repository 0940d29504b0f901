/*
 * Carries out the local player's knife attack: a ray from the player camera finds what is in
 * reach, and a body part or a bot there receives the damage. Knife_Fire runs the stab together
 * with its animation, network message, sound, kick and crosshair reaction, and returns the length
 * of the animation. The quick stab builds on that length: it waits that long, runs the caller's
 * callback and then hides the weapon object.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/ground/network/extensions.h"
#include "game/ground/services/match_services.h"
#include "game/ground/tags.h"
#include "game/player/body/body_part.h"
#include "game/player/hud/crosshair.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/projectiles/ai_damage.h"
#include "game/player/weapons/projectiles/impacts.h"

namespace {
constexpr float StabRecoverySeconds = 0.5f;
}

float kx_Gun::Knife_Fire(bool quickFire) {
    // Stays 0 when no shot is due or the weapon has no animation, and ReturnAfter then gets no
    // time to wait.
    float length = 0.0f;
    for (ResetPacing(); ShotIsDue(); AdvancePacing()) {
        StartRoutine(RecoverFromStab());
        Stab();
        if (WeaponAnimation()) length = WeaponAnimation()->KnifeFire(quickFire);
        if (player_->playerNetwork) player_->playerNetwork->IsFire(GunType::Knife, Vector3(0.0f));
        PlayFireAudio();
        Kick();
        if (const auto crosshair = kx_UCrosshair::Instance()) crosshair->OnFire();
        isFiring = false;
    }
    return length;
}

Routine kx_Gun::RecoverFromStab() {
    alreadyKnife_ = true;
    co_await engine::Seconds(StabRecoverySeconds);
    alreadyKnife_ = isFiring = false;
}

void kx_Gun::Stab() {
    const Object& eye = PlayerCamera->Self();
    const auto reach = static_cast<float>(Info().Range);
    const auto hit = engine::Physics::Raycast(eye.Position(), eye.Forward(), reach, Impacts::SolidLayers());
    // A stab into the air ends here, while Knife_Fire still plays its animation and sound.
    if (!hit) return;

    if (hit->object->HasTag(Tags::BodyPart)) {
        if (const auto part = hit->object->GetComponent<kx_BodyPart>()) {
            part->GetDamage(static_cast<float>(Damage()), LocalName(), DamageCause::Player, Self().Position(), GunID);
        }
    } else if (hit->object->HasTag(Tags::Bot)) {
        if (const auto target = hit->object->GetComponent<IAIDamageable>()) {
            const Team team = kx_Extensions::GetPlayerTeam(online::Network::LocalPlayer());
            target->DoDamage(Damage(), Info().Name, Self().Position(), kx_MatchServices::LocalPlayerViewID, false,
                             team);
            // Blood is drawn here for bots; the body part branch passes on the damage and nothing
            // else.
            Impacts::ShowBlood(*hit);
        }
    }
}

void kx_Gun::FastKnifeFire(std::function<void()> callBack) {
    StartRoutine(ReturnAfter(Knife_Fire(true), std::move(callBack)));
}

Routine kx_Gun::ReturnAfter(float seconds, std::function<void()> callBack) {
    co_await engine::Seconds(seconds);
    // The callback may be empty; the weapon object is hidden either way.
    if (callBack) callBack();
    Self().SetActive(false);
}
