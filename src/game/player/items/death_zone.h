#pragma once

#include "game/ground/update/realtime_helper.h"

class kx_PlayerHealthManager;

/// A trigger that warns the local player, and kills him unless he leaves in time.
class kx_DeathZone : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<kx_DeathZone>& type);

    int TimeToDeath = 5;
    std::string CustomMessage = "Return to safety, soldier.\n";
    /// None: the HUD's.
    Ref<Object> KillZoneUI;

private:
    void OnStart() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void SetUp();
    void Count();
    void Warn();
    void Reset();

    Ref<kx_PlayerHealthManager> victim_;
    int countDown_ = 0;
    bool isCounting_ = false;
};
