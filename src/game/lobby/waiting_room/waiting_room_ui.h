#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"

class WaitingRoom;
class WaitingPlayerUI;

/// The waiting room's screen: what the room is set to, its players by team, and the start, ready and leave buttons.
/// The game's menu and the plain one each have a variant.
class WaitingRoomUI : public kx_RealtimeHelper {
public:
    static void Describe(engine::Type<WaitingRoomUI>& type);

    void Show();
    void Hide();
    void UpdateRoomInfoUI();
    void InstancePlayerList();
    void SetPlayerToList(const online::Player& player);
    void UpdatePlayerCount();
    void UpdateAllPlayersStates();
    void SetLocalReady();
    void MasterStartTheGame();
    void LeaveRoom(bool comfirmed);
    bool IsShown() const;

    Ref<Object> Content, PlayerRowPrefab, LoadingMapUI, LeaveConfirmUI;
    Ref<Object> PlayerListPanel;
    Ref<engine::Text> RoomNameText, MapNameText, GameModeText, TimeText, GoalText, BotsText, AutofireText,
        PlayerCountText;
    Ref<engine::Image> MapPreview;
    /// Heads Team1 and Team2.
    List<Ref<Object>> PlayerListHeaders;
    /// The master's start button and everybody else's ready button.
    List<Ref<engine::Button>> readyButtons;
    List<Ref<WaitingPlayerUI>> playerListCache;

protected:
    virtual WaitingRoom& Room() const = 0;
    virtual std::string RoomTitle(const std::string& roomName) const = 0;
    virtual void ShowMoreInfo(const wire::Table& /*properties*/) {}
    virtual void ShowContent(bool shown) { Content->SetActive(shown); }
    virtual void OnLeave(bool confirmed) = 0;

private:
    void OnEnable() override { Content->SetActive(false); }
    void ShowReadyLabel();
};

/// The game menu's waiting-room screen.
class kx_WaitingRoomUIField : public WaitingRoomUI {
public:
    static void Describe(engine::Type<kx_WaitingRoomUIField>& type);
    static Ref<kx_WaitingRoomUIField> Instance() { return engine::Singleton<kx_WaitingRoomUIField>(); }

protected:
    WaitingRoom& Room() const override;
    /// What comes before the first "-".
    std::string RoomTitle(const std::string& roomName) const override;
    void OnLeave(bool confirmed) override;
};

/// The plain menu's waiting-room screen, which also tells whether team mates can hurt each other.
class kx_WaitingRoomUI : public WaitingRoomUI {
public:
    static void Describe(engine::Type<kx_WaitingRoomUI>& type);
    static Ref<kx_WaitingRoomUI> Instance() { return engine::Singleton<kx_WaitingRoomUI>(); }

    Ref<Object> StartScreen;
    Ref<engine::Text> FriendlyFireText;

protected:
    WaitingRoom& Room() const override;
    std::string RoomTitle(const std::string& roomName) const override;
    void ShowMoreInfo(const wire::Table& properties) override;
    void ShowContent(bool shown) override;
    void OnLeave(bool confirmed) override;
};
