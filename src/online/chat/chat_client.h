#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "wire/room_types.h"

namespace online {

enum class ChatState { Disconnected, Connecting, Connected };

namespace ChatStatus {
inline constexpr int Offline = 0, Invisible = 1, Online = 2;
}

struct ChatMessage {
    std::string sender;
    wire::Value content;
};

/// A subscribed channel or a private conversation, with its most recent messages, oldest first.
struct ChatChannel {
    std::string name;
    bool isPrivate = false;
    std::vector<ChatMessage> messages;
};

/// What a ChatClient reports, from inside its `Service`, `Connect` and `Disconnect`.
class ChatListener {
public:
    virtual ~ChatListener() = default;

    virtual void OnChatStateChange(ChatState /*state*/) {}
    virtual void OnChatConnected() {}
    virtual void OnChatDisconnected(wire::DisconnectCause /*cause*/) {}
    /// The channels that were granted. Their history follows as messages.
    virtual void OnSubscribed(const std::vector<std::string>& /*channels*/) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
    /// One's own messages come back too.
    virtual void OnChannelMessage(const std::string& /*channel*/, const ChatMessage& /*message*/) {}
    virtual void OnPrivateMessage(const std::string& /*channel*/, const ChatMessage& /*message*/) {}
    /// Another user who shares a channel with this one has set a status.
    virtual void OnStatusUpdate(const std::string& /*user*/, int /*status*/, const wire::Value& /*message*/) {}
};

/// A connection to the text chat service, separate from the realtime one. Requests return whether they were sent.
class ChatClient {
public:
    /// The listener must outlive the client.
    explicit ChatClient(ChatListener& listener);
    ~ChatClient();

    /// Users meet if their application id and version agree. A user id that is already chatting is refused.
    bool Connect(std::string appId, std::string version, std::string userId);
    void Disconnect();
    /// Sends, receives and reports. Call it every frame.
    void Service();

    ChatState State() const { return state_; }
    bool IsConnected() const { return state_ == ChatState::Connected; }
    const std::string& UserId() const { return userId_; }

    bool Subscribe(std::vector<std::string> channels, int historyLength = 0);
    bool Unsubscribe(std::vector<std::string> channels);
    bool Publish(std::string channel, wire::Value content);
    bool SendPrivateMessage(std::string user, wire::Value content);
    bool SetStatus(int status, wire::Value message = {});

    /// Null when there is no such channel. The caller may clear its messages.
    ChatChannel* FindChannel(const std::string& name);
    /// "own id:other id".
    std::string PrivateChannelName(const std::string& user) const;
    void ClosePrivateChannel(const std::string& name);

private:
    class Session;

    void End(wire::DisconnectCause cause);

    ChatListener& listener_;
    std::shared_ptr<Session> session_;
    ChatState state_ = ChatState::Disconnected;
    std::string userId_;
    std::map<std::string, ChatChannel> channels_;
};

}  // namespace online
