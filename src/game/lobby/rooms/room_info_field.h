#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"
#include "wire/room_types.h"

/// One room of the lobby's list: its map, mode, goal, players and lock, and the way in.
class kx_RoomInfoField : public engine::Component {
public:
    static void Describe(engine::Type<kx_RoomInfoField>& type);

    void GetInfo(const wire::RoomInfo& info);
    void JoinRoom();

    Ref<engine::Text> RoomNameText, MapNameText, PlayersText, GameModeText, MaxKillText, Download, PingText;
    Ref<engine::Image> MapPreview;
    Ref<Object> PrivateUI, FullText;
    Ref<engine::Button> JoinButton;
    wire::RoomInfo cacheInfo;
};
