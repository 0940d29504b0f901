#pragma once

#include <deque>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "server/session.h"

namespace server {

/// Text chat: public channels with a short history, private messages and statuses. Users meet only within one
/// application and version. A channel lasts while it has subscribers, and a bounded number linger for their history.
class ChatService {
public:
    bool IsOnline(const wire::Hello& hello) const;
    /// The session must have said hello, and stay alive until `Remove`.
    void Add(Session& session);
    void Remove(Session& session);
    void Handle(Session& session, wire::Request request);

private:
    /// Application, version, and the name of a user or channel.
    using Key = std::tuple<std::string, std::string, std::string>;

    struct Channel {
        std::set<Session*> subscribers;
        std::deque<wire::Bytes> history;
    };

    static Key KeyOf(const Session& session, const std::string& name);
    void Apply(Session& session, wire::Subscribe& request);
    void Apply(Session& session, wire::Unsubscribe& request);
    void Apply(Session& session, wire::ChannelMessage& message);
    void Apply(Session& session, wire::PrivateMessage& message);
    void Apply(Session& session, wire::UserStatus& status);
    void Unsubscribe(Session& session, const std::string& name);

    std::map<Key, Session*> users_;
    std::unordered_map<const Session*, std::set<std::string>> subscriptions_;
    std::map<Key, Channel> channels_;
    /// Channels without subscribers, the longest deserted first.
    std::deque<Key> deserted_;
};

}  // namespace server
