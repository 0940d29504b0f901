/*
 * Runs on every copy of a player and splits the work by ownership. The owner's copy writes its
 * pose and state to the stream; the other copies store what arrives and show it in OnUpdate. Both
 * kinds feed the animations through DriveBody. A slower loop refreshes name and team, which decide
 * whether a remote copy is treated as a team mate or an enemy.
 */
#include "game/player/object/player_network.h"

#include "engine/physics/character_controller.h"
#include "engine/render/material.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/player/body/body_part_manager.h"
#include "game/player/body/player_animations.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/hud/menu_state.h"
#include "game/player/hud/name_plate.h"
#include "game/player/movement/first_person_controller.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/gun/network_gun.h"

using online::Network;

void kx_PlayerNetwork::Describe(engine::Type<kx_PlayerNetwork>& type) {
    using Sync = kx_PlayerNetwork;
    using online::From;
    type.Field("HeadTarget", &Sync::HeadTarget, engine::Required)
        .Field("NetworkGuns", &Sync::NetworkGuns)
        .Field("m_PositionModel", &Sync::m_PositionModel)
        .Field("m_RotationModel", &Sync::m_RotationModel)
        .Field("InvicibleMat", &Sync::InvicibleMat)
        .Field("FPState", &Sync::FPState, engine::Transient)
        .Field("networkBodyState", &Sync::networkBodyState, engine::Transient)
        .Field("CurrenGun", &Sync::CurrenGun, engine::Transient)
        .Field("isFriend", &Sync::isFriend, engine::Transient)
        .Call("FireSync", &Sync::FireSync, From::Owner)
        .Call("FireGrenadeRpc", &Sync::FireGrenadeRpc, From::Owner)
        .Call("RPCFireCustom", &Sync::RPCFireCustom, From::Owner)
        .Call("SyncOffAmmoGrenade", &Sync::SyncOffAmmoGrenade, From::Owner)
        .Call("RPCSetWBlocked", &Sync::RPCSetWBlocked, From::Owner)
        .Call("SyncCustomizer", &Sync::SyncCustomizer, From::Owner);
}

void kx_PlayerNetwork::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Without a connection the component removes itself before any reference or control is set,
    // which is why OnStart checks the connection again.
    if (!isConnected()) return engine::Destroy(this);

    const auto player = GetComponent<kx_PlayerReferences>();
    gunManager = player->gunManager;
    m_PlayerAnimation = player->playerAnimations;
    Controller = player->firstPersonController;
    PDM = player->playerHealthManager;
    m_CController = player->characterController;
    DrawName = GetComponent<kx_NamePlate>();
    // A list set in the template wins. The search includes inactive children so that hidden
    // weapons are found as well.
    if (NetworkGuns.empty()) NetworkGuns = GetComponentsInChildren<kx_NetworkGun>(engine::Inactive::Include);

    if (!isMine()) HeadTarget->SetActive(true);
    m_PositionControl.emplace(m_PositionModel);
    m_RotationControl.emplace(m_RotationModel);
    FrienlyFire = Network::CurrentRoom().Properties().Get<bool>(RoomKeys::FriendlyFire);
}

void kx_PlayerNetwork::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    // Paired with the removal in OnDisable, so that the event does not reach a disabled object.
    kx_RealtimeCallbacks::PlayerEnteredRoom.Add(this, &kx_PlayerNetwork::OnPlayerEntered);
}

void kx_PlayerNetwork::OnStart() {
    if (!isConnected()) return;
    // The first run comes at once, so name and team need not wait a second for the repeating call.
    SlowLoop();
    InvokeRepeating("SlowLoop", 1.0f, 1.0f, &kx_PlayerNetwork::SlowLoop);
}

void kx_PlayerNetwork::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_RealtimeCallbacks::PlayerEnteredRoom.RemoveAll(this);
    // The corpse outlives this object, and its gun lies on the ground now.
    if (const Ref<Object> guns = GunsParent(); guns && kx_GameData::Instance()->DropGunOnDeath) guns->SetActive(false);
}

void kx_PlayerNetwork::OnSerializeView(online::StateStream& stream, const online::MessageInfo& info) {
    // The controls are empty until OnCreate has built them; both are made together, so one check
    // covers the two.
    if (!m_PositionControl) return;
    m_PositionControl->Serialize(Self().LocalPosition(), stream, info);
    m_RotationControl->Serialize(Self().LocalRotation(), stream, info);
    if (stream.IsWriting()) {
        // The order and types here must match the Sync call below, since the values carry no
        // names: pose of the head target, body state, grounded flag, gun id, weapon state,
        // velocity. A change on one side needs the same change on the other.
        stream.Write(HeadTarget->Position(), HeadTarget->Rotation(), Controller->State, Controller->isGrounded(),
                     gunManager ? gunManager->GetCurrentGunID() : -1, FPState, Controller->Velocity);
        return;
    }
    stream.Sync(HeadPos, HeadRot, networkBodyState, networkIsCrouching, networkGunID, FPState, velocity);
    // Until the first state arrives, UpdateRemoteCopy leaves the pose alone instead of pulling the
    // copy towards default values.
    m_ReceivedNetworkUpdate = true;
}

void kx_PlayerNetwork::OnUpdate() {
    if (!isRoomReady() || !m_PlayerAnimation || PDM->dead) return;
    if (isMine()) {
        DriveBody(Controller->State, Controller->isGrounded(), Controller->Velocity);
    } else {
        UpdateRemoteCopy();
    }
}

void kx_PlayerNetwork::DriveBody(PlayerState state, bool grounded, const Vector3& bodyVelocity) {
    m_PlayerAnimation->BodyState = state;
    m_PlayerAnimation->grounded = grounded;
    m_PlayerAnimation->velocity = bodyVelocity;
    // FPState needs no parameter, as both kinds of copy keep it in the same field: the local
    // weapon writes it for the owner and the stream fills it elsewhere.
    m_PlayerAnimation->FPState = FPState;
}

void kx_PlayerNetwork::UpdateRemoteCopy() {
    DriveBody(networkBodyState, networkIsCrouching, velocity);
    // Outside team modes everyone counts as an enemy, whatever isFriend says.
    IsTeamMode() && isFriend ? TreatAsTeamMate() : TreatAsEnemy();
    if (!m_ReceivedNetworkUpdate) return;

    Self().SetLocalPose(m_PositionControl->Update(Self().LocalPosition()),
                        m_RotationControl->Update(Self().LocalRotation()));
    // The head target's position eases towards the received one by this share in each frame, while
    // its rotation is taken over at once.
    const float headStep = Time::SmoothDelta() * m_PositionModel.lerpSpeed;
    HeadTarget->SetPose(engine::Lerp(HeadTarget->Position(), HeadPos, headStep), HeadRot);

    // While the weapon is blocked the new id is not recorded, so the switch is made up for once
    // the block ends. currentGunID starts at -1, so a first id of 0 already counts as a change.
    if (isWeaponBlocked || networkGunID == currentGunID) return;
    CurrentTPVGun(false);
    currentGunID = networkGunID;
}

void kx_PlayerNetwork::TreatAsTeamMate() {
    PDM->DamageEnabled = FrienlyFire;
    DrawName->Show(true);
    m_CController->SetEnabled(false);
    // SendInfo remembers that the copy is being treated as a team mate, so the colliders are
    // ignored once on entering that state and not in every frame.
    if (!std::exchange(SendInfo, true)) PDM->BodyManager->IgnorePlayerCollider();
}

void kx_PlayerNetwork::TreatAsEnemy() {
    // Set in every frame because TreatAsTeamMate may have turned damage off.
    PDM->DamageEnabled = true;
    const auto menu = kx_MenuState::Instance();
    DrawName->Show(menu && menu->SpectatorMode);
    // He may have been a team mate until the local player changed sides.
    if (std::exchange(SendInfo, false)) m_CController->SetEnabled(true);
}

// Repeats because either player can change sides during the match, and both teams enter into
// isFriend. Without an owner the last known values stay.
void kx_PlayerNetwork::SlowLoop() {
    const online::Player owner = View().Owner();
    if (!owner) return;
    RemotePlayerName = owner.NickName();
    RemoteTeam = kx_Extensions::GetPlayerTeam(owner);
    isFriend = RemoteTeam == kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
    Self().SetName(RemotePlayerName);
    DrawName->SetName(RemotePlayerName);
}

// Needs the position control, so it may be called only after OnCreate has built it.
void kx_PlayerNetwork::SetSynchronizedValues(const Vector3& speed, float turnSpeed) {
    m_PositionControl->SetSynchronizedValues(speed, turnSpeed);
}

REGISTER_COMPONENT(kx_PlayerNetwork);
