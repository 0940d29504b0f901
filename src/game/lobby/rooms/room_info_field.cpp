/*
 * Fills one row of the lobby's list and starts the join from it. GetInfo keeps a copy of the room,
 * looks its map up among the known levels and sets the picture, texts and button from the result.
 * JoinRoom passes the copy to RoomJoin::Join, so the checks there use the room as it was at the
 * last GetInfo, which must have run before.
 */
#include "game/lobby/rooms/room_info_field.h"

#include "game/ground/localization/localization.h"
#include "game/ground/localization/shown_names.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/property_keys.h"
#include "game/lobby/menu/lobby_field.h"
#include "game/lobby/rooms/installed_levels.h"
#include "game/lobby/rooms/room_join.h"

namespace {

constexpr const char* ServerRoomColor = "#71f7ff";
/// The official room keeps two places for its own host and a spare.
constexpr int ServerRoomReserved = 2;
constexpr int ServerRoomSmallest = 3;
constexpr Color NoPreviewColor{0.165f, 0.2f, 0.255f, 1.0f};

}  // namespace

REGISTER_COMPONENT(kx_RoomInfoField);

// PingText and FullText are not marked as required, so code that uses them has to test them first,
// as GetInfo does with FullText.
void kx_RoomInfoField::Describe(engine::Type<kx_RoomInfoField>& type) {
    type.Field("RoomNameText", &kx_RoomInfoField::RoomNameText, engine::Required)
        .Field("MapNameText", &kx_RoomInfoField::MapNameText, engine::Required)
        .Field("PlayersText", &kx_RoomInfoField::PlayersText, engine::Required)
        .Field("GameModeText", &kx_RoomInfoField::GameModeText, engine::Required)
        .Field("MaxKillText", &kx_RoomInfoField::MaxKillText, engine::Required)
        .Field("Download", &kx_RoomInfoField::Download, engine::Required)
        .Field("PingText", &kx_RoomInfoField::PingText)
        .Field("MapPreview", &kx_RoomInfoField::MapPreview, engine::Required)
        .Field("PrivateUI", &kx_RoomInfoField::PrivateUI, engine::Required)
        .Field("FullText", &kx_RoomInfoField::FullText)
        .Field("JoinButton", &kx_RoomInfoField::JoinButton, engine::Required)
        .Action("JoinRoom", &kx_RoomInfoField::JoinRoom);
}

void kx_RoomInfoField::GetInfo(const wire::RoomInfo& info) {
    cacheInfo = info;
    const wire::Table& properties = info.properties;
    const std::string scene = properties.Get(RoomKeys::Scene, "");
    // The package id lets Find prefer the right one of several levels with the same scene name. A
    // null result means that the map is not on this device, and the row then offers the download
    // text.
    const auto* map = InstalledLevels::Find(scene, RoomJoin::PackageOf(properties));
    // A row is reused when its room changes, so each look is set afresh.
    const AssetRef<engine::Sprite> preview = map ? map->Preview : AssetRef<engine::Sprite>();
    MapPreview->SetSprite(preview);
    MapPreview->color = preview ? engine::Colors::White : NoPreviewColor;
    Download->Self().SetActive(!map);
    if (!map) Download->text = LocalizedText("downloadrequired");

    const bool serverMode = properties.Get(RoomKeys::ServerMode, false);
    const std::string name = engine::EscapeRichText(info.name);
    // An ordinary room shows only the part of its name before the first hyphen: Alpha-12 becomes
    // Alpha. The cut is made on the raw name and the escaping follows, so the cut cannot fall
    // inside an escape.
    RoomNameText->text = serverMode ? engine::Format("<color={0}>{1}</color>", ServerRoomColor, name)
                                    : engine::EscapeRichText(engine::Split(info.name, '-')[0]);
    MapNameText->text = engine::EscapeRichText(properties.Get(RoomKeys::MapName, ""));
    const std::string mode = properties.Get(RoomKeys::Mode, "");
    GameModeText->text = engine::EscapeRichText(mode);
    if (!serverMode) {
        PlayersText->text = engine::Format("{0}/{1}", info.playerCount, info.maxPlayers);
    } else if (info.maxPlayers > ServerRoomSmallest) {
        // With 5 of 10 players this shows 4/8. The branch needs a maximum of at least 4, which
        // keeps the shown size at 2 or more.
        PlayersText->text = engine::Format("{0}/{1}", info.playerCount - 1, info.maxPlayers - ServerRoomReserved);
    }
    const auto gameMode = engine::ParseEnum<GameMode>(mode);
    // An unknown mode gives a null modeInfo, and an empty goal name is passed on instead.
    const auto* modeInfo = gameMode ? kx_Extensions::GetModeInfo(*gameMode) : nullptr;
    const std::string goalName = ShownContentName(modeInfo ? modeInfo->GoalName : "");
    MaxKillText->text =
        mode == "ZM" ? goalName : engine::Format("{0} {1}", properties.Get(RoomKeys::Goal, 0), goalName);
    PrivateUI->SetActive(!properties.Get(RoomKeys::Password, "").empty());
    // Of 10 places a server-mode room offers 8 here, so its button goes dead at 8 players.
    // RoomJoin::IsFull compares with the whole maximum, so this row is what holds the two places
    // back.
    const int limit = serverMode ? info.maxPlayers - ServerRoomReserved : info.maxPlayers;
    JoinButton->interactable = info.playerCount < limit;
    if (FullText) FullText->SetActive(info.playerCount >= limit);
}

void kx_RoomInfoField::JoinRoom() {
    RoomJoin::Join(*kx_LobbyField::Instance(), cacheInfo);
}
