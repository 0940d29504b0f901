#pragma once

#include "game/ground/records/damage_data.h"
#include "game/ground/records/krta_player.h"

class IAIRepeatingDamageable;
class kx_PlayerHealthManager;

/// A trigger that hurts whoever stands in it: a hazard of the map, or the fire that a bottle leaves. Each client
/// hurts its own player; bots are hurt by the thrower's client.
class kx_DamageArea : public engine::Component {
public:
    NAMED_MEMBER_ENUM(AreaType, Repeting, OneTime);
    static void Describe(engine::Type<kx_DamageArea>& type);

    /// Makes it the work of the named actor. `network`: he plays on another client.
    void SetInfo(const std::string& from, bool network, KRTAPlayerPtr actor = {});

    AreaType m_Type = AreaType::OneTime;
    int Damage = 5;
    bool isPlayerCaused = false, isNetwork = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void HurtPlayer(Ref<kx_PlayerHealthManager> health);
    void HurtBot(Object& bot);
    DamageData BurnRecord() const;

    DamageData cacheInformation_;
    List<Ref<kx_PlayerHealthManager>> allHitted_;
    /// One entry for each of a bot's colliders that is inside.
    List<Ref<IAIRepeatingDamageable>> aiHitted_;
};
