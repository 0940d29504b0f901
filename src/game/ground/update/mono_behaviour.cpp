/*
 * Ties a behaviour's life cycle to the update manager's lists: creation and enabling register it,
 * disabling and destruction take it off, and the manager's check of isRegister_ makes repeated
 * calls harmless.
 */
#include "game/ground/update/mono_behaviour.h"

#include "game/ground/update/update_manager.h"

void kx_MonoBehaviour::OnCreate() {
    SetRegistered(true);
}

void kx_MonoBehaviour::OnEnable() {
    SetRegistered(true);
}

void kx_MonoBehaviour::OnDisable() {
    SetRegistered(false);
}

void kx_MonoBehaviour::OnDestroy() {
    SetRegistered(false);
}

void kx_MonoBehaviour::SetRegistered(bool registered) {
    if (registered) {
        kx_UpdateManager::AddItem(*this);
    } else {
        kx_UpdateManager::RemoveSpecificItem(*this);
    }
}
