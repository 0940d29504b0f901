#pragma once

#include "game/ground/widgets_fwd.h"
#include "game/prelude.h"
#include "online/realtime/player.h"

class WaitingRoom;

/// One player's row in the waiting room: his name, level, team colour, ready mark and master mark, and the master's
/// kick button.
class WaitingPlayerUI : public engine::Component {
public:
    static void Describe(engine::Type<WaitingPlayerUI>& type);

    void SetInfo(const online::Player& player, WaitingRoom& room);
    void UpdateState();
    void KickThis();
    Ref<WaitingRoom> Room() const { return room_; }

    Ref<engine::Text> NameText;
    Ref<engine::Image> LevelImg, TeamColorImg;
    Ref<Object> ReadyUI, KickButton, MasterClientUI;
    online::Player ThisPlayer;

private:
    Ref<WaitingRoom> room_;
};

class kx_WaitingPlayerUIField : public WaitingPlayerUI {
public:
    static void Describe(engine::Type<kx_WaitingPlayerUIField>& type);
};

class kx_WaitingPlayerUI : public WaitingPlayerUI {
public:
    static void Describe(engine::Type<kx_WaitingPlayerUI>& type);
};

/// Lets the local player befriend the row's player.
class kx_WaitingPlayerUIPro : public engine::Component {
public:
    static void Describe(engine::Type<kx_WaitingPlayerUIPro>& type);

    void AddFriend();
    /// Shows the button where it would do something.
    void Refresh();

    Ref<Object> AddFriendButton;
    Ref<WaitingPlayerUI> WaitingUI;

private:
    void OnEnable() override;
    void OnStart() override;
};
