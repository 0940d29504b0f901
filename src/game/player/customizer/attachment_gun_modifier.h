#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
}
class kx_Gun;

/// On a part of a first-person weapon: what the part changes of the weapon while it is mounted. Each addition is
/// made once for the weapon object, however often the part is shown again.
class kx_AttachmentGunModifier : public engine::Component {
public:
    static void Describe(engine::Type<kx_AttachmentGunModifier>& type);

    bool OverrideAimPosition = false;
    bool disableScope = false;
    Vector3 AimPosition{0.0f};
    int extraZoom = 0;
    bool OverrdieFireSound = false;
    AssetRef<engine::AudioClip> FireSound;
    int extraDamage = 0;
    float extraSpread = 0.0f;
    bool AddBullets = false;
    int ExtraBullets = 0;
    Ref<kx_Gun> m_Gun;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// The weapon object that the additions were made to; another one gets them anew.
    Ref<kx_Gun> appliedTo;
};
