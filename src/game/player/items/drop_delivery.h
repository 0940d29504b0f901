#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class AudioClip;
class LineRenderer;
class Text;
}  // namespace engine

/// Turns the local player's call for a supply drop into a delivery on every client.
class kx_DropDispacher : public kx_RealtimeHelper {
public:
    struct DropInfo {
        static void Describe(engine::Type<DropInfo>& type);
        std::string Name;
        Ref<Object> Prefab;
    };
    static void Describe(engine::Type<kx_DropDispacher>& type);

    Ref<Object> DropDeliveryPrefab;
    float DeliveryTime = 10.0f;
    /// A kit's id is its place here.
    List<DropInfo> AvailableDrops;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SendDelivery(Vector3 position, int kitID);
    void RpcKitDelivery(Vector3 position, int kitID, const online::MessageInfo& info);
};

/// One client's copy of a supply drop: a beam marks the spot, a package comes down it and leaves a kit there.
class kx_DropDelivery : public kx_MonoBehaviour {
public:
    /// How far above the ground a drop is called.
    static constexpr Vector3 MarkerHeight{0.0f, 0.1f, 0.0f};
    static void Describe(engine::Type<kx_DropDelivery>& type);

    /// Only the copy of the player who called it hurts anybody when it lands.
    void Dispatch(const Vector3& position, float deliveryTime, Ref<Object> kit, bool calledHere);
    void OnLateUpdate() override;

    Ref<Object> PackageHolder;
    /// The ring on the ground.
    Ref<Object> CircleTransform;
    Ref<Object> DeliveryEffect;
    Ref<engine::Text> TimeText;
    engine::Curve DropCurve, LineExpandCurve;
    AssetRef<engine::AudioClip> DropSound;
    float DeliveryTime = 4.0f;
    Ref<Object> InstacePrefab;
    Ref<engine::LineRenderer> lineRender;

private:
    Routine Deliver();
    void ShowBeam(float extent);
    void Unpack();

    bool calledHere_ = false;
};
