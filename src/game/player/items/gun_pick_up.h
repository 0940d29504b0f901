#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class SphereCollider;
}
class kx_GunPickUpManager;
class kx_PlayerReferences;

/// A weapon lying in the world. It offers itself to the local player while he is inside its trigger.
class kx_GunPickUp : public kx_MonoBehaviour {
public:
    /// With Raycast he must also look at it.
    NAMED_MEMBER_ENUM(DetectMode, Raycast, Trigger);
    static void Describe(engine::Type<kx_GunPickUp>& type);

    /// The ammunition that comes with it: whole magazines, and loose cartridges.
    struct m_Info {
        static void Describe(engine::Type<m_Info>& type);
        int Clips = 0;
        int Bullets = 0;
    };

    /// Asks for the weapon. It goes to whoever asked first.
    void Pickup();
    /// The camera ray has come to rest on it, or has left it.
    void FocusThis(bool focus);
    bool IsFocus() const { return isFocus_; }
    void OnUpdate() override;

    int GunID = 0;
    DetectMode m_DetectMode = DetectMode::Trigger;
    m_Info Info;
    bool AutoDestroy = true;
    float DestroyIn = 15.0f;
    Ref<engine::SphereCollider> SpheCollider;

    /// False for a moment after it appears.
    bool PickupOnCollide = true;
    /// A thrown one gets its name from the thrower; any other names itself after its place.
    bool isThrown = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void SetUp();
    void Enter(Ref<kx_PlayerReferences> player);
    void Leave();
    bool IsOffered() const;
    void ShowPrompt(bool show);

    Ref<kx_GunPickUpManager> manager_;
    Ref<kx_PlayerReferences> localPlayerIn_;
    std::uint8_t uniqueLocal_ = 0;
    bool into_ = false, isFocus_ = false, equiped_ = false, sentPickup_ = false;
};
