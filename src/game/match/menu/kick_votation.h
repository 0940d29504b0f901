#pragma once

#include "engine/input/key_code.h"
#include "game/ground/update/mono_behaviour.h"

class kx_KickVotationUI;

/// Runs a vote among the players on kicking one of them. Everybody counts; the master decides.
class kx_KickVotation : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_KickVotation>& type);
    static Ref<kx_KickVotation> Instance();

    void RequestKick(online::Player player);
    void SendVote(bool yes);

    void OnUpdate() override;

    engine::KeyCode YesKey = engine::KeyCode::F1;
    engine::KeyCode NoKey = engine::KeyCode::F2;
    Ref<kx_KickVotationUI> UI;
    bool IsOpen = false;
    int YesCount = 0;
    int NoCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    void RpcRequestKick(online::Player player, const online::MessageInfo& info);
    void RPCReceiveVote(bool yes, const online::MessageInfo& info);
    void EndVotation(bool kicked);
    void OnPlayerLeft(online::Player player);
    /// Once each, while the vote is open, and never its target.
    bool MayVote(online::Player player) const;

    online::Player targetPlayer_;
    /// Actor numbers.
    List<int> voters_;
    int allVoters_ = 0;
};
