#pragma once

#include "game/accounts/session/login_user_info.h"
#include "game/ground/network/room_properties.h"
#include "game/ground/settings/game_data.h"

/// What both menus' controllers make rooms from: the modes on offer, the goal's label, the public room's name and the
/// always-on room of a server account.
namespace RoomRecipes {

/// The settings asset's enabled modes, in its order.
List<kx_GameData::GameModesEnabled> EnabledModes();
/// "100 Kills", or the goal's name alone for a goal of 0 or below.
std::string GoalFullName(int goal, const std::string& goalName);
/// Bots fill the deathmatches only.
bool TakesBots(GameMode mode);
/// "[PUBLIC] " with the first two characters of the nickname and the number.
std::string PublicRoomName(std::string_view nickName, int number);
/// The room that a server account keeps open, from the account's settings; the map's shown name is empty when the
/// account names no built-in map.
RoomProperties OfficialRoom(const kx_UserMetaData::RawData& meta, int maxPing);
std::string OfficialRoomName(const RoomProperties& room);

}  // namespace RoomRecipes
