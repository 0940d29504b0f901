/*
 * Tilts the view while the current gun fires and settles it afterwards. SetRecoil sets the target
 * angles and OnUpdate eases towards them, either by turning a pivot above this object or, with
 * AutomaticallyComeBack off, through the offset of the controller's mouseLook.
 */
#include "game/player/weapons/motion/recoil.h"

#include "game/player/movement/first_person_controller.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

void kx_Recoil::Describe(engine::Type<kx_Recoil>& type) {
    type.Field("MaxRecoil", &kx_Recoil::MaxRecoil)
        .Field("AutomaticallyComeBack", &kx_Recoil::AutomaticallyComeBack)
        .Field("RecoilSpeed", &kx_Recoil::RecoilSpeed)
        .Field("RecoilY", &kx_Recoil::RecoilY, engine::Transient);
}

void kx_Recoil::OnStart() {
    pivot_ = Object::Create("Recoil", Self().Parent());
    // The pivot takes over this object's local pose and the object is zeroed beneath it. The view
    // stays where it was, and recoil can turn the pivot without overwriting the object's own
    // rotation.
    pivot_->SetLocalPose(Self().LocalPosition(), Self().LocalRotation());
    Self().SetParent(pivot_, engine::Keep::LocalPose);
    Self().SetLocalPose(Vector3(0.0f), Quaternion());
    recoilRot_ = pivot_->LocalRotation();
    gunManager_ = GetComponentInChildren<kx_GunManager>();
    fpController_ = GetComponentInParent<kx_FirstPersonController>();
}

void kx_Recoil::SetRecoil(float x, float y, float speed) {
    RecoilSpeed = speed;
    RecoilX = engine::Clamp(x, -MaxRecoil, MaxRecoil);
    // The climb adds up to a ceiling: with MaxRecoil 5, three shots of y = 2 give 2, 4, 5.
    RecoilY = engine::Clamp(RecoilY + y, 0.0f, MaxRecoil);
}

void kx_Recoil::OnUpdate() {
    if (!gunManager_) return;
    const Ref<kx_Gun> gun = gunManager_->CurrentGun;
    if (!gun) return BackToOrigin();

    const float step = Time::Delta() * RecoilSpeed;
    if (gun->isFiring) {
        wasFiring_ = true;
        if (AutomaticallyComeBack) {
            pivot_->SetLocalRotation(
                engine::Slerp(pivot_->LocalRotation(), engine::Euler(-RecoilY, RecoilX, 0.0f), step));
        } else {
            lerpRecoil_ = engine::Lerp(lerpRecoil_, Vector2(RecoilX, RecoilY), step);
            fpController_->mouseLook.SetOffset(lerpRecoil_.x, -lerpRecoil_.y);
        }
        return;
    }

    gun->index = 0;
    if (AutomaticallyComeBack) return BackToOrigin();
    // True once after a burst, so the offset is combined a single time and not again in each idle
    // frame.
    if (!std::exchange(wasFiring_, false)) return;
    RecoilX = RecoilY = 0.0f;
    lerpRecoil_ = Vector2(0.0f);
    fpController_->mouseLook.CombineVerticalOffset();
}

void kx_Recoil::BackToOrigin() {
    pivot_->SetLocalRotation(engine::Slerp(pivot_->LocalRotation(), recoilRot_, Time::Delta() * RecoilSpeed));
    // The targets drop at once while the pivot eases back, so the next burst climbs from zero.
    RecoilX = RecoilY = 0.0f;
}

REGISTER_COMPONENT(kx_Recoil);
