#pragma once

#include "game/ground/update/mono_behaviour.h"

/// Applies the room's rules to the match, resets its scores, and chooses a team when the room does that for its
/// players.
class kx_RoomSettings : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_RoomSettings>& type);
    static Ref<kx_RoomSettings> Instance();

    /// Zeroes the local player's counters and, on the master, the team scores.
    void ResetRoom();
    void GetRoomInfo();
    void SelectTeamAutomatically();

    bool AutoTeamSelection = false;
    int GameGoal = 0;
    GameMode currentGameMode = GameMode::FFA;

private:
    void OnCreate() override;
};
