#pragma once

#include "game/ground/update/mono_behaviour.h"

// Components that decide whether their object is shown, and for how long.

/// Keeps its object only while the game is online.
class HideOffline : public engine::Component {
    void OnCreate() override;
};

/// Keeps its object only while the game is offline.
class HideOnline : public engine::Component {
    void OnCreate() override;
};

/// Hides its object if it is not meant for touch devices, whose interface this game has everywhere.
class PlatformHide : public engine::Component {
public:
    static void Describe(engine::Type<PlatformHide>& type);

    bool HideOnAndroid = false;
    bool HideOniOS = false;

private:
    void OnStart() override;
};

/// Destroys its object some time after it has started.
class DestroyAfter : public engine::Component {
public:
    static void Describe(engine::Type<DestroyAfter>& type);

    void Desactive() { Self().SetActive(false); }

    /// Seconds; 0 or less is never.
    float destroyAfter = 15.0f;

private:
    void OnStart() override;
};

/// Removes itself once the match has finished.
class DisableOnEnterUI : public kx_MonoBehaviour {
    void OnSlowUpdate() override;
};
