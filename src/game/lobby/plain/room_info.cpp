/*
 * Fills one row of a room list and lets that row join its room. GetInfo copies the room into
 * cacheInfo, writes the texts and switches the objects; JoinRoom later hands that copy to
 * RoomJoin::Join, so GetInfo has to run first. Server-mode rooms get a tinted name and reduced
 * numbers.
 */
#include "game/lobby/plain/room_info.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/widgets.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/plain/lobby.h"

namespace {

/// A server-mode room counts its host and keeps a place free.
constexpr int ServerModePlaces = 2, ServerModeSmallest = 4;

bool IsServerMode(const online::RoomInfo& room) {
    return room.properties.Get(RoomKeys::ServerMode, false);
}

}  // namespace

REGISTER_COMPONENT(kx_RoomInfo);

void kx_RoomInfo::Describe(engine::Type<kx_RoomInfo>& type) {
    type.Field("RoomNameText", &kx_RoomInfo::RoomNameText, engine::Required)
        .Field("MapNameText", &kx_RoomInfo::MapNameText, engine::Required)
        .Field("PlayersText", &kx_RoomInfo::PlayersText, engine::Required)
        .Field("GameModeText", &kx_RoomInfo::GameModeText, engine::Required)
        .Field("PingText", &kx_RoomInfo::PingText, engine::Required)
        .Field("MaxKillText", &kx_RoomInfo::MaxKillText, engine::Required)
        .Field("JoinButton", &kx_RoomInfo::JoinButton, engine::Required)
        .Field("FullText", &kx_RoomInfo::FullText, engine::Required)
        .Field("PrivateUI", &kx_RoomInfo::PrivateUI, engine::Required)
        .Action("JoinRoom", &kx_RoomInfo::JoinRoom);
}

// With a maximum of 10, an ordinary room has a place up to 9 players, a server-mode room up to 7,
// because 10 - 2 = 8 and the comparison is strict.
bool kx_RoomInfo::HasPlace(const online::RoomInfo& room) {
    return room.playerCount < room.maxPlayers - (IsServerMode(room) ? ServerModePlaces : 0);
}

void kx_RoomInfo::GetInfo(const online::RoomInfo& room) {
    cacheInfo = room;
    const wire::Table& properties = room.properties;
    // Escaped before the colour tags go round it, so markup in a room's name shows as text while
    // the tags added here still work.
    const std::string name = engine::EscapeRichText(room.name);
    RoomNameText->text = IsServerMode(room) ? "<color=#71f7ff>" + name + "</color>" : name;
    MapNameText->text = engine::EscapeRichText(properties.Get(RoomKeys::MapName, ""));
    GameModeText->text = engine::EscapeRichText(properties.Get(RoomKeys::Mode, ""));
    if (!IsServerMode(room)) {
        PlayersText->text = engine::Format("{0}/{1}", room.playerCount, room.maxPlayers);
    } else if (room.maxPlayers >= ServerModeSmallest) {
        // With 6 of 10 players this shows 5/8: the host leaves the count and both reserved places
        // leave the size.
        PlayersText->text = engine::Format("{0}/{1}", room.playerCount - 1, room.maxPlayers - ServerModePlaces);
    }
    // A mode name that does not parse leaves info null, and the goal is then a number without a
    // name.
    const auto mode = engine::ParseEnum<GameMode>(properties.Get(RoomKeys::Mode, ""));
    const auto* info = mode ? kx_Extensions::GetModeInfo(*mode) : nullptr;
    MaxKillText->text = engine::Format("{0} {1}", properties.Get(RoomKeys::Goal, 0), info ? info->GoalName : "");
    PingText->text = engine::ToString(properties.Get(RoomKeys::MaxPing, 0)) + " ms";
    PrivateUI->SetActive(!properties.Get(RoomKeys::Password, "").empty());
    const bool open = HasPlace(room);
    JoinButton->SetActive(open);
    FullText->SetActive(!open);
}

void kx_RoomInfo::JoinRoom() {
    RoomJoin::Join(*kx_Lobby::Instance(), cacheInfo);
}
