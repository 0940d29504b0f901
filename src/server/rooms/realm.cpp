/*
 * Keeps track of which sessions are in the lobby, which are in a room and which rooms exist, and
 * passes game requests on to the room's logic. A session must be added before its requests are
 * handled, since its visitor entry is looked up without a fallback. Entering and leaving change
 * the state at once, while the lobby hears of new counts and room changes only from `Update`.
 * `listed_` remembers which rooms the lobby was told of, so that their removal can be announced.
 */
#include "server/rooms/realm.h"

#include <algorithm>

#include "base/log.h"
#include "wire/text.h"

namespace server {
namespace {

using wire::EnterMode;
using wire::RoomError;

constexpr double kMaxEmptyRoomSeconds = 300;
/// Empty rooms cost nobody a connection, so they linger only while there are at most this many rooms for each visitor.
constexpr std::size_t kRoomsPerVisitor = 2;

}  // namespace

void Realm::Add(Session& session) {
    visitors_[&session] = {};
    // One user may be connected several times, so an id can have several entries.
    byUserId_.emplace(session.hello->userId, &session);
    session.Send(Count());
}

void Realm::Remove(Session& session, double now) {
    // Comes first because it needs the visitor entry that is erased below.
    Leave(session, now);
    lobby_.erase(&session);
    visitors_.erase(&session);
    const auto [first, last] = byUserId_.equal_range(session.hello->userId);
    // Erases this session's entry alone; others with the same user id stay.
    byUserId_.erase(std::find_if(first, last, [&](const auto& entry) { return entry.second == &session; }));
}

// Requests about the lobby, friends and rooms are answered here. The rest go to the visitor's
// room, and are dropped when there is none.
void Realm::Handle(Session& session, wire::Request request, double now) {
    const Visitor& visitor = visitors_.at(&session);
    if (const auto* ping = std::get_if<wire::Ping>(&request)) {
        // Unreliably, because a repeated pong would count a loss as delay.
        const wire::Pong pong{ping->serial, visitor.room ? visitor.room->logic.TimeAt(now) : -1};
        session.Deliver(wire::EncodeReply(pong), wire::Delivery::Latest);
    } else if (const auto* lobby = std::get_if<wire::SetInLobby>(&request)) {
        // Asking for the lobby from within a room counts as leaving the lobby.
        SetInLobby(session, lobby->inLobby && !visitor.room);
    } else if (const auto* lookup = std::get_if<wire::FindFriends>(&request)) {
        FindFriends(session, *lookup);
    } else if (const auto* enter = std::get_if<wire::EnterRoom>(&request)) {
        if (const auto error = Enter(session, *enter, now)) session.Send(wire::EnterRefused{enter->mode, *error});
    } else if (std::holds_alternative<wire::LeaveRoom>(request)) {
        Leave(session, now);
        // Sent even to a session that was in no room, for which `Leave` does nothing.
        session.Send(wire::LeaveRoom{});
    } else if (visitor.room) {
        visitor.room->logic.Handle(visitor.actor, std::move(request), now);
    }
}

void Realm::SetInLobby(Session& session, bool inLobby) {
    if (!inLobby) lobby_.erase(&session);
    // Only a session that was not yet in the lobby gets past this, so a repeated request does not
    // send the full list again.
    if (!inLobby || !lobby_.insert(&session).second) return;
    wire::RoomList list{.complete = true};
    for (const auto& [name, room] : rooms_) {
        if (!room.logic.Options().isVisible) continue;
        list.rooms.push_back(room.logic.Listing());
        listed_.insert(name);
    }
    session.Send(Count());
    session.Send(std::move(list));
}

void Realm::FindFriends(Session& session, const wire::FindFriends& request) const {
    if (request.userIds.size() > wire::kMaxFriendsPerLookup) return session.Expel(wire::DisconnectCause::LimitExceeded);
    wire::FriendList answer;
    for (const std::string& userId : request.userIds) {
        // Each id asked for gets an entry, in the same order; one that is not connected keeps just
        // its id.
        wire::FriendInfo& info = answer.friends.emplace_back(wire::FriendInfo{userId});
        // Stops at the first session that is in a room. A user with one session in the lobby and
        // another in a room is thus reported in the room, whichever comes first.
        for (auto [entry, last] = byUserId_.equal_range(userId); entry != last && !info.isInRoom; ++entry) {
            const Room* room = visitors_.at(entry->second).room;
            info = {userId, true, room != nullptr, room ? room->logic.Name() : ""};
        }
    }
    session.Send(std::move(answer));
}

// Returns the reason for a refusal, or nothing on success. The refusals all come before any state
// changes, so a refused session keeps its place in the lobby.
std::optional<RoomError> Realm::Enter(Session& session, const wire::EnterRoom& request, double now) {
    Visitor& visitor = visitors_.at(&session);
    const std::string& userId = session.hello->userId;
    if (visitor.room) return RoomError::AlreadyInRoom;
    if (!wire::RoomLogic::IsValid(request)) return RoomError::InvalidRequest;
    // It reaches the log and every lobby.
    const std::string name = wire::ValidUtf8(request.name);

    Room* room = nullptr;
    if (request.mode == EnterMode::JoinRandom) {
        room = PickRandomRoom(request.options.properties, userId);
        if (!room) return RoomError::NoMatch;
    } else if (const auto found = rooms_.find(name); found != rooms_.end()) {
        room = &found->second;
        // Create insists on a new name; the other modes enter the existing room unless it refuses
        // the user.
        if (request.mode == EnterMode::Create) return RoomError::NameTaken;
        if (const auto refusal = room->logic.RefusalFor(userId)) return refusal;
    } else if (request.mode == EnterMode::Join) {
        return RoomError::NotFound;
    } else {
        // Visitors keep this pointer. It stays valid while other rooms come and go, because a
        // std::map does not move its elements.
        room = &rooms_.emplace(name, Room{{name, request.options, now}}).first->second;
        base::ServerLog::Info("'{}' opened the room '{}'", userId, name);
    }
    lobby_.erase(&session);
    ++playersInRooms_;
    visitor = {room, room->logic.Enter(session, userId, request, now)};
    return std::nullopt;
}

Realm::Room* Realm::PickRandomRoom(const wire::Table& filter, const std::string& userId) {
    std::vector<Room*> matches;
    for (auto& [name, room] : rooms_) {
        const wire::RoomOptions& options = room.logic.Options();
        // A property has to be among the room's lobby keys as well as equal, so a filter on an
        // unlisted one finds nothing. An empty filter matches every visible room that admits the
        // user.
        const auto matchesListed = [&](const wire::Entry& wanted) {
            return std::ranges::count(options.lobbyKeys, wanted.key) > 0 &&
                   options.properties.At(wanted.key) == wanted.value;
        };
        if (options.isVisible && !room.logic.RefusalFor(userId) && std::ranges::all_of(filter, matchesListed)) {
            matches.push_back(&room);
        }
    }
    return matches.empty() ? nullptr : matches[random_() % matches.size()];
}

void Realm::Leave(Session& session, double now) {
    // Clears the visitor's entry while taking the old one, so a second call finds no room and
    // returns.
    const auto [room, actor] = std::exchange(visitors_.at(&session), {});
    if (!room) return;
    --playersInRooms_;
    room->logic.Leave(actor);
    if (!room->logic.IsEmpty()) return;
    // The option is in milliseconds: 10000 gives 10 seconds, while 600000 would give 600 and is
    // cut to 300.
    const double lifetime = std::min(room->logic.Options().emptyRoomTtlMs / 1000.0, kMaxEmptyRoomSeconds);
    room->closesAt = now + lifetime;
    // Both counts include the one leaving and his room: with 3 visitors a seventh room is erased
    // as soon as it empties, whatever its lifetime.
    if (lifetime <= 0 || rooms_.size() > kRoomsPerVisitor * visitors_.size())
        rooms_.erase(rooms_.find(room->logic.Name()));
}

void Realm::Update(double now) {
    // Emptiness is tested too, since `closesAt` keeps its old value when somebody enters the room
    // again. Erasing first lets the counts and the list below reflect the closed rooms.
    std::erase_if(rooms_,
                  [now](const auto& entry) { return entry.second.logic.IsEmpty() && now >= entry.second.closesAt; });
    const auto announce = [this](wire::Reply news) {
        // Encoded once, then the same bytes go to everyone in the lobby.
        const wire::Bytes bytes = wire::EncodeReply(std::move(news));
        for (Session* session : lobby_) session->Deliver(bytes, wire::Delivery::Reliable);
    };
    // Stores the new counts and compares them with the previous ones in one step, so unchanged
    // counts are not sent.
    if (const wire::Counts counts = Count(); std::exchange(announcedCounts_, counts) != counts) announce(counts);
    if (auto changes = TakeListChanges(); !changes.empty()) announce(wire::RoomList{false, std::move(changes)});
}

// The first pass reports listed rooms that are gone or hidden and forgets them; the second reports
// visible rooms whose listing changed.
std::vector<wire::RoomInfo> Realm::TakeListChanges() {
    std::vector<wire::RoomInfo> changes;
    std::erase_if(listed_, [&](const std::string& name) {
        const auto found = rooms_.find(name);
        if (found != rooms_.end() && found->second.logic.Options().isVisible) return false;
        changes.push_back({.name = name, .removedFromList = true});
        return true;
    });
    for (auto& [name, room] : rooms_) {
        if (!room.logic.TakeListingChange() || !room.logic.Options().isVisible) continue;
        changes.push_back(room.logic.Listing());
        listed_.insert(name);
    }
    return changes;
}

// The last number is the visitors outside rooms: 5 visitors with 3 in rooms leave 2.
wire::Counts Realm::Count() const {
    return {static_cast<int>(rooms_.size()), playersInRooms_, static_cast<int>(visitors_.size()) - playersInRooms_};
}

}  // namespace server
