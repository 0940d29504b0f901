/*
 * Joins the network client under test to a server rig and turns its callbacks into short texts
 * that tests can compare. A hook makes each frame of the rig step the World too, so client and
 * server advance together, and Connect, Join and News all rely on that. The recorder does not need
 * the fixture and also serves clients that are set up in other ways.
 */
#pragma once

#include "online/realtime/network_behaviour.h"
#include "tests/server/server_rig.h"
#include "tests/support/world_test.h"

namespace support {

/// Writes down every callback as a short text.
class CallbackLog : public online::Callbacks {
public:
    CallbackLog() { online::Network::AddCallbackTarget(*this); }

    void Add(std::string line) {
        // Stored before the hook runs, so a hook that looks at the log finds this line in it.
        lines_.push_back(line);
        if (onLine) onLine(line);
    }
    // Empties the log, so each call returns only the lines added since the one before.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

    std::function<void(const std::string&)> onLine;

private:
    using Player = online::Player;
    using Text = const std::string&;

    void OnConnected() override { Add("connected"); }
    void OnConnectedToMaster() override { Add("ready"); }
    void OnDisconnected(online::DisconnectCause cause) override { Add(std::string(NameOf(cause))); }
    void OnJoinedLobby() override { Add("lobby"); }
    void OnRoomListUpdate(const std::vector<online::RoomInfo>& rooms) override {
        Add(fmt::format("{} rooms", rooms.size()));
    }
    void OnFriendListUpdate(const std::vector<online::FriendInfo>& list) override {
        // Only the first friend is written down, and an empty list makes at(0) throw.
        Add("friend in " + list.at(0).room);
    }
    void OnCreatedRoom() override { Add("created"); }
    void OnJoinedRoom() override { Add("joined"); }
    void OnCreateRoomFailed(online::RoomError, Text message) override { Add("create: " + message); }
    void OnJoinRoomFailed(online::RoomError, Text message) override { Add("join: " + message); }
    void OnJoinRandomFailed(online::RoomError, Text message) override { Add("random: " + message); }
    void OnLeftRoom() override { Add("left"); }
    void OnPlayerEnteredRoom(Player player) override { Add(player.NickName() + " entered"); }
    void OnPlayerLeftRoom(Player player) override { Add(player.NickName() + " left"); }
    void OnMasterClientSwitched(Player player) override { Add(player.NickName() + " is master"); }
    void OnRoomPropertiesUpdate(const wire::Table& changed) override { Add("room " + wire::Value(changed).ToString()); }
    void OnPlayerPropertiesUpdate(Player player, const wire::Table& changed) override {
        Add(player.NickName() + " " + wire::Value(changed).ToString());
    }
    void OnEvent(const online::Event& event) override { Add(fmt::format("event {}", event.code)); }

    std::vector<std::string> lines_;
};

/// The real client in a World, with the real server and raw neighbours stepped beside it.
class NetworkTest : public WorldTest {
protected:
    NetworkTest() {
        engine::Options().server = rig.server->Url();
        // Without this hook the rig's waits would move the server but not the client, and Connect
        // would never see itself become ready.
        rig.eachFrame = [this] { Step(); };
        online::Network::SetNickName("Me");
        online::Network::SetUserId("Me");
        online::Network::SetSession(std::string(ServerRig::kSignedIn) + "Me");
    }

    void Connect() {
        online::Network::Connect();
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(rig.WaitUntil(online::Network::IsConnectedAndReady));
    }

    void Join() {
        Connect();
        online::Network::JoinOrCreateRoom("room");
        ASSERT_TRUE(rig.WaitUntil(online::Network::InRoom));
        // Drops the lines about connecting and joining, so that a test starts with an empty log.
        log.Take();
    }

    /// What the log has after everything under way has arrived.
    std::vector<std::string> News() {
        rig.Step(5);
        return log.Take();
    }

    // Declared first, so the rig exists before the log and before the constructor body, which
    // needs its address.
    ServerRig rig;
    CallbackLog log;
};

}  // namespace support
