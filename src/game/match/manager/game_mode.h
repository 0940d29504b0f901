#pragma once

#include "game/ground/enums.h"
#include "online/realtime/player.h"

/// What the game manager asks of the match's one mode controller, which is a component.
class IGameMode {
public:
    virtual ~IGameMode() = default;

    /// The round has ended; `gameOver` when no other follows.
    virtual void OnFinishTime(bool gameOver) = 0;
    virtual void OnLocalPoint(int /*points*/, Team /*teamToAddPoint*/) {}
    virtual void OnLocalPlayerKill() {}
    virtual void OnLocalPlayerDeath() {}
    virtual void OnOtherPlayerEnter(online::Player /*newPlayer*/) {}
    virtual void OnOtherPlayerLeave(online::Player /*otherPlayer*/) {}
    virtual void OnRoomPropertiesUpdate(const wire::Table& /*propertiesThatChanged*/) {}
    virtual bool isLocalPlayerWinner() const = 0;
    /// The round clock has run out. True when the mode has ended the round itself, without the match's end.
    virtual bool OnRoundClockOut() { return false; }
    /// A game of rounds starts its next match after the end countdown.
    virtual void OnMatchRestart() {}
};
