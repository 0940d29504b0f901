#pragma once

#include "game/prelude.h"

namespace engine {
class AudioClip;
}
class kx_ItemManager;

/// Something that the local player takes by walking into it. Under the item manager it then vanishes for everyone and
/// comes back later; on its own it gives once to each player and stays.
class Kit : public engine::Component {
public:
    enum class SetUpMode { None, UnderManager, AttachedByTag };
    static void Describe(engine::Type<Kit>& type);

    /// Puts it under the scene's item manager, once. Without a manager the kit is removed.
    void SetUp();

    /// Set up when the scene starts. Other kits wait for a custom level to finish loading.
    bool PartOfMap = false;
    /// Optional: hidden once the kit has given what it holds.
    Ref<Object> Contents;
    int m_id = 0;

protected:
    /// False when the player has no use for the kit.
    virtual bool IsWantedBy(Object& /*player*/) const { return true; }
    virtual void Give() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void SetGiven(bool given);

    Ref<kx_ItemManager> manager_;
    SetUpMode typekit_ = SetUpMode::None;
    bool given_ = false;
};

/// Ammunition for the weapon in hand.
class kx_AmmoKit : public Kit {
public:
    static void Describe(engine::Type<kx_AmmoKit>& type);

    int Bullets = 30, Clips = 3, Projectiles = 2;
    AssetRef<engine::AudioClip> PickSound;

private:
    void Give() override;
};

/// Health, for a player who has lost some.
class kx_MedicalKit : public Kit {
public:
    static void Describe(engine::Type<kx_MedicalKit>& type);

    int m_amount = 25;

private:
    bool IsWantedBy(Object& player) const override;
    void Give() override;
};
