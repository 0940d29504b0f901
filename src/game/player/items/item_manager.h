#pragma once

#include "game/ground/update/mono_behaviour.h"

namespace engine {
class AudioClip;
}
class Kit;

/// Numbers the kits under it alike on every client, hides a taken one everywhere and brings it back after a while.
class kx_ItemManager : public kx_MonoBehaviour, public online::Callbacks {
public:
    static constexpr const char* Tag = "ItemManager";
    static void Describe(engine::Type<kx_ItemManager>& type);
    static Ref<kx_ItemManager> Instance();

    // Each acts on every client, and only on objects under the manager.
    void DisableNew(int kitId);
    void DisableSingle(int viewId);
    void DestroyGO(const std::string& name);

    void EnableAgain(Object& item) { item.SetActive(true); }
    void OnUpdate() override;

    /// How many kits have been attached by tag.
    static inline int CurrentCount = 0;
    float TimeToRespawn = 15.0f;
    AssetRef<engine::AudioClip> PickSound;

private:
    struct Taken {
        Ref<Object> item;
        float secondsLeft;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEvent(const online::Event& event) override;
    void OnMasterClientSwitched(online::Player newMaster) override;
    void OnCustomLevelLoaded();
    void NumberKits();

    void DisableGO(int kitId);
    void DisableGOSingle(int viewId);
    void DestroyGOSync(const std::string& name);
    void Take(Object& item);

    /// A kit's id is its place here.
    List<Ref<Kit>> kits_;
    List<Taken> taken_;
};
