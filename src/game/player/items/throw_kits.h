#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class AudioClip;
}

/// Lets the local player throw the marker that calls in his loadout's supply kit, a few times in each life.
class kx_ThrowKits : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_ThrowKits>& type);

    /// Does nothing when none are left.
    void Throw();
    void OnUpdate() override;

    int AmountOfKits = 3;
    float ForceImpulse = 500.0f;
    float CallDelay = 1.4f;
    Ref<Object> DropCallerPrefab;
    Ref<Object> InstancePoint;
    AssetRef<engine::AudioClip> SpawnSound;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The touch button, like the key, does nothing while the chat is open.
    void ThrowByTouch();
};

/// The thrown marker, which only its thrower sees. After a delay it calls the drop to where it lies.
class kx_DropCaller : public engine::Component {
public:
    static void Describe(engine::Type<kx_DropCaller>& type);

    void SetUp(int kitToCall, float delay);

    Ref<Object> DestroyEffect;
    int KitID = 0;

private:
    void Call();
};
