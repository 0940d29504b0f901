#include "game/player/items/gun_pick_up.h"

#include "engine/physics/collider.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/tags.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/camera/camera_ray.h"
#include "game/player/input/game_input.h"
#include "game/player/items/gun_pick_up_manager.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun_manager.h"

namespace {

constexpr float SecondsUntilOffered = 2.0f;

}  // namespace

void kx_GunPickUp::m_Info::Describe(engine::Type<m_Info>& type) {
    type.Field("Clips", &m_Info::Clips).Field("Bullets", &m_Info::Bullets);
}

void kx_GunPickUp::Describe(engine::Type<kx_GunPickUp>& type) {
    type.Field("GunID", &kx_GunPickUp::GunID)
        .Field("m_DetectMode", &kx_GunPickUp::m_DetectMode)
        .Field("Info", &kx_GunPickUp::Info)
        .Field("AutoDestroy", &kx_GunPickUp::AutoDestroy)
        .Field("DestroyIn", &kx_GunPickUp::DestroyIn)
        .Field("SpheCollider", &kx_GunPickUp::SpheCollider);
}

void kx_GunPickUp::OnCreate() {
    if (kx_UtilityHelper::GetSceneName() == SceneNames::Editor) return;
    kx_MonoBehaviour::OnCreate();
    const Vector3 at = Self().Position();
    if (!isThrown) Self().SetName(fmt::format("{} {:.2f} {:.2f} {:.2f}", Self().Name(), at.x, at.y, at.z));
    SetUp();
}

void kx_GunPickUp::SetUp() {
    manager_ = kx_GunPickUpManager::Instance();
}

void kx_GunPickUp::OnStart() {
    if (AutoDestroy) engine::Destroy(Self(), DestroyIn);
    PickupOnCollide = false;
    Invoke("Offer", SecondsUntilOffered, [this] { PickupOnCollide = true; });
}

void kx_GunPickUp::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_EventHandler::OnCustomLevelLoaded.Add(this, &kx_GunPickUp::SetUp);
}

void kx_GunPickUp::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_EventHandler::OnCustomLevelLoaded.Remove(this, &kx_GunPickUp::SetUp);
    Leave();
}

// Staying counts too: a player may already be standing here when the weapon becomes free to take.
void kx_GunPickUp::OnTriggerStay(engine::Collider& other) {
    if (!manager_ || !PickupOnCollide || !other.Self().HasTag(Tags::LocalPlayer)) return;
    if (into_ && (manager_->LastTrigger || m_DetectMode == DetectMode::Raycast)) return;
    if (!kx_MatchServices::isLocalAlive() || kx_MatchServices::Instance()->MatchPhase() == MatchState::Waiting) return;
    if (const auto player = other.GetComponent<kx_PlayerReferences>()) Enter(player);
}

void kx_GunPickUp::OnTriggerExit(engine::Collider& other) {
    if (other.Self().HasTag(Tags::LocalPlayer)) Leave();
}

void kx_GunPickUp::Enter(Ref<kx_PlayerReferences> player) {
    into_ = true;
    localPlayerIn_ = player;
    equiped_ =
        kx_GameData::Instance()->GetWeapon(GunID).Type == GunType::Knife && player->gunManager->IsWeaponExist(GunID);
    if (m_DetectMode == DetectMode::Raycast) {
        uniqueLocal_ = player->cameraRay->SetActiver(true, uniqueLocal_);
    } else {
        manager_->LastTrigger = *this;
        ShowPrompt(true);
    }
}

void kx_GunPickUp::Leave() {
    if (!std::exchange(into_, false)) return;
    isFocus_ = false;
    ShowPrompt(false);
    if (manager_ && manager_->LastTrigger.Get() == this) manager_->LastTrigger = {};
    if (m_DetectMode == DetectMode::Raycast && localPlayerIn_)
        localPlayerIn_->cameraRay->SetActiver(false, uniqueLocal_);
}

void kx_GunPickUp::OnUpdate() {
    if (!into_) return;
    // A trigger is not told of a player who dies in it or is removed.
    if (!localPlayerIn_ || !kx_MatchServices::isLocalAlive()) return Leave();
    if (IsOffered() && kx_GameInput::Interact()) Pickup();
}

bool kx_GunPickUp::IsOffered() const {
    return m_DetectMode == DetectMode::Raycast ? isFocus_ : manager_->LastTrigger.Get() == this;
}

void kx_GunPickUp::FocusThis(bool focus) {
    if (m_DetectMode != DetectMode::Raycast || !into_) return;
    isFocus_ = focus;
    ShowPrompt(focus);
}

void kx_GunPickUp::ShowPrompt(bool show) {
    // The screen hides the prompt only while it still offers this one.
    if (!show || !sentPickup_) kx_EventHandler::OnPickUpPrompt(show, GunID, *this, equiped_);
}

void kx_GunPickUp::Pickup() {
    if (equiped_ || std::exchange(sentPickup_, true)) return;
    ShowPrompt(false);
    manager_->SendPickUp(Self().Name(), GunID, Info);
}

REGISTER_COMPONENT(kx_GunPickUp);
