/*
 * Declares the elimination mode on top of RoundTeamMode, overriding the base's hooks for starting,
 * ending and showing a round, and adding the calls that clients send to each other.
 */
#pragma once

#include "game/match/modes/round_team_mode.h"

class kx_EliminationUI;

/// Elimination: each round every player spawns once, and a team wins the round when the other has nobody left.
class kx_Elimination : public RoundTeamMode {
public:
    // The state travels to newcomers as an argument of SyncElimGame, so all clients must agree on
    // these values.
    NAMED_MEMBER_ENUM(ElimState, Waiting, Playing, Restarting, Finish);

    static void Describe(engine::Type<kx_Elimination>& type);
    static Ref<kx_Elimination> Instance();

    void Initialize();
    void StartRound() override;
    void RPCStartElimRound();
    void OnFinishRoundElim();

    void OnFinishTime(bool gameOver) override;
    void OnLocalPlayerDeath() override;
    void OnOtherPlayerEnter(online::Player newPlayer) override;
    void OnOtherPlayerLeave(online::Player otherPlayer) override;
    void OnRoomPropertiesUpdate(const wire::Table& propertiesThatChanged) override;
    bool OnRoundClockOut() override;

    Ref<Object> ModeContent;
    Ref<kx_EliminationUI> UI;
    /// Handed to a newcomer.
    ElimState elimState = ElimState::Waiting;

private:
    void OnCreate() override;
    void OnDisable() override;

    // Dereferences UI, which must therefore be set before the panel is asked for.
    RoundPlayersPanel& Panel() const override;
    // Runs the body of the network call directly, so a local start and one from the master do the
    // same work.
    void StartRoundLocally() override { RPCStartElimRound(); }
    void GameOver() override;
    void CallRoundFinish() override;

    void RPCPlayerDeathElim(const online::MessageInfo& info);
    void SyncElimGame(ElimState state, List<int> alivePlayers);
};
