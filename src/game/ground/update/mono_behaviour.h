#pragma once

#include "game/ground/update/realtime_helper.h"

/// The base of behaviours whose per-frame work the scene's kx_UpdateManager calls. A subclass that overrides one of
/// the four life-cycle hooks calls the base's.
class kx_MonoBehaviour : public kx_RealtimeHelper {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class kx_UpdateManager;
    enum Hook { Regular, Fixed, Late, Slow, HookCount };

    // The defaults take the behaviour off that list for good, so a hook that is not overridden costs nothing.
    virtual void OnUpdate() { unusedHooks_[Regular] = true; }
    virtual void OnFixedUpdate() { unusedHooks_[Fixed] = true; }
    virtual void OnLateUpdate() { unusedHooks_[Late] = true; }
    /// At most twice a second.
    virtual void OnSlowUpdate() { unusedHooks_[Slow] = true; }

    void SetRegistered(bool registered);

    bool isRegister_ = false;
    bool unusedHooks_[HookCount] = {};
};
