#pragma once

#include <set>
#include <unordered_map>

#include "server/accounts/session_account.h"
#include "server/chat/chat_service.h"
#include "server/rooms/room_service.h"
#include "server/session.h"

namespace server {

/// The UDP port's front door: it welcomes clients, holds them to their limits, and hands their requests to the room or
/// the chat service. Whoever breaks the protocol or a limit loses his connection, and nothing else happens.
class Gateway : private wire::UdpHost::Handler {
public:
    Gateway(wire::UdpHost& host, std::set<std::string> regions);
    ~Gateway() override;

    /// Without one, everybody in the rooms is a guest.
    void SetSessionLookup(SessionLookup sessions) { accountsOf_ = std::move(sessions); }
    /// Without one, no address is refused the rooms.
    void SetBanLookup(BanLookup bans) { isBanned_ = std::move(bans); }
    void Poll(double now);
    std::size_t SessionCount() const { return sessions_.size(); }

private:
    void OnPeerConnected(wire::PeerId peer, const wire::Address& address) override;
    void OnPeerMessage(wire::PeerId peer, std::span<const std::uint8_t> message) override;
    void OnPeerLost(wire::PeerId peer, wire::DisconnectCause cause) override;

    /// Why the client is refused, if it is.
    std::optional<wire::DisconnectCause> Greet(wire::PeerId peer, Session& session, wire::Hello hello);
    /// Gives a rooms client the user id that the server knows him by: his account's, or a guest's of its own making.
    std::optional<wire::DisconnectCause> Identify(wire::PeerId peer, const Session& session, wire::Hello& hello) const;
    void EndExpelledSessions();

    wire::UdpHost& host_;
    std::set<std::string> regions_;
    SessionLookup accountsOf_;
    BanLookup isBanned_;
    double now_ = 0;
    std::unordered_map<wire::PeerId, Session> sessions_;
    RoomService rooms_;
    ChatService chat_;
};

}  // namespace server
