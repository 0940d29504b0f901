#pragma once

#include "wire/value.h"

class kx_Gun;
class kx_NetworkGun;

/// Fire logic that a weapon uses in place of the built-in fire modes.
class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual void Initialitate(kx_Gun& gun) = 0;
    /// The trigger went down.
    virtual void OnFireDown() = 0;
    /// The trigger is held.
    virtual void OnFire() = 0;
    /// Replays on another client what the logic sent with SyncCustomProjectile.
    virtual void TPFire(kx_NetworkGun& tpWeapon, const wire::Table& data) = 0;
};
