#pragma once

#include "game/ground/enums.h"
#include "game/prelude.h"
#include "online/realtime/network_behaviour.h"

/// The base of the game's networked behaviours: their view, and questions about the room and its players.
class kx_RealtimeHelper : public online::NetworkBehaviour {
public:
    /// The room's mode as it was when first asked; FFA outside a room.
    GameMode GetGameMode() const;
    GameMode GetGameModeUpdated() const;
    bool isOneTeamMode() const { return GetGameMode() == GameMode::FFA; }
    bool isOneTeamModeUpdate() const { return GetGameModeUpdated() == GameMode::FFA; }
    bool IsTeamMode() const { return !isOneTeamMode(); }

    /// "None" while not connected.
    static std::string LocalName();
    static bool isConnected();
    static bool isRoomReady();

    /// The "Team" property as text; empty without one.
    static std::string myTeam();
    static std::string GetTeam(const online::Player& player);
    /// All for anything but the two teams.
    static Team GetTeamEnum(const online::Player& player);
    static List<online::Player> GetPlayersInTeam(std::string_view team);

    bool isMine() const;
    static Ref<online::NetworkView> FindPlayerView(int viewId);
    static Ref<Object> FindPlayerRoot(int viewId);
    /// The object that is named after him.
    static Ref<Object> FindNetworkPlayer(const online::Player& player);
    /// On the object, or else the first among its children.
    static Ref<online::NetworkView> GetNetworkView(Ref<Object> object);

    Object& Root() const { return Self().Root(); }
    Ref<Object> Parent() const { return Self().Parent(); }

private:
    mutable GameMode gameMode_ = GameMode::FFA;
    mutable bool gameModeDownloaded_ = false;
};
