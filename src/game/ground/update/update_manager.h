#pragma once

#include "game/ground/update/mono_behaviour.h"

/// Calls the hooks of the scene's kx_MonoBehaviours, in the order in which they registered.
class kx_UpdateManager : public engine::Component {
public:
    static void Describe(engine::Type<kx_UpdateManager>& type);
    static Ref<kx_UpdateManager> instance();

    /// Without a manager the behaviour waits until a user level has loaded. Adding twice is harmless.
    static void AddItem(kx_MonoBehaviour& behaviour);
    static void RemoveSpecificItem(kx_MonoBehaviour& behaviour);
    static void RemoveSpecificItemAndDestroyIt(kx_MonoBehaviour& behaviour);

    float SlowUpdateTime = 0.5f;

private:
    using Behaviours = List<Ref<kx_MonoBehaviour>>;
    using Hook = kx_MonoBehaviour::Hook;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Register(kx_MonoBehaviour& behaviour);
    void RegisterWaiting();
    void Dispatch(Hook hook, void (kx_MonoBehaviour::*call)(), const char* name);

    static inline Behaviours postInit_;
    Behaviours behaviours_[Hook::HookCount];
    float lastSlowCall_ = 0.0f;
};
