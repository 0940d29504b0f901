/*
 * Connects the UDP host to the room and chat services. Poll drives everything: the host reports
 * connections, messages and losses through the handler methods, a client's first message goes
 * through Greet, and later ones are charged against his allowance and passed on. Expelling only
 * marks a session; EndExpelledSessions drops it later in the same Poll. A session belongs to a
 * service exactly when session.hello is set, and the removal in OnPeerLost depends on that.
 */
#include "server/gateway.h"

#include <algorithm>

#include "base/log.h"
#include "wire/text.h"

namespace server {
namespace {

using wire::DisconnectCause;

// Counted from the connection; EndExpelledSessions expels whoever has not been greeted by then.
constexpr double kHelloSeconds = 10;

/// A request that makes the server do or send much more than it received takes more of the allowance.
int WeightOf(const wire::Request& request, wire::Service service) {
    // Chat is tested first, so every chat request weighs the same, whatever its kind.
    constexpr int kChatWeight = 100, kLobbyWeight = 50, kPropertyWeight = 2;
    if (service == wire::Service::Chat) return kChatWeight;
    if (std::holds_alternative<wire::SetInLobby>(request) || std::holds_alternative<wire::EnterRoom>(request) ||
        std::holds_alternative<wire::FindFriends>(request)) {
        return kLobbyWeight;
    }
    const bool writes =
        std::holds_alternative<wire::SetProperties>(request) || std::holds_alternative<wire::AddToProperty>(request);
    return writes ? kPropertyWeight : 1;
}

}  // namespace

Gateway::Gateway(wire::UdpHost& host, std::set<std::string> regions) : host_(host), regions_(std::move(regions)) {}

Gateway::~Gateway() {
    for (const auto& [peer, session] : sessions_) host_.Drop(peer, DisconnectCause::ServerShutdown);
}

void Gateway::Poll(double now) {
    // The handlers that Receive calls read now_, so it is set first. Expelled sessions go before
    // the rooms are updated, and the flush comes last to send what all the steps have queued.
    now_ = now;
    host_.Receive(now, *this);
    EndExpelledSessions();
    rooms_.Update(now);
    host_.Flush();
}

void Gateway::OnPeerConnected(wire::PeerId peer, const wire::Address& address) {
    sessions_.try_emplace(peer, host_, peer, address, now_);
}

void Gateway::OnPeerMessage(wire::PeerId peer, std::span<const std::uint8_t> message) {
    Session& session = sessions_.at(peer);
    // An expelled session stays in the map until the end of this Poll, and whatever else it sent
    // is ignored.
    if (session.ExpelledFor()) return;
    // The size is tested first, so an oversized message is never decoded.
    std::optional<wire::Request> request =
        message.size() <= wire::kMaxRequestBytes ? wire::DecodeRequest(message) : std::nullopt;
    auto* hello = request ? std::get_if<wire::Hello>(&*request) : nullptr;
    // The hello must come first and only once. Both sides are equal when a hello arrives after the
    // greeting (true, true) or another request before it (false, false).
    if (!request || (hello != nullptr) == session.hello.has_value()) {
        session.Expel(DisconnectCause::ProtocolViolation);
    } else if (hello) {
        // The hello itself is not charged, since the allowance depends on the service that it
        // names.
        if (const auto refusal = Greet(peer, session, std::move(*hello))) session.Expel(*refusal);
    } else if (!session.Charge(message.size(), WeightOf(*request, session.hello->service), now_)) {
        session.Expel(DisconnectCause::LimitExceeded);
    } else if (session.hello->service == wire::Service::Chat) {
        chat_.Handle(session, std::move(*request));
    } else {
        rooms_.Handle(session, std::move(*request), now_);
    }
}

// Nothing is registered before the last check has passed, so a refused client has no hello in his
// session and no service to be removed from.
std::optional<DisconnectCause> Gateway::Greet(wire::PeerId peer, Session& session, wire::Hello hello) {
    const bool forChat = hello.service == wire::Service::Chat;
    if (hello.protocol != wire::kProtocolVersion) return DisconnectCause::IncompatibleProtocol;
    if ((!forChat && hello.service != wire::Service::Rooms) ||
        std::max(hello.appId.size(), hello.gameVersion.size()) > wire::kMaxNameLength) {
        return DisconnectCause::ProtocolViolation;
    }
    if (std::max(hello.userId.size(), hello.session.size()) > wire::kMaxNameLength)
        return DisconnectCause::InvalidUserId;
    if (!forChat && !regions_.contains(hello.region)) return DisconnectCause::InvalidRegion;
    // They name realms and reach the log.
    hello.appId = wire::ValidUtf8(hello.appId);
    hello.gameVersion = wire::ValidUtf8(hello.gameVersion);
    hello.userId = wire::ValidUtf8(hello.userId);
    if (!forChat) {
        if (const auto refusal = Identify(peer, session, hello)) return refusal;
    } else if (hello.userId.empty()) {
        // The peer id keeps nameless chat users apart.
        hello.userId = fmt::format("anonymous-{}", peer);
    }
    // Asked only now, when the user id has its final form, because the chat service looks users up
    // by it.
    if (forChat && chat_.IsOnline(hello)) return DisconnectCause::UserIdInUse;

    base::ServerLog::Info("'{}' connected to {} from {}", hello.userId, forChat ? "chat" : hello.region,
                          session.address.ToString());
    // The welcome is sent before the move below empties the hello, and before a service can send
    // anything of its own.
    session.Send(wire::Welcome{hello.userId});
    // Both services read session.hello in Add, so it must be in place by then.
    session.hello = std::move(hello);
    if (forChat) {
        chat_.Add(session);
    } else {
        rooms_.Add(session);
    }
    return std::nullopt;
}

std::optional<DisconnectCause> Gateway::Identify(wire::PeerId peer, const Session& session, wire::Hello& hello) const {
    const std::string from = session.address.Host();
    // No proof or no lookup gives no account, and the client goes on as a guest.
    const auto account = hello.session.empty() || !accountsOf_ ? std::nullopt : accountsOf_(hello.session, from);
    if (account && account->banned) {
        base::ServerLog::Info("The banned account {} was refused the rooms", account->id);
        return DisconnectCause::InvalidUserId;
    }
    // Else a banned player would come back at once as a guest.
    if (!account && isBanned_ && isBanned_(from)) {
        base::ServerLog::Info("A guest at {} was refused the rooms: a ban names the address", from);
        return DisconnectCause::InvalidUserId;
    }
    // No account's nick holds a '/', so a guest can never pass for one.
    hello.userId = account ? wire::ValidUtf8(account->nick) : fmt::format("guest/{}", peer);
    // The proof has been used, so it is not kept in the session.
    hello.session.clear();
    return std::nullopt;
}

void Gateway::OnPeerLost(wire::PeerId peer, DisconnectCause cause) {
    const auto found = sessions_.find(peer);
    if (found == sessions_.end()) return;
    Session& session = found->second;
    base::ServerLog::Info("'{}' at {} is gone: {}", session.hello ? session.hello->userId : "",
                          session.address.ToString(), NameOf(cause));
    // The service lets go of the session before the erase below destroys it.
    if (session.hello && session.hello->service == wire::Service::Chat) {
        chat_.Remove(session);
    } else if (session.hello) {
        rooms_.Remove(session, now_);
    }
    sessions_.erase(found);
}

void Gateway::EndExpelledSessions() {
    // Collected first, because OnPeerLost erases from the map that the loop walks.
    std::vector<std::pair<wire::PeerId, DisconnectCause>> expelled;
    for (auto& [peer, session] : sessions_) {
        if (!session.hello && now_ - session.connectedAt > kHelloSeconds) session.Expel(DisconnectCause::Timeout);
        if (const auto cause = session.ExpelledFor()) expelled.emplace_back(peer, *cause);
    }
    for (const auto& [peer, cause] : expelled) {
        host_.Drop(peer, cause);
        OnPeerLost(peer, cause);
    }
}

}  // namespace server
