#pragma once

#include "game/player/items/gun_pick_up.h"

/// Makes thrown weapons appear on every client, and taken ones vanish. Clients know a pickup by its object's name.
class kx_GunPickUpManager : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_GunPickUpManager>& type);
    static Ref<kx_GunPickUpManager> Instance();

    /// Throws that weapon ahead of the local player.
    void TrownGun(int id, const Vector3& position, const kx_GunPickUp::m_Info& info, bool AutoDestroy);
    void SendPickUp(const std::string& name, int id, const kx_GunPickUp::m_Info& info);

    float ForceImpulse = 350.0f;
    /// Of the pickups around the local player, the one that he reached last.
    Ref<kx_GunPickUp> LastTrigger;

private:
    /// `info` is the clips, the bullets and the thrower's view id.
    void TrowGunRPC(int id, Vector3 position, const std::string& prefix, const List<int>& info, bool AutoDestroy);
    /// `info` is the clips and the bullets.
    void PickUp(const std::string& name, int id, const List<int>& info, const online::MessageInfo& message);
};
