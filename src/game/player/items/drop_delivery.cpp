#include "game/player/items/drop_delivery.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/text.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/weapons/projectiles/explosion_damage.h"

namespace {

constexpr Vector3 Sky{0.0f, 500.0f, 0.0f};
constexpr float RingScale = 3.0f;
constexpr float BeamSeconds = 2.0f;
constexpr float UnpackSeconds = 1.5f;
/// No map reaches this far from its origin on any axis.
constexpr float MapReach = 10000.0f;

bool OnAnyMap(const Vector3& position) {
    return engine::IsFinite(position) && std::abs(position.x) < MapReach && std::abs(position.y) < MapReach &&
           std::abs(position.z) < MapReach;
}

}  // namespace

void kx_DropDispacher::DropInfo::Describe(engine::Type<DropInfo>& type) {
    type.Field("Name", &DropInfo::Name).Field("Prefab", &DropInfo::Prefab);
}

void kx_DropDispacher::Describe(engine::Type<kx_DropDispacher>& type) {
    type.Field("DropDeliveryPrefab", &kx_DropDispacher::DropDeliveryPrefab, engine::Required)
        .Field("DeliveryTime", &kx_DropDispacher::DeliveryTime)
        .Field("AvailableDrops", &kx_DropDispacher::AvailableDrops)
        .Call("RpcKitDelivery", &kx_DropDispacher::RpcKitDelivery, online::From::Anyone);
}

void kx_DropDispacher::OnEnable() {
    kx_EventHandler::onAirKit.Add(this, &kx_DropDispacher::SendDelivery);
}

void kx_DropDispacher::OnDisable() {
    kx_EventHandler::onAirKit.Remove(this, &kx_DropDispacher::SendDelivery);
}

void kx_DropDispacher::SendDelivery(Vector3 position, int kitID) {
    View().Call("RpcKitDelivery", online::Target::All, position, kitID);
}

void kx_DropDispacher::RpcKitDelivery(Vector3 position, int kitID, const online::MessageInfo& info) {
    if (!AvailableDrops.HasIndex(kitID)) return Log::Warning("There is no supply kit with the id {}.", kitID);
    if (!OnAnyMap(position)) return Log::Warning("A supply drop was called outside the map, ignored.");
    const Ref<Object> delivery = engine::Instantiate(DropDeliveryPrefab, Self().Position(), Quaternion());
    delivery->GetComponent<kx_DropDelivery>()->Dispatch(position, DeliveryTime, AvailableDrops[kitID].Prefab,
                                                        info.sender.IsLocal());
}

void kx_DropDelivery::Describe(engine::Type<kx_DropDelivery>& type) {
    type.Field("PackageHolder", &kx_DropDelivery::PackageHolder, engine::Required)
        .Field("CircleTransform", &kx_DropDelivery::CircleTransform, engine::Required)
        .Field("DeliveryEffect", &kx_DropDelivery::DeliveryEffect)
        .Field("TimeText", &kx_DropDelivery::TimeText, engine::Required)
        .Field("DropCurve", &kx_DropDelivery::DropCurve)
        .Field("LineExpandCurve", &kx_DropDelivery::LineExpandCurve)
        .Field("DropSound", &kx_DropDelivery::DropSound)
        .Field("lineRender", &kx_DropDelivery::lineRender, engine::Required);
}

void kx_DropDelivery::Dispatch(const Vector3& position, float deliveryTime, Ref<Object> kit, bool calledHere) {
    DeliveryTime = deliveryTime;
    InstacePrefab = kit;
    calledHere_ = calledHere;
    Self().SetPosition(position - MarkerHeight);
    PackageHolder->SetPosition(position + Sky);
    ShowBeam(0.0f);
    TimeText->Self().SetActive(false);
    StartRoutine(Deliver());
}

Routine kx_DropDelivery::Deliver() {
    for (float done = 0.0f; done < 1.0f;) {
        co_await engine::NextFrame();
        done = std::min(done + Time::Delta() / BeamSeconds, 1.0f);
        ShowBeam(LineExpandCurve.Evaluate(done));
    }
    if (const auto animator = CircleTransform->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    const Vector3 start = PackageHolder->Position();
    TimeText->Self().SetActive(true);
    for (float done = 0.0f; done < 1.0f;) {
        done = std::min(done + Time::Delta() / DeliveryTime, 1.0f);
        PackageHolder->SetPosition(engine::Lerp(start, Self().Position(), DropCurve.Evaluate(done)));
        TimeText->text = kx_UtilityHelper::GetTimeFormat(0.0f, DeliveryTime - DeliveryTime * done);
        co_await engine::NextFrame();
    }
    co_await engine::Seconds(UnpackSeconds);
    Unpack();
}

void kx_DropDelivery::ShowBeam(float extent) {
    CircleTransform->SetLocalScale(Vector3(RingScale * extent));
    lineRender->points = {Vector3(0.0f), Sky * extent};
}

void kx_DropDelivery::Unpack() {
    const Vector3 position = Self().Position();
    if (DeliveryEffect) {
        const Ref<Object> effect = engine::Instantiate(DeliveryEffect, position, Quaternion());
        if (const auto explosion = effect->GetComponent<kx_ExplosionDamage>()) {
            explosion->isNetwork = !calledHere_;
            explosion->ActorViewID = kx_MatchServices::LocalPlayerViewID;
            explosion->WeaponID = kx_GameData::Instance()->GetWeaponID("Grenade");
        }
    }
    if (InstacePrefab) {
        engine::Instantiate(InstacePrefab, position, Quaternion());
    } else {
        Log::Info("No kit instance");
    }
    engine::AudioSource::PlayClipAtPoint(DropSound, position);
    engine::Destroy(Self());
}

void kx_DropDelivery::OnLateUpdate() {
    if (const auto camera = engine::Camera::OnScreen())
        TimeText->Self().Parent()->SetRotation(camera->Self().Rotation());
}

REGISTER_COMPONENT(kx_DropDispacher);
REGISTER_COMPONENT(kx_DropDelivery);
