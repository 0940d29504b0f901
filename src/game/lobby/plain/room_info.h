#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"
#include "online/realtime/types.h"

/// One room of the plain menu's list.
class kx_RoomInfo : public engine::Component {
public:
    static void Describe(engine::Type<kx_RoomInfo>& type);

    void GetInfo(const online::RoomInfo& room);
    void JoinRoom();
    /// Whether a player may still come in; a server-mode room keeps two places of its own.
    static bool HasPlace(const online::RoomInfo& room);

    Ref<engine::Text> RoomNameText, MapNameText, PlayersText, GameModeText, PingText, MaxKillText;
    Ref<Object> JoinButton, FullText, PrivateUI;
    online::RoomInfo cacheInfo;
};
