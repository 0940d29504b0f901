#pragma once

#include "game/ground/enums.h"
#include "online/realtime/room.h"
#include "wire/room_types.h"

/// The settings with which a room is created, read from a room or about to be written into a new one.
struct RoomProperties {
    /// Round lengths from here up mean no limit.
    static constexpr int UnlimitedTime = 99999;

    RoomProperties() = default;
    explicit RoomProperties(const online::Room& roomTarget);
    explicit RoomProperties(const wire::RoomInfo& listedRoom);

    /// For a visible, open room that lists all of these settings in the lobby.
    wire::RoomOptions ToRoomOptions() const;

    /// False, with a line in the log, when a property was missing or of the wrong type. Such a room cannot be played.
    bool isValid = true;

    std::string mapName;
    std::string sceneName;
    /// The password's check value; empty for an open room.
    std::string password;
    GameMode gameMode = GameMode::TDM;
    RoundStyle roundStyle = RoundStyle::Rounds;
    int goal = 50;
    /// Seconds.
    int time = 300;
    /// Milliseconds.
    int maxPing = 1000;
    /// Null unless read from a joined room.
    const online::Room* room = nullptr;
    int maxPlayers = 10;
    /// The package of a shared level; -1 for a built-in map.
    int modId = -1;
    bool friendlyFire = false;
    bool withBots = false;
    bool autofire = true;
    bool snipersOnly = false;
    bool serverMode = false;
    bool autoTeamSelection = false;

private:
    void Read(const std::string& roomName, const wire::Table& properties);
};
