/*
 * Plays another player's shots on the weapon model that others see. The model looks up its
 * first-person counterpart in the owner's gun manager and takes bullet name, speed, spread and
 * sound from it, so these are set in one place. OnEnable registers the model with the owner's
 * network component, and the fire methods then launch a bullet or projectile marked as a network
 * copy and play the sound.
 */
#include "game/player/weapons/gun/network_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/ground/services/match_services.h"
#include "game/ground/settings/game_data.h"
#include "game/player/object/player_network.h"
#include "game/player/object/player_references.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"
#include "game/player/weapons/gun/weapon_logic.h"
#include "game/player/weapons/projectiles/bullet.h"
#include "game/player/weapons/projectiles/projectile.h"

void kx_NetworkGun::Describe(engine::Type<kx_NetworkGun>& type) {
    type.Field("LocalGun", &kx_NetworkGun::LocalGun)
        .Field("WeaponID", &kx_NetworkGun::WeaponID)
        .Field("Bullet", &kx_NetworkGun::Bullet)
        .Field("MuzzleFlash", &kx_NetworkGun::MuzzleFlash)
        .Field("DesactiveOnOffAmmo", &kx_NetworkGun::DesactiveOnOffAmmo)
        .Field("LeftHandPosition", &kx_NetworkGun::LeftHandPosition);
}

void kx_NetworkGun::OnEnable() {
    source_ = GetComponent<engine::AudioSource>();
    const Ref<kx_PlayerNetwork> owner = GetComponentInParent<kx_PlayerNetwork>();
    // A model outside a player has nobody to register with and keeps just its audio source.
    if (!owner) return;
    owner->SetNetworkWeapon(Info().Type, this);
    if (FirstPersonGun() && LocalGun->weaponLogic()) LocalGun->weaponLogic()->Initialitate(*LocalGun);
}

// The match is stored in LocalGun, so the search runs until it succeeds once. Callers must expect
// null when there is no player, no gun manager or no weapon with this id.
Ref<kx_Gun> kx_NetworkGun::FirstPersonGun() {
    if (LocalGun) return LocalGun;
    const Ref<kx_PlayerReferences> player = GetComponentInParent<kx_PlayerReferences>();
    if (!player || !player->gunManager) return nullptr;
    for (const Ref<kx_Gun>& gun : player->gunManager->AllGuns) {
        if (gun->GunID == WeaponID) LocalGun = gun;
    }
    return LocalGun;
}

int kx_NetworkGun::GetWeaponID() {
    // An id of -1 means not set and is taken from the linked weapon if there is one.
    if (WeaponID == -1 && LocalGun) WeaponID = LocalGun->GunID;
    return WeaponID;
}

kx_GunInfo& kx_NetworkGun::Info() {
    if (!FirstPersonGun()) Log::Error("This tpv weapon: {} has not been defined!", Self().Name());
    return kx_GameData::Instance()->GetWeapon(GetWeaponID());
}

// Uses the first-person weapon without a null check; Fire and GrenadeFire test for it before they
// call this.
BulletData kx_NetworkGun::ReplayData() {
    BulletData data;
    data.isNetwork = true;
    data.WeaponID = GetWeaponID();
    data.Speed = FirstPersonGun()->bulletSpeed;
    data.Position = Self().Root().Position();
    if (const auto player = GetComponentInParent<kx_PlayerReferences>()) {
        data.ActorViewID = player->ViewID();
        data.KRTAActor = kx_MatchServices::Instance()->FindKRTAActor(data.ActorViewID);
    }
    return data;
}

void kx_NetworkGun::Fire(const Vector3& hitPoint) {
    // A hit point with an infinite or NaN coordinate would give a useless direction, so such a
    // shot is dropped whole.
    if (!FirstPersonGun() || !engine::IsFinite(hitPoint)) return;
    const Vector3 origin = MuzzleFlash ? MuzzleFlash->Self().Position() : Self().Position();
    // The direction is worked out from this model's own muzzle to the hit point, so the bullet
    // leaves the visible weapon and still heads for the point it was given.
    kx_Bullet::Launch(LocalGun->BulletName, origin, engine::LookRotation(hitPoint - origin), ReplayData());
    if (MuzzleFlash) MuzzleFlash->Play();
    PlayLocalFireAudio();
}

void kx_NetworkGun::KnifeFire() {
    PlayLocalFireAudio();
}

void kx_NetworkGun::GrenadeFire(float s, const Vector3& position, const Quaternion& rotation, const Vector3& angular) {
    // Unlike a bullet, which is launched by name, a grenade needs the Bullet field to be set on
    // this model.
    if (!FirstPersonGun() || !Bullet) return;
    BulletData data = ReplayData();
    data.Spread = s;
    data.MaxSpread = LocalGun->spreadMinMax.y;
    kx_Projectile::Throw(Bullet, position, rotation, angular, data);
    PlayLocalFireAudio();
}

// False tells the caller that the weapon has no logic of its own and nothing was played.
bool kx_NetworkGun::FireCustomLogic(const wire::Table& data) {
    if (!FirstPersonGun() || !LocalGun->weaponLogic()) return false;
    LocalGun->weaponLogic()->TPFire(*this, data);
    return true;
}

void kx_NetworkGun::DesactiveGrenade(bool active, const AssetRef<engine::Material>&) {
    if (Info().Type != GunType::Grenade) {
        Log::Error("Gun type is not grenade, can't desactive it: {}", engine::EnumName(Info().Type));
    } else if (DesactiveOnOffAmmo) {
        DesactiveOnOffAmmo->SetActive(active);
    }
}

void kx_NetworkGun::PlayLocalFireAudio() {
    // A shotgun's pellets arrive as one call each and are heard once.
    if (!source_ || !FirstPersonGun() || std::exchange(soundFrame_, Time::FrameCount()) == Time::FrameCount()) return;
    // A slightly different spread for each shot keeps repeated fire from sounding identical.
    source_->spread = engine::Random().Range(1.0f, 1.5f);
    source_->Play(LocalGun->FireSound);
}

REGISTER_COMPONENT(kx_NetworkGun);
