/*
 * Turns a key press or a touch button into a thrown marker that calls in a supply kit after a
 * delay. The player's component counts the markers left and gives each new one its kit and delay;
 * from then on the marker acts alone. When its time is up it looks for the ground below, raises
 * the drop event with that spot and the kit's id, and destroys itself.
 */
#include "game/player/items/throw_kits.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/settings/game_data.h"
#include "game/player/input/game_input.h"
#include "game/player/items/drop_delivery.h"
#include "game/player/loadouts/class_manager.h"
#include "game/player/touch/touch_helper.h"
#include "game/player/weapons/projectiles/impacts.h"

void kx_ThrowKits::Describe(engine::Type<kx_ThrowKits>& type) {
    type.Field("AmountOfKits", &kx_ThrowKits::AmountOfKits)
        .Field("ForceImpulse", &kx_ThrowKits::ForceImpulse)
        .Field("CallDelay", &kx_ThrowKits::CallDelay)
        .Field("DropCallerPrefab", &kx_ThrowKits::DropCallerPrefab)
        .Field("InstancePoint", &kx_ThrowKits::InstancePoint, engine::Required)
        .Field("SpawnSound", &kx_ThrowKits::SpawnSound);
}

void kx_ThrowKits::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_TouchHelper::OnKit.Add(this, &kx_ThrowKits::ThrowByTouch);
}

void kx_ThrowKits::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_TouchHelper::OnKit.RemoveAll(this);
}

void kx_ThrowKits::OnUpdate() {
    if (kx_GameInput::GetInputManager("ThrowItem")) Throw();
}

void kx_ThrowKits::ThrowByTouch() {
    if (!kx_GameData::Instance()->isChating) Throw();
}

void kx_ThrowKits::Throw() {
    // Tested before the count goes down, so a missing prefab uses up no marker.
    if (AmountOfKits < 1 || !DropCallerPrefab) return;
    --AmountOfKits;
    const Ref<Object> marker = engine::Instantiate(DropCallerPrefab, InstancePoint->Position(), Quaternion());
    // The marker starts close to the player and must not collide with him when it is pushed.
    Impacts::IgnoreShooter(*marker, Root());
    // The kit is fixed at the moment of the throw. Choosing another one later does not change a
    // marker that is already out.
    marker->GetComponent<kx_DropCaller>()->SetUp(kx_ClassManager::Instance()->ClassKit, CallDelay);
    marker->GetComponent<engine::Rigidbody>()->AddForce(Self().Forward() * ForceImpulse);
    engine::AudioSource::PlayClipAtPoint(SpawnSound, Self().Position());
}

void kx_DropCaller::Describe(engine::Type<kx_DropCaller>& type) {
    type.Field("DestroyEffect", &kx_DropCaller::DestroyEffect);
}

void kx_DropCaller::SetUp(int kitToCall, float delay) {
    KitID = kitToCall;
    Invoke("Call", delay, &kx_DropCaller::Call);
}

void kx_DropCaller::Call() {
    // A marker that is still flying means the ground below it: the kit would hang in the air.
    static const engine::LayerMask ground = engine::LayerMask::Of({"Default"});
    const Vector3 position = Self().Position();
    const auto below = engine::Physics::Raycast(position, -engine::Axis::Up, engine::Infinity, ground);
    // With ground at height 2 below a marker at height 6, the drop is called to the ground point
    // shifted by MarkerHeight. With no ground below, the marker's own position has to do.
    kx_EventHandler::KitAirEvent(below ? below->point + kx_DropDelivery::MarkerHeight : position, KitID);
    if (DestroyEffect) engine::Instantiate(DestroyEffect, position, Quaternion());
    engine::Destroy(Self());
}

REGISTER_COMPONENT(kx_ThrowKits);
REGISTER_COMPONENT(kx_DropCaller);
