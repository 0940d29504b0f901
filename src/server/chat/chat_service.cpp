/*
 * Keeps who is online and who listens to which channel, and passes chat messages between sessions.
 * Handle picks the Apply overload for a request; each overload changes the maps or encodes a
 * message once and delivers the same bytes to every receiver. A channel name in a session's
 * subscriptions always has an entry in channels_ with that session among its subscribers, and the
 * lookups rely on it. The maps hold plain pointers, so a session has to be removed before it is
 * destroyed.
 */
#include "server/chat/chat_service.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kMaxSubscriptions = 16;
constexpr std::size_t kMaxHistory = 50;
constexpr std::size_t kMaxDesertedChannels = 64;
constexpr std::size_t kMaxMessageBytes = 4096;
constexpr int kInvisibleStatus = 1;

}  // namespace

ChatService::Key ChatService::KeyOf(const Session& session, const std::string& name) {
    return {session.hello->appId, session.hello->gameVersion, name};
}

bool ChatService::IsOnline(const wire::Hello& hello) const {
    // Built from the hello itself, because this is asked before session.hello is set, which KeyOf
    // needs.
    return users_.contains({hello.appId, hello.gameVersion, hello.userId});
}

void ChatService::Add(Session& session) {
    users_[KeyOf(session, session.hello->userId)] = &session;
    subscriptions_[&session] = {};
}

void ChatService::Remove(Session& session) {
    // Loops over a copy, because Unsubscribe erases from the very set that is being walked.
    for (const std::string& name : std::set(subscriptions_.at(&session))) Unsubscribe(session, name);
    subscriptions_.erase(&session);
    users_.erase(KeyOf(session, session.hello->userId));
}

void ChatService::Handle(Session& session, wire::Request request) {
    std::visit(
        [&](auto& message) {
            // A request kind without an Apply overload here is silently ignored.
            if constexpr (requires { this->Apply(session, message); }) Apply(session, message);
        },
        request);
}

void ChatService::Apply(Session& session, wire::Subscribe& request) {
    std::set<std::string>& subscribed = subscriptions_.at(&session);
    wire::Subscribe granted;
    for (const std::string& name : request.channels) {
        // A colon marks the name of a private conversation.
        const bool valid = !name.empty() && name.size() <= wire::kMaxNameLength && name.find(':') == std::string::npos;
        // The limit is tested before the insert, so a refused name leaves no trace. A name already
        // subscribed is not granted again, and its history is not sent twice.
        if (valid && subscribed.size() < kMaxSubscriptions && subscribed.insert(name).second)
            granted.channels.push_back(name);
    }
    if (granted.channels.empty()) return;
    session.Send(granted);

    for (const std::string& name : granted.channels) {
        const Key key = KeyOf(session, name);
        // A channel with a subscriber must leave the queue, or Unsubscribe could later evict it
        // while it is in use.
        std::erase(deserted_, key);
        Channel& channel = channels_[key];
        channel.subscribers.insert(&session);
        // With 50 messages kept, a request for 10 sends the last 10, one for 80 sends all 50, and
        // a negative one sends none.
        const auto count = std::clamp<std::ptrdiff_t>(request.historyLength, 0, std::ssize(channel.history));
        std::for_each(channel.history.end() - count, channel.history.end(),
                      [&](const wire::Bytes& message) { session.Deliver(message, wire::Delivery::Reliable); });
    }
}

void ChatService::Apply(Session& session, wire::Unsubscribe& request) {
    for (const std::string& name : request.channels) Unsubscribe(session, name);
    session.Send(std::move(request));
}

void ChatService::Unsubscribe(Session& session, const std::string& name) {
    if (subscriptions_.at(&session).erase(name) == 0) return;
    const auto channel = channels_.find(KeyOf(session, name));
    channel->second.subscribers.erase(&session);
    if (!channel->second.subscribers.empty()) return;
    deserted_.push_back(channel->first);
    if (deserted_.size() <= kMaxDesertedChannels) return;
    // Only the 65th deserted channel pushes out the oldest, together with its history.
    channels_.erase(deserted_.front());
    deserted_.pop_front();
}

void ChatService::Apply(Session& session, wire::ChannelMessage& message) {
    if (!subscriptions_.at(&session).contains(message.channel)) return;
    Channel& channel = channels_.at(KeyOf(session, message.channel));
    // The server fills in the sender, so nobody can write in another's name.
    message.sender = session.hello->userId;
    wire::Bytes bytes = wire::EncodeReply(std::move(message));
    if (bytes.size() > kMaxMessageBytes) return;
    for (Session* subscriber : channel.subscribers) subscriber->Deliver(bytes, wire::Delivery::Reliable);
    channel.history.push_back(std::move(bytes));
    if (channel.history.size() > kMaxHistory) channel.history.pop_front();
}

void ChatService::Apply(Session& session, wire::PrivateMessage& message) {
    // Looked up first, because the message is moved into the encoder below.
    const auto receiver = users_.find(KeyOf(session, message.receiver));
    message.sender = session.hello->userId;
    const wire::Bytes bytes = wire::EncodeReply(std::move(message));
    if (receiver == users_.end() || bytes.size() > kMaxMessageBytes) return;
    receiver->second->Deliver(bytes, wire::Delivery::Reliable);
    // The sender gets a copy too, but only one when he writes to himself.
    if (receiver->second != &session) session.Deliver(bytes, wire::Delivery::Reliable);
}

void ChatService::Apply(Session& session, wire::UserStatus& status) {
    // An invisible user looks offline.
    if (status.status == kInvisibleStatus) status = {};
    status.user = session.hello->userId;
    const wire::Bytes bytes = wire::EncodeReply(std::move(status));
    if (bytes.size() > kMaxMessageBytes) return;
    // A set, so that a listener who shares several channels with the user hears of the status
    // once.
    std::set<Session*> audience;
    for (const std::string& name : subscriptions_.at(&session)) {
        const std::set<Session*>& subscribers = channels_.at(KeyOf(session, name)).subscribers;
        audience.insert(subscribers.begin(), subscribers.end());
    }
    audience.erase(&session);
    for (Session* listener : audience) listener->Deliver(bytes, wire::Delivery::Reliable);
}

}  // namespace server
