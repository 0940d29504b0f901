#pragma once

#include "game/ground/settings/game_data.h"
#include "game/ground/settings/offline_state.h"
#include "game/ground/update/realtime_helper.h"
#include "game/lobby/waiting_room/menu_link.h"

class WaitingRoomUI;

/// The players of a room gather here before the match: each takes a team, marks himself ready, and the master starts.
/// Then every client loads the room's map. The game's menu and the plain one each have a variant.
class WaitingRoom : public kx_RealtimeHelper, public online::Callbacks {
public:
    NAMED_MEMBER_ENUM(WaitingState, Waiting, Started);
    static constexpr const char* WaitingStateKey = "WaitingState";
    static constexpr const char* PlayerIdKey = "playerID";

    static void Describe(engine::Type<WaitingRoom>& type);

    /// Publishes the account's score and takes the team with fewer players.
    void AutoJoinToTeam();
    void JoinToTeam(Team team);
    /// Flips the local ready mark and tells everybody.
    void SetLocalPlayerReady();
    /// The master only.
    void StartGame();
    /// Compare-and-set against the value that this client knows.
    void SetWaitingState(WaitingState state);
    void LoadMap();
    bool IsReady(int actorNumber) const { return readyPlayers.Contains(actorNumber); }
    /// The map entry of the room's "rLn"; null when this client knows no such map.
    const kx_GameData::SceneInfo* FindRoomMap() const;

    List<int> readyPlayers;
    bool isLocalReady = false;
    /// The object of the menu's screens, which answer WaitingRoomMenu.
    Ref<Object> MenuScreens;
    Ref<WaitingRoomMenu> Menu() const;

protected:
    virtual Ref<WaitingRoomUI> Screen() const = 0;
    /// Whether shared levels are looked up as well as the built-in maps.
    virtual bool PlaysSharedLevels() const = 0;
    /// Whether the map loads over several frames with its progress shown.
    virtual bool LoadsInBackground() const { return true; }
    /// A client that finds the match running goes to the map straight away.
    virtual void EnterStartedRoom() = 0;
    /// After the overlay of an online move, just before the load.
    virtual Routine BeforeLoad() { co_return; }
    /// Once the waiting room's screen is up.
    virtual Routine AfterShown() { co_return; }
    virtual void OnJoinFailed(const std::string& message) = 0;

    Routine LoadMapAsync();
    /// False, with the player told and taken out of the room, for a map that this client does not have.
    bool CheckMap();

private:
    void OnCreate() override;
    void OnDisable() override;

    void OnJoinedRoom() override;
    void OnJoinRoomFailed(online::RoomError code, const std::string& message) override;
    void OnCreateRoomFailed(online::RoomError, const std::string& message) override {
        Log::Info("Creating room failed. {}", message);
    }
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(online::Player newPlayer) override;
    void OnPlayerLeftRoom(online::Player otherPlayer) override;
    void OnRoomPropertiesUpdate(const wire::Table& changed) override;
    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) override;
    void OnMasterClientSwitched(online::Player newMaster) override;
    void OnEvent(const online::Event& event) override;

    Routine WaitUntilFullyJoin();
    Routine ShowLoadingScreen();
    Routine MoveToMap();
    void OnReadyState(const online::Event& event);
    void OnReadyList(const online::Event& event);
    /// After a change of mode the master puts everybody into a team that the mode has.
    void FitTeamsToMode();

    bool movingToMap_ = false;
};

/// The game menu's waiting room.
class kx_WaitingRoomField : public WaitingRoom {
public:
    static void Describe(engine::Type<kx_WaitingRoomField>& type);
    static Ref<kx_WaitingRoomField> Instance() { return engine::Singleton<kx_WaitingRoomField>(); }

protected:
    Ref<WaitingRoomUI> Screen() const override;
    bool PlaysSharedLevels() const override { return true; }
    void EnterStartedRoom() override;
    void OnJoinFailed(const std::string& message) override;
};

/// The plain menu's waiting room, which covers the screen with black while it changes rooms.
class kx_WaitingRoom : public WaitingRoom {
public:
    static void Describe(engine::Type<kx_WaitingRoom>& type);
    static Ref<kx_WaitingRoom> Instance() { return engine::Singleton<kx_WaitingRoom>(); }

protected:
    Ref<WaitingRoomUI> Screen() const override;
    bool PlaysSharedLevels() const override { return false; }
    bool LoadsInBackground() const override { return OfflineState::Game(); }
    void EnterStartedRoom() override { LoadMap(); }
    Routine BeforeLoad() override;
    Routine AfterShown() override;
    void OnJoinFailed(const std::string& message) override;
};
