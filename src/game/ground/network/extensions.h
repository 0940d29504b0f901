#pragma once

#include "game/ground/network/property_keys.h"
#include "game/ground/network/room_properties.h"
#include "game/ground/settings/game_data.h"
#include "online/realtime/network.h"

/// Reads and writes the match's room and player properties. A property of the wrong type reads as absent, and
/// additions are made at the service, so that none is lost.
class kx_Extensions {
public:
    static int GetPlayerScore(const online::Player& player);
    static int GetKills(const online::Player& player);
    static int GetDeaths(const online::Player& player);
    static void PostScore(const online::Player& player, int scoreToAdd);
    static void PostKill(const online::Player& player, int kills);
    static void PostDeaths(const online::Player& player, int deaths);

    /// Only Team1 and Team2 have a score.
    static int GetRoomScore(const online::Room& room, Team team);
    static void SetTeamScore(const online::Room& room, Team team, int scoreToAdd);

    static Team GetPlayerTeam(const online::Player& player);
    static void SetPlayerTeam(const online::Player& player, Team team);
    static List<online::Player> GetPlayersInTeam(const std::vector<online::Player>& players, Team team);
    /// All for anything but the two teams.
    static Team OppsositeTeam(Team team);
    static std::string GetTeamName(Team team);
    /// An alpha above 0 replaces the colour's own.
    static Color GetTeamColor(Team team, float alpha = 0.0f);

    /// Null when the settings do not list the mode.
    static kx_GameData::GameModesEnabled* GetModeInfo(GameMode mode);
    static kx_GameData::GameModesEnabled* GetGameModeInfo(GameMode mode) { return GetModeInfo(mode); }
    static std::string GetName(GameMode mode);
    /// FFA when the room names no known mode.
    static GameMode GetGameMode(const online::RoomInfo& room);
    static RoomProperties GetRoomInfo(const online::Room& room) { return RoomProperties(room); }
    /// Whether this client is the master of an always-on server room, who takes no part in the match.
    static bool IsServerModeMaster();

    static std::string NickNameAndRole(const online::Player& player);

    static void SavePlayerClass(PlayerClass playerClass);
    /// The class that the level forces, or else the stored one.
    static PlayerClass GetSavePlayerClass();

    /// A routine of `owner`, so it ends with its object.
    static void InvokeAfter(engine::Component& owner, float time, std::function<void()> callback);
    static bool isLocalPlayerCollider(const engine::Component& collider);

    template <class E>
    static bool IsEnumFlagPresent(E value, E lookingForFlag) {
        const int flag = static_cast<int>(lookingForFlag);
        return (static_cast<int>(value) & flag) == flag;
    }
};
