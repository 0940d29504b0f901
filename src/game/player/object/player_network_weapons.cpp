/*
 * Carries a player's weapon actions to that player's copies on the other clients and plays them
 * there. The sending methods hand the network view a receiver's name and its arguments with
 * Target::Others, so the sender has to do its own share locally. The receivers work on CurrenGun,
 * which CurrentTPVGun picks from NetworkGuns by weapon ID. While there is no such gun, incoming
 * shots are dropped.
 */
#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/player/body/player_animations.h"
#include "game/player/customizer/customizer_weapon.h"
#include "game/player/object/player_network.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/gun/network_gun.h"

using online::Target;

// The receiver is found by its name as a string, so the compiler checks neither the name nor the
// arguments. Whoever renames FireSync or changes its parameters must change this call too.
void kx_PlayerNetwork::IsFire(GunType type, const Vector3& hitPosition) {
    if (!OfflineState::Game()) View().Call("FireSync", Target::Others, type, hitPosition);
}

void kx_PlayerNetwork::IsFireGrenade(float spread, const Vector3& position, const Quaternion& rotation,
                                     const Vector3& angular) {
    if (OfflineState::Game()) return;
    View().Call("FireGrenadeRpc", Target::Others, spread, position, rotation, angular);
}

void kx_PlayerNetwork::SyncCustomProjectile(const wire::Table& data) {
    View().Call("RPCFireCustom", Target::Others, data);
}

void kx_PlayerNetwork::SetActiveGrenade(bool active) {
    View().Call("SyncOffAmmoGrenade", Target::Others, active);
}

void kx_PlayerNetwork::SetWeaponBlocked(bool isBlocked) {
    // Set here as well because the call reaches only the others, and OnPlayerEntered later sends
    // this value again.
    isWeaponBlocked = isBlocked;
    View().Call("RPCSetWBlocked", Target::Others, isBlocked);
}

void kx_PlayerNetwork::SendCustomizer(int gunID, const std::string& line) {
    if (!OfflineState::Game()) View().Call("SyncCustomizer", Target::Others, gunID, line);
}

void kx_PlayerNetwork::SyncCustomizer(int gunID, std::string line) {
    for (const auto& gun : NetworkGuns) {
        if (!gun || gun->GetWeaponID() != gunID) continue;
        // Guns that are not in the hand are switched off by CurrentTPVGun, so the search has to
        // include inactive objects.
        const auto customizer = gun->GetComponentInChildren<kx_CustomizerWeapon>(engine::Inactive::Include);
        if (!customizer) return Log::Warning("You have not setup the attachments in the TPWeapon: {}", gunID);
        return customizer->ApplyAttachments(line);
    }
}

// A newcomer has missed earlier block messages, so the owner repeats the present state. The isMine
// test keeps the copies on other clients from sending it too.
void kx_PlayerNetwork::OnPlayerEntered(online::Player) {
    if (isMine()) SetWeaponBlocked(isWeaponBlocked);
}

void kx_PlayerNetwork::FireSync(GunType type, Vector3 hitPosition) {
    if (!CurrenGun || !m_PlayerAnimation) return;
    if (type == GunType::Grenade || type == GunType::Launcher || type == GunType::Zombie) {
        return Log::Warning("Not defined weapon type to sync bullets.");
    }
    type == GunType::Knife ? CurrenGun->KnifeFire() : CurrenGun->Fire(hitPosition);
    m_PlayerAnimation->PlayFireAnimation(type);
}

void kx_PlayerNetwork::FireGrenadeRpc(float spread, Vector3 position, Quaternion rotation, Vector3 angular) {
    if (CurrenGun) CurrenGun->GrenadeFire(spread, position, rotation, angular);
}

void kx_PlayerNetwork::RPCFireCustom(wire::Table data) {
    if (!CurrenGun || !m_PlayerAnimation) return;
    CurrenGun->FireCustomLogic(data);
    m_PlayerAnimation->PlayFireAnimation(CurrenGun->Info().Type);
}

void kx_PlayerNetwork::SyncOffAmmoGrenade(bool active) {
    if (!CurrenGun) return Log::Error("Grenade is not active on TPS Player");
    CurrenGun->DesactiveGrenade(active, InvicibleMat);
}

void kx_PlayerNetwork::RPCSetWBlocked(bool isBlocked) {
    isWeaponBlocked = isBlocked;
    for (const auto& gun : NetworkGuns) {
        // Blocking hides every gun, but lifting the block shows none here. CurrentTPVGun can
        // switch one on again.
        if (gun && isBlocked) gun->Self().SetActive(false);
    }
    if (m_PlayerAnimation) m_PlayerAnimation->OnWeaponBlock(isBlocked);
    currentGunID = -1;
}

void kx_PlayerNetwork::SetNetworkWeapon(GunType type, Ref<kx_NetworkGun> gun) {
    if (m_PlayerAnimation) m_PlayerAnimation->SetNetworkWeapon(type, gun);
}

void kx_PlayerNetwork::CurrentTPVGun(bool local) {
    if (!gunManager) return;
    // With local set, the ID comes from the gun manager and only visibility changes. Otherwise the
    // match also becomes CurrenGun and goes to the animations. With guns 3, 7 and 9 and a wanted
    // ID of 7, only the second stays active. Without a match all go off and CurrenGun keeps its
    // old value.
    const int wanted = local ? gunManager->GetCurrentGunID() : networkGunID;
    for (const auto& gun : NetworkGuns) {
        if (!gun) continue;
        const bool isWanted = gun->GetWeaponID() == wanted;
        gun->Self().SetActive(isWanted);
        if (!isWanted || local) continue;
        CurrenGun = gun;
        SetNetworkWeapon(gun->Info().Type, gun);
    }
}

Ref<Object> kx_PlayerNetwork::NetGunsRoot() {
    if (!kx_GameData::Instance()->DropGunOnDeath) CurrentTPVGun(true);
    return GunsParent();
}

Ref<Object> kx_PlayerNetwork::GunsParent() const {
    // The first gun's parent stands for the parent of all. An empty first entry gives null, even
    // when later entries are filled.
    return !NetworkGuns.empty() && NetworkGuns[0] ? NetworkGuns[0]->Self().Parent() : nullptr;
}
