#pragma once

#include <map>
#include <optional>
#include <span>
#include <utility>

#include "wire/delivery.h"
#include "wire/messages.h"
#include "wire/room/room_cache.h"

namespace wire {

/// A player's connection as a room sees it. Neither call may re-enter the room.
class RoomMember {
public:
    virtual ~RoomMember() = default;
    virtual void Deliver(std::span<const std::uint8_t> reply, Delivery delivery) = 0;
    /// The host is to end this connection, and then call `Leave`.
    virtual void Expel(DisconnectCause cause) = 0;
};

/// The rules of one room: players, master, properties, and who may pass on what. The server runs one for each room and
/// offline mode runs one in the game. A request that its sender has no right to is ignored, because honest clients make
/// those too while a change is on its way. `now` is in seconds, on any clock.
class RoomLogic {
public:
    static constexpr int kMaxPlayers = 255;

    /// Whether the request's name, options and player are within the limits.
    static bool IsValid(const EnterRoom& request);

    RoomLogic(std::string name, RoomOptions options, double now);

    std::optional<RoomError> RefusalFor(const std::string& userId) const;
    /// Returns the actor number. The member must stay alive until `Leave`.
    int Enter(RoomMember& member, const std::string& userId, const EnterRoom& request, double now);
    void Leave(int actor);
    /// Requests that are not about a room are ignored.
    void Handle(int actor, Request request, double now);

    const std::string& Name() const { return name_; }
    const RoomOptions& Options() const { return options_; }
    bool IsEmpty() const { return seats_.empty(); }
    int TimeAt(double now) const;
    RoomInfo Listing() const;
    /// Whether `Listing` may have changed since the last call.
    bool TakeListingChange() { return std::exchange(listingChanged_, false); }

private:
    struct Seat {
        RoomMember* member = nullptr;
        std::string userId, nickName;
        Table properties;
        /// Of `properties`, encoded.
        std::size_t propertyBytes = 0;
        bool abusive = false;
    };

    int Master() const { return seats_.empty() ? 0 : seats_.begin()->first; }
    PlayerEntered Describe(int actor) const;
    void Broadcast(const Bytes& reply, int except = 0, Delivery delivery = Delivery::Reliable) const;

    void Apply(int actor, SetProperties& request);
    void Apply(int actor, AddToProperty& request);
    void Apply(int actor, SetRoomOption& request);
    void Apply(int actor, SetNickName& request);
    void Apply(int actor, CloseConnection& request);
    void Apply(int actor, RemoveBufferedCalls& request);
    void Apply(int actor, Raise& request);
    void Apply(int actor, States& request);
    /// Null when the actor may not write them. Resolves `target` to the room or an actor number.
    Table* WritableProperties(int actor, int& target);
    /// The encoded size of the target's properties, kept up to date with each write so that none re-encodes them all.
    std::size_t& PropertyBytes(int target) {
        return target == kRoomItself ? roomPropertyBytes_ : seats_.at(target).propertyBytes;
    }

    /// Each checks the sender's right, does the room's bookkeeping, and fixes the receivers and the cache item.
    bool Accept(const CustomEvent& event, Raise& request, RoomCache::Item& item);
    bool Accept(const RemoteCall& call, Raise& request, RoomCache::Item& item);
    bool Accept(const Instantiation& instantiation, Raise& request, RoomCache::Item& item);
    bool Accept(const Destruction& destruction, Raise& request, RoomCache::Item& item);
    bool Accept(const Takeover& takeover, Raise& request, RoomCache::Item& item);
    void Route(int sender, const Raise& request, const Bytes& reply) const;
    bool ViewExists(int view) const;
    /// Removes the items that match, the objects that they made, and whatever is cached for those objects.
    void Forget(const std::function<bool(const RoomCache::Item&)>& test);

    std::string name_;
    RoomOptions options_;
    std::size_t roomPropertyBytes_;
    double createdAt_;
    int time_ = 0;
    int nextActor_ = 1;
    bool listingChanged_ = true;
    /// By actor number, so the first is the longest in the room: the master.
    std::map<int, Seat> seats_;
    /// Every instantiated view, with the first view of its object.
    std::map<int, int> objectOfView_;
    RoomCache cache_;
};

}  // namespace wire
