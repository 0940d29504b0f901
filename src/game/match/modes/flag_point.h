#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class Sprite;
}
class kx_PlayerSettings;

NAMED_ENUM(FlagState, InHome, PickUp, Captured, Dropped);

/// A team's flag. A player's own client announces his pickups and captures; the master drops and returns it.
class kx_FlagPoint : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_FlagPoint>& type);

    /// At home only by an enemy; elsewhere by anybody, unless it is being carried.
    bool CanBePickedUpBy(const kx_PlayerSettings& logic) const;
    bool IsHome() const;
    /// Master only, as is DropFlag.
    void ReturnFlag();
    void DropFlag();

    void OnTriggerEnter(engine::Collider& other) override;

    /// The team that defends it.
    ::Team Team = ::Team::Team1;
    FlagState State = FlagState::InHome;
    Color IconColor;
    AssetRef<engine::Sprite> FlagIcon;
    Ref<Object> IconTarget;
    Vector2 IconSize{7.0f, 7.0f};
    /// Seconds for which a dropped flag lies.
    float ReturnTime = 20.0f;

private:
    static constexpr float TimerOff = -1.0f;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnGui() override;

    void OnChangeFlagState(FlagState newState, const online::MessageInfo& info);
    void OnDropFlag(Vector3 position);
    bool MaySend(FlagState newState, const online::MessageInfo& info) const;
    void OnPickup(const online::Player& actor);
    void OnCapture(const online::Player& actor);
    void OnReturn();
    void OnLocalCaptureOne();

    void SetCarrier(Ref<kx_PlayerSettings> carrier, const online::Player& actor);
    void PutDown(const Vector3& position, float returnSeconds);
    void FollowCarrier();
    void CheckCapture();
    void RunReturnTimer();

    /// It starts run out, so that the master's first frame puts the flag home for everybody.
    float returnTimer_ = 0.0f;
    Vector3 homePosition_{0.0f};
    Ref<kx_PlayerSettings> carryingPlayer_;
    /// Outlasts the carrier's object, so that a carrier who has vanished is noticed.
    online::Player carrierActor_;
    /// Calls sent before this network time are replays.
    double createdAt_ = 0.0;
};
