/*
 * Runs text chat over one Connection at a time and reports to a listener. Connect creates a
 * Session; Service then receives replies, hands each to the On overload for its type, which
 * updates the client before it tells the listener, and flushes the connection. Requests are
 * refused until a Welcome has made the state Connected. Disconnect and a lost connection both pass
 * through End, which reports them.
 */
#include "online/chat/chat_client.h"

#include "engine/scene/event.h"
#include "online/realtime/connection.h"

namespace online {
namespace {

constexpr std::size_t kKeptMessages = 200;
// Counts subscribed channels and private conversations together, but is checked only where a
// private message would open a new conversation.
constexpr std::size_t kMaxChannels = 256;

}  // namespace

/// One connection's worth of chatting. It is shared so that a listener may disconnect from inside a callback.
class ChatClient::Session {
public:
    Session(ChatClient& client, wire::Hello hello) : connection(std::in_place, std::move(hello)), client_(client) {}

    void Service() {
        for (wire::Reply& reply : connection->Receive()) {
            // The callback for the previous reply may have disconnected, which empties the
            // optional. The remaining replies are then dropped.
            if (!connection) return;
            engine::Guarded("a chat callback", [&] { std::visit([this](auto& message) { On(message); }, reply); });
        }
        if (!connection) return;
        connection->Flush();
        // Checked after the loop, so replies that came in before the connection ended still reach
        // the listener.
        if (const auto cause = connection->EndCause()) client_.End(*cause);
    }

    std::optional<Connection> connection;

private:
    // The id from the server replaces the one given to Connect, and private channel names are
    // built from it. The state changes before the callbacks, so a listener can already subscribe
    // from OnChatConnected.
    void On(wire::Welcome& welcome) {
        client_.userId_ = std::move(welcome.userId);
        client_.state_ = ChatState::Connected;
        client_.listener_.OnChatStateChange(ChatState::Connected);
        client_.listener_.OnChatConnected();
    }

    void On(wire::Subscribe& granted) {
        // A channel that is granted again keeps the messages it has, because operator[] only
        // creates missing entries.
        for (const std::string& name : granted.channels) client_.channels_[name].name = name;
        client_.listener_.OnSubscribed(granted.channels);
    }

    void On(wire::Unsubscribe& ended) {
        for (const std::string& name : ended.channels) {
            const ChatChannel* channel = client_.FindChannel(name);
            // A private conversation stays even if its name is listed here; ClosePrivateChannel or
            // the next Connect removes it.
            if (channel && !channel->isPrivate) client_.channels_.erase(name);
        }
        client_.listener_.OnUnsubscribed(ended.channels);
    }

    void On(wire::ChannelMessage& received) {
        ChatChannel* channel = client_.FindChannel(received.channel);
        if (!channel) return;
        // The listener gets this local message and not the stored one, so it may clear the
        // channel's messages during the callback.
        const ChatMessage message{std::move(received.sender), std::move(received.content)};
        Keep(*channel, message);
        client_.listener_.OnChannelMessage(received.channel, message);
    }

    void On(wire::PrivateMessage& received) {
        const bool own = received.sender == client_.userId_;
        // Both directions share one conversation, named after the other user: for "ann", a message
        // from "bob" and her own message to "bob" both land in "ann:bob".
        const std::string name = client_.PrivateChannelName(own ? received.receiver : received.sender);
        if (client_.channels_.size() >= kMaxChannels && !client_.FindChannel(name)) return;
        const ChatMessage message{std::move(received.sender), std::move(received.content)};
        Keep(client_.channels_.try_emplace(name, ChatChannel{name, true}).first->second, message);
        client_.listener_.OnPrivateMessage(name, message);
    }

    void On(wire::UserStatus& update) { client_.listener_.OnStatusUpdate(update.user, update.status, update.message); }

    /// The replies of the room service.
    void On(auto&) {}

    static void Keep(ChatChannel& channel, const ChatMessage& message) {
        channel.messages.push_back(message);
        // With 200 messages kept, the 201st pushes out the oldest.
        if (channel.messages.size() > kKeptMessages) channel.messages.erase(channel.messages.begin());
    }

    ChatClient& client_;
};

ChatClient::ChatClient(ChatListener& listener) : listener_(listener) {}

ChatClient::~ChatClient() {
    // Bypasses End, so the listener hears nothing while the client is being destroyed.
    if (session_) session_->connection.reset();
}

bool ChatClient::Connect(std::string appId, std::string version, std::string userId) {
    // Also refuses while an earlier attempt is still connecting. The channels of an ended session
    // stay readable until the next accepted call clears them.
    if (session_) return false;
    userId_ = userId;
    channels_.clear();
    session_ = std::make_shared<Session>(*this, wire::Hello{.service = wire::Service::Chat,
                                                            .appId = std::move(appId),
                                                            .gameVersion = std::move(version),
                                                            .userId = std::move(userId)});
    state_ = ChatState::Connecting;
    listener_.OnChatStateChange(state_);
    return true;
}

void ChatClient::Disconnect() {
    if (session_) End(wire::DisconnectCause::DisconnectByClientLogic);
}

void ChatClient::End(wire::DisconnectCause cause) {
    // Needs a session. session_ is already null when the listener is told, so it may call Connect
    // again from OnChatDisconnected.
    std::exchange(session_, nullptr)->connection.reset();
    state_ = ChatState::Disconnected;
    listener_.OnChatStateChange(state_);
    listener_.OnChatDisconnected(cause);
}

void ChatClient::Service() {
    // The local copy keeps the Session alive until its loop has returned, even if End drops the
    // client's own pointer meanwhile.
    if (const std::shared_ptr<Session> session = session_) session->Service();
}

bool ChatClient::Subscribe(std::vector<std::string> channels, int historyLength) {
    return IsConnected() && session_->connection->Send(wire::Subscribe{std::move(channels), historyLength});
}

bool ChatClient::Unsubscribe(std::vector<std::string> channels) {
    return IsConnected() && session_->connection->Send(wire::Unsubscribe{std::move(channels)});
}

bool ChatClient::Publish(std::string channel, wire::Value content) {
    // && evaluates from left to right, so the channel is looked up before its name is moved away.
    return IsConnected() && FindChannel(channel) &&
           session_->connection->Send(wire::ChannelMessage{std::move(channel), {}, std::move(content)});
}

bool ChatClient::SendPrivateMessage(std::string user, wire::Value content) {
    return IsConnected() && session_->connection->Send(wire::PrivateMessage{std::move(user), {}, std::move(content)});
}

bool ChatClient::SetStatus(int status, wire::Value message) {
    return IsConnected() && session_->connection->Send(wire::UserStatus{{}, status, std::move(message)});
}

ChatChannel* ChatClient::FindChannel(const std::string& name) {
    const auto found = channels_.find(name);
    return found == channels_.end() ? nullptr : &found->second;
}

std::string ChatClient::PrivateChannelName(const std::string& user) const {
    return userId_ + ":" + user;
}

void ChatClient::ClosePrivateChannel(const std::string& name) {
    if (const ChatChannel* channel = FindChannel(name); channel && channel->isPrivate)
        channels_.erase(channels_.find(name));
}

}  // namespace online
