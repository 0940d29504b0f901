// The client's requests, its connection and its queue. client_replies.cpp has what the replies do.
#include "online/realtime/client.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/realtime/callback_targets.h"

namespace online {
namespace {

using CallbackTargets::Notify;

constexpr double kFriendLookupInterval = 0.5;
constexpr std::size_t kMaxQueuedReplies = 500'000;

/// Whether a tick of this rate is due, and if so sets the time of the next.
bool TickIsDue(double& nextAt, int perSecond) {
    constexpr double kRoundingMargin = 1e-4;
    const double now = engine::Time::Real();
    if (perSecond <= 0) return true;
    // A frame that comes up to 0.1 ms early still counts as due; otherwise rounding could push the
    // tick a whole frame later.
    if (now + kRoundingMargin < nextAt) return false;
    const double interval = 1.0 / perSecond;
    // Slightly late ticks stay on the grid, long gaps restart it. At 10 per second with nextAt
    // 5.0, a call at 5.03 sets 5.1, while a call at 7.0 sets 7.1 instead of catching up on twenty
    // missed ticks.
    nextAt = (now - nextAt < interval ? nextAt : now) + interval;
    return true;
}

}  // namespace

REGISTER_SYSTEM(Client);

void Client::Run(engine::Phase phase) {
    if (phase == engine::Phase::Send) SendDue();
    if (phase != engine::Phase::Receive) return;

    // An end caused by Disconnect since the last frame is reported before anything new is handled.
    ReportEndedConnection();
    if (connection_) {
        for (wire::Reply& reply : connection_->Receive()) Accept(std::move(reply));
    }
    DispatchQueue();
    // Checked after the dispatch, so that replies which arrived before the loss still reach the
    // game; EndConnection clears whatever is left. A queue that stays paused too long ends the
    // connection too, with LimitExceeded.
    if (connection_ && (connection_->EndCause() || queue_.size() > kMaxQueuedReplies)) {
        EndConnection(connection_->EndCause().value_or(DisconnectCause::LimitExceeded));
        ReportEndedConnection();
    }
}

void Client::SendDue() {
    if (!connection_) return;
    // Until the welcome there may be no peer yet, and Connection would keep the ping and send it
    // later as a reliable message.
    if (state_ != ClientState::Connecting) {
        if (const auto ping = clock_.NextPing(engine::Time::Real())) Send(*ping, wire::Delivery::Latest);
    }
    // TickIsDue takes 0 as "every frame", hence the lower bound of one. States are written before
    // the flush, so both can go out in the same frame.
    if (InRoom() && queueRunning_ && TickIsDue(nextStatesAt_, std::max(serializationRate, 1))) views.SendStates();
    if (connection_ && TickIsDue(nextFlushAt_, sendRate)) connection_->Flush();
}

bool Client::Send(wire::Request request, wire::Delivery delivery) {
    // Online this only hands the request on. Offline the service answers at once, and callbacks
    // can run before Send returns, so callers must set their state first, as Enter and Leave do.
    if (connection_) return connection_->Send(std::move(request), delivery);
    if (!offline_) return false;
    for (wire::Reply& reply : offline_->Handle(std::move(request), local_->userId, engine::Time::Real())) {
        if (const auto* entered = std::get_if<wire::Entered>(&reply))
            clock_.OnEntered(entered->time, engine::Time::Real());
        // Events wait in the queue, as they do online, and so respect a paused queue. Other
        // offline replies take effect immediately and can overtake them.
        if (std::holds_alternative<wire::Raised>(reply)) {
            queue_.push_back(std::move(reply));
        } else {
            Dispatch(reply);
        }
    }
    return true;
}

bool Client::SendToRoom(wire::Request request, wire::Delivery delivery) {
    return InRoom() && Send(std::move(request), delivery);
}

void Client::Accept(wire::Reply reply) {
    const double now = engine::Time::Real();
    if (const auto* pong = std::get_if<wire::Pong>(&reply)) {
        clock_.OnPong(*pong, now);
    } else if (const auto* counts = std::get_if<wire::Counts>(&reply)) {
        counts_ = *counts;
    } else if (const auto* states = std::get_if<wire::States>(&reply)) {
        if (InRoom()) views.HoldStates(*states);
    } else {
        // The clock needs the time of arrival, which a paused queue would falsify if this waited
        // for Dispatch.
        if (const auto* entered = std::get_if<wire::Entered>(&reply)) clock_.OnEntered(entered->time, now);
        queue_.push_back(std::move(reply));
    }
}

void Client::DispatchQueue() {
    // Once settled, it stays so until SetQueueRunning resumes a paused queue again.
    settling_ = settling_ && engine::IsSceneLoadPending();
    // Counted first, so that an offline event that raises another cannot keep the frame from ending.
    for (std::size_t left = queue_.size(); left > 0 && !queue_.empty() && queueRunning_ && !settling_; --left) {
        // Taken off the queue before it is handled, because a callback may disconnect or leave,
        // which can clear the queue.
        wire::Reply reply = std::move(queue_.front());
        queue_.pop_front();
        engine::Guarded("a network message", [&] { Dispatch(reply); });
    }
    if (InRoom() && queueRunning_ && !settling_) views.ApplyStates();
}

void Client::SetQueueRunning(bool running) {
    if (running && !queueRunning_) settling_ = true;
    queueRunning_ = running;
}

bool Client::Connect(std::string region) {
    if (state_ != ClientState::Disconnected) return false;
    // Left pending, the old end would be reported by the next Run as if the new connection had
    // ended.
    ReportEndedConnection();
    // A callback of the old connection may have started a new one.
    if (state_ != ClientState::Disconnected) return false;
    region_ = region;
    state_ = ClientState::Connecting;
    connection_ = std::make_unique<Connection>(wire::Hello{.appId = settings.appId,
                                                           .gameVersion = gameVersion,
                                                           .region = std::move(region),
                                                           .userId = userId,
                                                           .session = session});
    return true;
}

void Client::Disconnect() {
    // The state changes at once, but OnLeftRoom and OnDisconnected follow with the next
    // ReportEndedConnection, not inside this call.
    if (state_ != ClientState::Disconnected) EndConnection(DisconnectCause::DisconnectByClientLogic);
}

// Raises no callbacks and leaves the room's copy in place; ReportEndedConnection does the rest
// from unreportedEnd_.
void Client::EndConnection(DisconnectCause cause) {
    // Must come before the reset, since the connection's counters go with it. With 100 bytes from
    // before and 40 now, 140 are carried over.
    earlierTraffic_ = TrafficTotals();
    connection_.reset();
    offline_.reset();
    clock_.OnDisconnected();
    queue_.clear();
    // A pause left over from the old connection would hold back the welcome of the next one.
    queueRunning_ = true;
    counts_ = {};
    nextFriendLookupAt_ = 0;
    state_ = ClientState::Disconnected;
    unreportedEnd_ = cause;
}

void Client::ReportEndedConnection() {
    // Taken out before any callback runs, so a callback that calls Connect, which comes through
    // here again, does not report the same end twice.
    const std::optional<DisconnectCause> cause = std::exchange(unreportedEnd_, std::nullopt);
    if (!cause) return;
    ReportLeftRoom();
    Notify(&Callbacks::OnDisconnected, *cause);
}

void Client::SetOfflineMode(bool offline) {
    if (offline == IsOffline()) return;
    Disconnect();
    // Leaving offline mode is no disconnection: there was no connection.
    if (!offline) unreportedEnd_.reset();
    ReportEndedConnection();
    // Needed when leaving offline mode: with the cause discarded, the call above returns early and
    // the room would remain. Otherwise the room is gone already and this does nothing.
    ReportLeftRoom();
    // The callbacks above may have switched offline mode on themselves.
    if (!offline || IsOffline()) return;

    // A callback may also have called Connect; that connection is dropped in favour of offline
    // mode.
    connection_.reset();
    offline_.emplace();
    region_.clear();
    local_->userId = userId.empty() ? local_->nickName : userId;
    state_ = ClientState::ConnectedToMaster;
    Notify(&Callbacks::OnConnectedToMaster);
}

bool Client::SetInLobby(bool inLobby) {
    const bool isInLobby = state_ == ClientState::JoiningLobby || state_ == ClientState::InLobby;
    if (!connection_ || !(isInLobby || state_ == ClientState::ConnectedToMaster)) return false;
    if (inLobby == isInLobby) return true;
    state_ = inLobby ? ClientState::JoiningLobby : ClientState::ConnectedToMaster;
    Send(wire::SetInLobby{inLobby});
    // Leaving is reported at once, whereas joining is reported only when the complete room list
    // arrives.
    if (!inLobby) Notify(&Callbacks::OnLeftLobby);
    return true;
}

bool Client::FindFriends(const std::vector<std::string>& userIds) {
    if (!connection_ || state_ == ClientState::Connecting || userIds.size() > wire::kMaxFriendsPerLookup ||
        engine::Time::Real() < nextFriendLookupAt_ || !Send(wire::FindFriends{userIds})) {
        return false;
    }
    // Blocks further lookups until the answer comes: a list handled at 20.0 allows the next from
    // 20.5. EndConnection resets this to 0, so a lost answer blocks nothing on the next
    // connection.
    nextFriendLookupAt_ = std::numeric_limits<double>::infinity();
    return true;
}

void Client::On(wire::FriendList& list) {
    nextFriendLookupAt_ = engine::Time::Real() + kFriendLookupInterval;
    Notify(&Callbacks::OnFriendListUpdate, list.friends);
}

bool Client::Enter(wire::EnterMode mode, std::string name, RoomOptions options) {
    if (state_ == ClientState::Disconnected || state_ == ClientState::Connecting || state_ == ClientState::Joining ||
        state_ == ClientState::InRoom) {
        engine::Log::Warning("A room cannot be entered now: the client is not connected, or is in a room already.");
        return false;
    }
    // Set before sending, because the offline service may answer within Send and On(Entered)
    // ignores replies in any other state.
    const ClientState before = std::exchange(state_, ClientState::Joining);
    // By the time a refusal can arrive, the leave that was under way has been confirmed, so
    // Leaving is not a state to return to.
    stateBeforeJoining_ = before == ClientState::Leaving ? ClientState::ConnectedToMaster : before;
    wire::EnterRoom request{mode, std::move(name), std::move(options), local_->nickName};
    // While leaving, the local properties still belong to the old room and ReportLeftRoom is about
    // to clear them, so they are not taken along.
    if (before != ClientState::Leaving) request.playerProperties = local_->properties;
    if (Send(std::move(request))) return true;
    state_ = before;
    return false;
}

bool Client::Leave() {
    if (!InRoom()) return false;
    state_ = ClientState::Leaving;
    // A paused queue would also hold back the confirmation, without which the old room is never
    // cleared.
    queueRunning_ = true;
    // Offline the confirmation does not pass through the queue, so waiting events would otherwise
    // be delivered in the next room.
    if (offline_) queue_.clear();
    return Send(wire::LeaveRoom{});
}

void Client::SetNickName(std::string nickName) {
    if (nickName == local_->nickName) return;
    local_->nickName = nickName;
    // While joining, the request already carries the old name, so the change must follow it.
    if (InRoom() || state_ == ClientState::Joining) Send(wire::SetNickName{0, std::move(nickName)});
}

// In a room, or while joining one, nothing changes locally until the service's PropertiesChanged
// comes back. Outside, the local player's table is merged directly, provided each expected value
// matches: expecting 1 where the table holds 2 changes nothing, and an empty table of expectations
// always passes.
void Client::SetProperties(PlayerRecord& player, const wire::Table& changes, const wire::Table& expected) {
    if (&player != local_.get()) {
        if (!player.hasLeft) SendToRoom(wire::SetProperties{player.actor, changes, expected});
    } else if (InRoom() || state_ == ClientState::Joining) {
        Send(wire::SetProperties{wire::kSenderItself, changes, expected});
    } else if (std::ranges::all_of(expected, [&](const auto& e) { return player.properties.At(e.key) == e.value; })) {
        player.properties.Merge(changes);
    }
}

std::string Client::ServerAddress() const {
    return connection_ ? connection_->ServerAddress() : "";
}

Traffic Client::TrafficTotals() const {
    const wire::UdpHost::Totals now = connection_ ? connection_->Traffic() : wire::UdpHost::Totals();
    const Traffic& before = earlierTraffic_;
    return {before.bytesIn + now.bytesIn,       before.bytesOut + now.bytesOut,
            before.packetsIn + now.packetsIn,   before.packetsOut + now.packetsOut,
            before.messagesIn + now.messagesIn, before.messagesOut + now.messagesOut};
}

double Client::RoomTime() const {
    return clock_.RoomTime(engine::Time::Real());
}

}  // namespace online
