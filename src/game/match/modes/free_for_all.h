#pragma once

#include "game/match/manager/game_mode.h"
#include "game/prelude.h"

/// Free-for-all: the first to reach the room's goal in kills wins.
class kx_FreeForAll : public engine::Component, public IGameMode {
public:
    void Initialize();
    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changedProps);
    /// Sorts the players, shows the local player's kills, and ends the round if `scorer` has reached the goal.
    void CheckScore(const online::Player& scorer = {});
    online::Player GetBestPlayer() const;

    void OnLocalPoint(int points, Team teamToAddPoint) override;
    void OnFinishTime(bool gameOver) override;
    bool isLocalPlayerWinner() const override;

    /// The room's players, most kills first.
    List<online::Player> FFAPlayerSort;

private:
    void OnCreate() override;
    void OnDisable() override;
    void SortPlayers();
    std::string WinnerName() const;
};
