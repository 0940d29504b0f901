/*
 * Turns room settings into the property table of a new room and back. Both constructors end in
 * Read, which takes the properties by key from a joined room or a lobby listing; ToRoomOptions
 * writes the same keys. A setting added to one side must be added to the other, or rooms made here
 * would read as invalid or fall back to a default.
 */
#include "game/ground/network/room_properties.h"

#include "engine/base/log.h"
#include "game/ground/network/property_keys.h"

// Keeps a pointer to the room, which must therefore outlive any use of `room`.
RoomProperties::RoomProperties(const online::Room& roomTarget)
    : room(&roomTarget), maxPlayers(roomTarget.MaxPlayers()) {
    Read(roomTarget.Name(), roomTarget.Properties());
}

RoomProperties::RoomProperties(const wire::RoomInfo& listedRoom) : maxPlayers(listedRoom.maxPlayers) {
    Read(listedRoom.name, listedRoom.properties);
}

void RoomProperties::Read(const std::string& roomName, const wire::Table& properties) {
    // A missing value leaves the member at its default and the reading goes on. The exchange
    // returns true only the first time, so a room that lacks both its map name and its goal logs
    // one warning, for the map name.
    const auto take = [&]<class T>(const char* key, T& member, const std::optional<T>& value) {
        if (value) {
            member = *value;
        } else if (std::exchange(isValid, false)) {
            engine::Log::Warning("The room '{}' cannot be played: its property '{}' is missing or invalid.", roomName,
                                 key);
        }
    };
    const auto read = [&]<class T>(const char* key, T& member) { take(key, member, properties.Find<T>(key)); };

    // The mode travels as the enum's name, so a name that this program does not know makes the
    // room invalid.
    take(RoomKeys::Mode, gameMode, engine::ParseEnum<GameMode>(properties.Get(RoomKeys::Mode, "")));
    read(RoomKeys::MapName, mapName);
    read(RoomKeys::Scene, sceneName);
    read(RoomKeys::Password, password);
    read(RoomKeys::Goal, goal);
    read(RoomKeys::RoundTime, time);
    read(RoomKeys::MaxPing, maxPing);
    read(RoomKeys::FriendlyFire, friendlyFire);
    read(RoomKeys::WithBots, withBots);
    read(RoomKeys::AutoFire, autofire);
    read(RoomKeys::SnipersOnly, snipersOnly);
    read(RoomKeys::ServerMode, serverMode);
    read(RoomKeys::AutoTeam, autoTeamSelection);
    // The style and the mod id are optional: without them the room stays valid, with inner rounds
    // and a mod id of -1.
    if (properties.Get(RoomKeys::Style, RoundStyle::Rounds) == RoundStyle::OneMatch) roundStyle = RoundStyle::OneMatch;
    modId = properties.Get(RoomKeys::ModId, modId);
}

wire::RoomOptions RoomProperties::ToRoomOptions() const {
    wire::RoomOptions options;
    options.maxPlayers = maxPlayers;
    options.publishUserIds = true;
    options.properties = {
        {RoomKeys::RoundTime, time},
        {RoomKeys::Mode, engine::EnumName(gameMode)},
        {RoomKeys::Scene, sceneName},
        {RoomKeys::Style, roundStyle},
        {RoomKeys::AutoTeam, autoTeamSelection},
        {RoomKeys::MapName, mapName},
        {RoomKeys::Goal, goal},
        {RoomKeys::FriendlyFire, friendlyFire},
        {RoomKeys::MaxPing, maxPing},
        {RoomKeys::Password, password},
        {RoomKeys::WithBots, withBots},
        {RoomKeys::AutoFire, autofire},
        {RoomKeys::SnipersOnly, snipersOnly},
        {RoomKeys::ServerMode, serverMode},
        {RoomKeys::ModId, modId},
    };
    // Taken from the finished table, so a property added above is listed in the lobby and reserved
    // for the master without further work.
    for (const wire::Entry& property : options.properties) options.lobbyKeys.push_back(property.key);
    // The set-up and the clock are the master's; any player adds his kills to his team's score.
    options.masterKeys = options.lobbyKeys;
    // These three are not set at creation but still belong to the master: 15 settings and 3 more
    // make 18 keys. The team scores stay out.
    options.masterKeys.insert(options.masterKeys.end(),
                              {RoomKeys::TimeState, RoomKeys::StartTime, RoomKeys::RoundsPlayed});
    return options;
}
