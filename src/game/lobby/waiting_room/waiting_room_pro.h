#pragma once

#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"

class WaitingRoom;
class kx_Lobby;

/// The waiting room's settings: the master changes the room's map, size, round length, goal, mode and bots; any player
/// of a team mode may leave a team that is not the smaller one. The choices are those of the plain menu's controller,
/// so they outlive the panel.
class WaitingRoomPro : public kx_RealtimeHelper, public online::Callbacks {
public:
    static void Describe(engine::Type<WaitingRoomPro>& type);

    virtual void OpenRoomSettings();
    void ChangeMap(bool plus);
    void ChangeMaxPlayer(bool plus);
    void ChangeRoundTime(bool plus);
    void ChangeMaxKills(bool plus);
    void ChangeGameMode(bool plus);
    void ConfirmRoomSettings();
    void ChangeTeam(int teamID);
    void UpdateChangeButtons();

    Ref<Object> RoomSettingsButton;
    Ref<engine::Text> MapNameText, PlayersText, GameModeText, TimeText, GoalText;
    /// To Team1 and to Team2.
    List<Ref<engine::Button>> changeTeamButtons;
    Ref<engine::Toggle> WithBotsToggle;

protected:
    virtual WaitingRoom& Room() const = 0;
    /// Settings that only one menu offers, written with the rest.
    virtual void AddSettings(wire::Table& /*changes*/) {}
    virtual void AfterConfirm() {}
    static kx_Lobby& Lobby();
    /// Only the master changes the room.
    void ShowSettingsButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) override;
    void OnJoinedRoom() override { ShowSettingsButton(); }
    void OnMasterClientSwitched(online::Player) override { ShowSettingsButton(); }
    void ShowBotsToggle();
};

/// The game menu's settings panel.
class kx_WaitingRoomProField : public WaitingRoomPro {
public:
    static void Describe(engine::Type<kx_WaitingRoomProField>& type);

protected:
    WaitingRoom& Room() const override;
};

/// The plain menu's settings panel, which also sets whether team mates can hurt each other.
class kx_WaitingRoomPro : public WaitingRoomPro {
public:
    static void Describe(engine::Type<kx_WaitingRoomPro>& type);

    void OpenRoomSettings() override;

    Ref<engine::Toggle> FriendlyFireToggle;

protected:
    WaitingRoom& Room() const override;
    void AddSettings(wire::Table& changes) override;
    void AfterConfirm() override;
};
