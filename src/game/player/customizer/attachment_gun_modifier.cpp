#include "game/player/customizer/attachment_gun_modifier.h"

#include "engine/audio/audio_clip.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/scopes/sniper_scope.h"

REGISTER_COMPONENT(kx_AttachmentGunModifier);

void kx_AttachmentGunModifier::Describe(engine::Type<kx_AttachmentGunModifier>& type) {
    type.Field("OverrideAimPosition", &kx_AttachmentGunModifier::OverrideAimPosition)
        .Field("disableScope", &kx_AttachmentGunModifier::disableScope)
        .Field("AimPosition", &kx_AttachmentGunModifier::AimPosition)
        .Field("extraZoom", &kx_AttachmentGunModifier::extraZoom)
        .Field("OverrdieFireSound", &kx_AttachmentGunModifier::OverrdieFireSound)
        .Field("FireSound", &kx_AttachmentGunModifier::FireSound)
        .Field("extraDamage", &kx_AttachmentGunModifier::extraDamage)
        .Field("extraSpread", &kx_AttachmentGunModifier::extraSpread)
        .Field("AddBullets", &kx_AttachmentGunModifier::AddBullets)
        .Field("ExtraBullets", &kx_AttachmentGunModifier::ExtraBullets)
        .Field("m_Gun", &kx_AttachmentGunModifier::m_Gun);
}

void kx_AttachmentGunModifier::OnCreate() {
    if (!m_Gun) m_Gun = GetComponentInParent<kx_Gun>();
}

void kx_AttachmentGunModifier::OnEnable() {
    if (!m_Gun) return;
    if (OverrideAimPosition) {
        m_Gun->AimPosition = AimPosition;
        if (const auto scope = m_Gun->GetComponent<kx_SniperScope>()) scope->SetEnabled(!disableScope);
    }
    if (OverrdieFireSound) m_Gun->FireSound = FireSound;
    m_Gun->extraDamage = extraDamage;
    // The additions count once per weapon object: showing the part again must not grow them.
    if (std::exchange(appliedTo, m_Gun) == m_Gun) return;
    if (AddBullets) {
        // A full magazine stays full: the weapon is drawn with the larger one loaded.
        if (m_Gun->bulletsLeft == m_Gun->bulletsPerClip) m_Gun->bulletsLeft += ExtraBullets;
        m_Gun->bulletsPerClip += ExtraBullets;
    }
    if (extraZoom != 0) m_Gun->aimZoom += static_cast<float>(extraZoom);
    // The gun works its spread out afresh each frame from the range it started with, so that range changes too.
    m_Gun->spreadMinMax += Vector2(extraSpread);
    m_Gun->defaultSpreadRange += Vector2(extraSpread);
}
