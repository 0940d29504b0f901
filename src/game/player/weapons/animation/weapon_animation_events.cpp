/*
 * Holds the side of kx_WeaponAnimation that is reached by name: Describe registers its fields and
 * actions, and the actions do what a clip asks for at a given moment. Sounds share one audio
 * source on the weapon's object, particles are switched through their rate, and throws and head
 * movements are handed to the parent gun and gun manager.
 */
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/player/weapons/animation/weapon_animation.h"
#include "game/player/weapons/gun/gun.h"
#include "game/player/weapons/gun/gun_manager.h"

void kx_WeaponAnimation::Describe(engine::Type<kx_WeaponAnimation>& type) {
    // The strings are the names by which the fields and actions are found, so a changed one no
    // longer matches data that uses the old.
    type.Field("m_AnimationType", &kx_WeaponAnimation::m_AnimationType)
        .Field("DrawName", &kx_WeaponAnimation::DrawName)
        .Field("TakeOut", &kx_WeaponAnimation::TakeOut)
        .Field("SoloFireClip", &kx_WeaponAnimation::SoloFireClip)
        .Field("FireAnimations", &kx_WeaponAnimation::FireAnimations)
        .Field("FireAimAnimation", &kx_WeaponAnimation::FireAimAnimation)
        .Field("ReloadName", &kx_WeaponAnimation::ReloadName)
        .Field("IdleClip", &kx_WeaponAnimation::IdleClip)
        .Field("StartReloadAnim", &kx_WeaponAnimation::StartReloadAnim)
        .Field("InsertAnim", &kx_WeaponAnimation::InsertAnim)
        .Field("AfterReloadAnim", &kx_WeaponAnimation::AfterReloadAnim)
        .Field("QuickFireAnim", &kx_WeaponAnimation::QuickFireAnim)
        .Field("FireSpeed", &kx_WeaponAnimation::FireSpeed)
        .Field("DrawSpeed", &kx_WeaponAnimation::DrawSpeed)
        .Field("HideSpeed", &kx_WeaponAnimation::HideSpeed)
        .Field("InsertSpeed", &kx_WeaponAnimation::InsertSpeed)
        .Field("Particles", &kx_WeaponAnimation::Particles)
        .Field("ParticleRate", &kx_WeaponAnimation::ParticleRate)
        .Field("HasParticles", &kx_WeaponAnimation::HasParticles)
        .Field("AnimatedMovements", &kx_WeaponAnimation::AnimatedMovements)
        .Field("DrawAfterFire", &kx_WeaponAnimation::DrawAfterFire)
        .Field("Reload_1", &kx_WeaponAnimation::Reload_1)
        .Field("Reload_2", &kx_WeaponAnimation::Reload_2)
        .Field("Reload_3", &kx_WeaponAnimation::Reload_3)
        .Field("m_Fire", &kx_WeaponAnimation::m_Fire)
        .Action("FireAudio", &kx_WeaponAnimation::FireAudio)
        .Action("ReloadSound", &kx_WeaponAnimation::ReloadSound)
        .Action("PlayParticle", &kx_WeaponAnimation::PlayParticle)
        .Action("StopParticle", &kx_WeaponAnimation::StopParticle)
        .Action("ThrowProjectile", &kx_WeaponAnimation::ThrowProjectile)
        .Action("PlayThrow", &kx_WeaponAnimation::PlayThrow);
}

void kx_WeaponAnimation::PlayAudio(const AssetRef<engine::AudioClip>& clip, float pitch) {
    // Looked up on the first sound and then kept; an object without a source gets one.
    if (!source_) source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = Self().AddComponent<engine::AudioSource>();
    // Set for every sound, since the source is shared and a shot's random pitch would otherwise
    // carry over to the reload.
    source_->pitch = pitch;
    source_->PlayOneShot(clip);
}

void kx_WeaponAnimation::FireAudio() {
    // A random pitch keeps repeated shots from sounding the same; it does not go below the
    // recorded one.
    PlayAudio(m_Fire, engine::Random().Range(1.0f, 1.5f));
}

void kx_WeaponAnimation::ReloadSound(int index) {
    const AssetRef<engine::AudioClip>* clips[] = {&Reload_1, &Reload_2, &Reload_3};
    // Indices 0 to 2 stand for Reload_1 to Reload_3, and any other plays nothing.
    if (index >= 0 && index < std::ssize(clips)) PlayAudio(*clips[index], 1.0f);
    // The middle sound goes with the same head movement that CartridgeReload starts for each
    // cartridge.
    if (index == 1) GunManager()->HeadAnimation(kx_GunManager::HeadInsert);
}

void kx_WeaponAnimation::PlayParticle(int id) {
    // The id must be an index into Particles whose entry is set. The effect is turned on by its
    // rate, and StopParticle sets that back to 0.
    Particles[id]->rate = ParticleRate;
}

void kx_WeaponAnimation::StopParticle(int id) {
    Particles[id]->rate = 0.0f;
}

void kx_WeaponAnimation::ThrowProjectile() {
    const Ref<kx_Gun> gun = ParentGun();
    // Started on the gun, not on this component, so the StopAllRoutines in HideWeapon does not
    // stop a throw already begun.
    gun->StartRoutine(gun->ThrowGrenade(false, false));
}

void kx_WeaponAnimation::PlayThrow() {
    GunManager()->PlayHeadState("Throw");
}

REGISTER_COMPONENT(kx_WeaponAnimation);
