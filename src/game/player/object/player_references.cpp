/*
 * Gives a player's parts one place to find each other, and gives other code a way from the match
 * to the local player. The references come from the template or, where it leaves them out, from a
 * search in OnCreate. The getters then read through them, several without a null test, so the part
 * behind such a getter must be present. The IK, the collider list and the camera's field of view
 * are fetched on first use and kept.
 */
#include "game/player/object/player_references.h"

#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/ground/services/match_services.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/body/player_animations.h"
#include "game/player/body/player_ik.h"
#include "game/player/camera/camera_ray.h"
#include "game/player/camera/camera_shaker.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_settings.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/motion/recoil.h"
#include "game/player/weapons/motion/weapon_bob.h"
#include "game/player/weapons/motion/weapon_sway.h"

void kx_PlayerReferences::Describe(engine::Type<kx_PlayerReferences>& type) {
    using Hub = kx_PlayerReferences;
    // The two cameras are marked Required because OnCreate does not look for them: they share one
    // type, so a search by type could not tell them apart.
    type.Field("playerNetwork", &Hub::playerNetwork)
        .Field("firstPersonController", &Hub::firstPersonController)
        .Field("playerHealthManager", &Hub::playerHealthManager)
        .Field("playerSettings", &Hub::playerSettings)
        .Field("gunManager", &Hub::gunManager)
        .Field("playerAnimations", &Hub::playerAnimations)
        .Field("bodyPartManager", &Hub::bodyPartManager)
        .Field("recoil", &Hub::recoil)
        .Field("cameraShaker", &Hub::cameraShaker)
        .Field("cameraRay", &Hub::cameraRay)
        .Field("weaponBob", &Hub::weaponBob)
        .Field("weaponSway", &Hub::weaponSway)
        .Field("characterController", &Hub::characterController)
        .Field("networkView", &Hub::networkView)
        .Field("playerCamera", &Hub::playerCamera, engine::Required)
        .Field("weaponCamera", &Hub::weaponCamera, engine::Required)
        .Field("leftArmTarget", &Hub::leftArmTarget);
}

// The fold runs once for each argument and deduces the component type from the Ref. A field that
// the template has filled keeps its value, and a part that is not found stays null.
void kx_PlayerReferences::OnCreate() {
    // A player has one of each, so a template need not name them.
    const auto findMissing = [this]<class... Part>(Ref<Part>&... parts) {
        ((parts = parts ? parts : GetComponentInChildren<Part>(engine::Inactive::Include)), ...);
    };
    findMissing(playerNetwork, firstPersonController, playerHealthManager, playerSettings, gunManager, playerAnimations,
                bodyPartManager, recoil, cameraShaker, cameraRay, weaponBob, weaponSway, characterController,
                networkView);
}

// No match services, no player object and no hub on that object all end in null, so callers need
// to test only the result.
Ref<kx_PlayerReferences> kx_PlayerReferences::LocalPlayer() {
    const auto match = kx_MatchServices::Instance();
    const Ref<Object> player = match ? match->LocalPlayerObject() : nullptr;
    return player ? player->GetComponent<kx_PlayerReferences>() : nullptr;
}

Ref<Object> kx_PlayerReferences::LocalPlayerObjects() const {
    return playerSettings->LocalObjects;
}

Ref<Object> kx_PlayerReferences::RemotePlayerObjects() const {
    return playerSettings->RemoteObjects;
}

Ref<engine::Animator> kx_PlayerReferences::PlayerAnimator() const {
    return playerAnimations->m_animator;
}

Ref<Object> kx_PlayerReferences::PlayerCameraTransform() const {
    return playerCamera->Self();
}

Ref<kx_PlayerIK> kx_PlayerReferences::playerIK() {
    // Only a found IK is kept. After a failed search the next call searches again.
    if (!m_playerIK && playerAnimations) {
        m_playerIK = playerAnimations->GetComponentInChildren<kx_PlayerIK>(engine::Inactive::Include);
    }
    return m_playerIK;
}

const List<Ref<engine::Collider>>& kx_PlayerReferences::AllColliders() {
    // An empty list doubles as the mark for "not searched yet". Once it is filled it stays as it
    // is, so colliders added to the player later are not in it.
    if (m_allColliders.empty()) m_allColliders = GetComponentsInChildren<engine::Collider>(engine::Inactive::Include);
    return m_allColliders;
}

float kx_PlayerReferences::DefaultCameraFOV() {
    // A negative value means that the camera has not been read. If SetDefaultCameraFOV came first,
    // say with 75, the camera is not read at all. If the camera is zoomed at the first call, the
    // zoomed value becomes the default.
    if (m_defaultCameraFOV < 0.0f) m_defaultCameraFOV = playerCamera->fieldOfView;
    return m_defaultCameraFOV;
}

int kx_PlayerReferences::ViewID() const {
    return networkView->ViewId();
}

int kx_PlayerReferences::ActorNumber() const {
    // The number is that of the view's owner, so on a remote copy it names the remote player and
    // not the one at this machine.
    return networkView->Owner().ActorNumber();
}

void kx_PlayerReferences::IgnoreColliders(const List<Ref<engine::Collider>>& list, bool ignore) {
    for (const auto& other : list) {
        // Each pair needs its own call: 4 foreign colliders against 15 of the player's make 60.
        // Empty entries on either side are skipped.
        for (const auto& own : AllColliders()) {
            if (other && own) engine::Physics::IgnoreCollision(*other, *own, ignore);
        }
    }
}

REGISTER_COMPONENT(kx_PlayerReferences);
