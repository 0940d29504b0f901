#pragma once

#include <map>

#include "game/ground/update/mono_behaviour.h"

class kx_GunPickUp;

/// Looks ahead of the camera a few times a second, while anybody asks for it, and tells registered objects whether
/// the player is looking at them.
class kx_CameraRay : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_CameraRay>& type);

    /// Both tries the box and then the ray.
    NAMED_MEMBER_ENUM(CastMethod, Ray, Box, Both);
    using Callback = std::function<void(bool)>;

    int CheckFrameRate = 5;
    CastMethod castMethod = CastMethod::Box;
    float DistanceCheck = 2.0f;
    float ExtraRayDistance = 0.0f;
    engine::LayerMask DetectLayers = engine::LayerMask::DefaultCast();
    /// Half the size of the box.
    Vector3 boxDimesion{0.15f, 0.15f, 0.1f};
    bool Checking = false;

    float RayDistance() const { return DistanceCheck + ExtraRayDistance; }

    /// `objectName` is the InstanceId of the Object that has the collider. Returns the id to remove it with, or 0
    /// when that object is registered already.
    std::uint8_t AddTrigger(int objectName, Callback callback, std::uint8_t id);
    void RemoveTrigger(int objectName, std::uint8_t id);
    /// Asks for checks or withdraws that. An id that is in use is replaced; keep the one returned.
    std::uint8_t SetActiver(bool add, std::uint8_t id);

    void OnUpdate() override;

private:
    void Check();
    Ref<Object> LookAhead() const;
    void FocusWeapon(Ref<kx_GunPickUp> weapon);
    void Notify(int objectName, bool inSight);

    List<std::uint8_t> activers;
    std::uint8_t increaseCounter = 0;
    std::map<int, Callback> triggers;
    /// The InstanceId of what the last check hit.
    std::optional<int> inSight_;
    Ref<kx_GunPickUp> gunPickup;
    int currentFrame = 0;
};
