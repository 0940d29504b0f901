#pragma once

#include "game/player/movement/player_state.h"
#include "game/prelude.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine
namespace Ashgrove {
class EquipmentHandler;
}
class kx_Gun;
class kx_GunManager;

/// Plays a first-person weapon's own clips, through a clip player or a state machine, and tells the weapon how long
/// they take. Each float result is in seconds, and 0 when the clip is missing.
class kx_WeaponAnimation : public engine::Component {
public:
    NAMED_MEMBER_ENUM(AnimationType, Animation, Animator);
    using Clip = AssetRef<engine::AnimationClip>;

    static void Describe(engine::Type<kx_WeaponAnimation>& type);

    float Fire();
    float AimFire();
    float KnifeFire(bool Quickfire);
    float FireGrenade(bool fastFire);
    float DrawWeapon();
    float HideWeapon();
    /// The clip is stretched to that time.
    void Reload(float ReloadTime);
    /// Inserts that many cartridges one by one, then finishes the weapon's reload.
    void SplitReload(float ReloadTime, int Bullets);
    /// Ends a reload by cartridges after the one being inserted.
    void CancelReload() { cancelReload_ = true; }

    float GetDrawLenght() const;
    float GetFireLenght() const;
    float GetFirePlusDrawLenght() const { return GetDrawLenght() + GetFireLenght(); }

    // For the clips' events.
    void FireAudio();
    void ReloadSound(int index);
    void PlayParticle(int id);
    void StopParticle(int id);
    void ThrowProjectile();
    void PlayThrow();

    AnimationType m_AnimationType = AnimationType::Animation;
    Clip DrawName, TakeOut, SoloFireClip, FireAimAnimation, ReloadName, IdleClip;
    Clip StartReloadAnim, InsertAnim, AfterReloadAnim, QuickFireAnim;
    List<Clip> FireAnimations;
    float FireSpeed = 1.0f, DrawSpeed = 1.0f, HideSpeed = 1.0f;
    /// Seconds for each inserted cartridge.
    float InsertSpeed = 1.0f;
    List<Ref<engine::ParticleSystem>> Particles;
    float ParticleRate = 5.0f;
    bool HasParticles = false;
    /// The state machine, not the bob, shows idling, walking and running.
    bool AnimatedMovements = false;
    bool DrawAfterFire = false;
    AssetRef<engine::AudioClip> Reload_1, Reload_2, Reload_3, m_Fire;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    bool UsesAnimator() const { return m_AnimationType == AnimationType::Animator; }
    Ref<engine::Animator> StateMachine() const;
    /// Plays the state or the clip, whichever this weapon uses.
    float Play(std::string_view state, const Clip& clip, float speed, float fadeSeconds = 0.0f);
    Routine FastGrenade();
    Routine DrawAfter(float seconds);
    Routine CartridgeReload(int bullets);
    void UpdateAnimated(PlayerState playerState);
    void PlayAudio(const AssetRef<engine::AudioClip>& clip, float pitch);
    Ref<kx_Gun> ParentGun() const;
    Ref<kx_GunManager> GunManager() const;

    Ref<engine::AudioSource> source_;
    Ref<Ashgrove::EquipmentHandler> equipmentHandler_;
    /// Jumping stands for none, after which the next state starts without a fade.
    PlayerState tempState_ = PlayerState::Jumping;
    bool cancelReload_ = false;
};
