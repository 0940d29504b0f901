// How a room passes on and caches events, calls and the making, taking and destroying of objects.
#include <algorithm>
#include <set>

#include "wire/room/room_logic.h"
#include "wire/view_id.h"

namespace wire {
namespace {

using Item = RoomCache::Item;
using Type = RoomCache::Type;

constexpr std::size_t kMaxViewsPerObject = 32;

void SendToAllAndCache(Raise& request, Receivers receivers) {
    request.receivers = receivers;
    request.caching = Caching::Room;
    request.targets.clear();
}

}  // namespace

// Checks, sends and perhaps caches one action. The `Accept` overload for the action's type decides
// whether it is allowed, may overwrite the receivers and caching that were asked for, and fills in
// the item; if it returns false, nothing is sent or cached.
void RoomLogic::Apply(int actor, Raise& request) {
    Item item{.sender = actor, .senderWasMaster = actor == Master()};
    if (!std::visit([&](const auto& action) { return Accept(action, request, item); }, request.action)) return;

    // Moves the action out of the request, so nothing after this may read it.
    item.message = EncodeReply(Raised{actor, item.senderWasMaster, time_, std::move(request.action)});
    Route(actor, request, item.message);
    const bool forEverybody = request.targets.empty() && request.receivers != Receivers::MasterClient;
    if (!forEverybody || request.caching == Caching::DoNotCache) return;

    // Read now because `Add` takes the item away. 0 stands for no object.
    const int object = item.type == Type::Instantiation ? item.view : 0;
    const int offender = cache_.Add(std::move(item));
    if (offender == 0) return;
    // `Accept` has already registered the views of a new object, so they are withdrawn when its
    // own sender is expelled.
    if (offender == actor) std::erase_if(objectOfView_, [&](const auto& entry) { return entry.second == object; });
    seats_.at(offender).abusive = true;
    seats_.at(offender).member->Expel(DisconnectCause::LimitExceeded);
}

void RoomLogic::Route(int sender, const Raise& request, const Bytes& reply) const {
    // Explicit targets override `receivers`. Walking the seats rather than the targets means that
    // {3, 3, 9} with no seat 9 delivers once, to 3.
    if (!request.targets.empty()) {
        for (const auto& [actor, seat] : seats_) {
            if (std::ranges::count(request.targets, actor) > 0) seat.member->Deliver(reply, Delivery::Reliable);
        }
    } else if (request.receivers == Receivers::MasterClient) {
        seats_.at(Master()).member->Deliver(reply, Delivery::Reliable);
    } else {
        Broadcast(reply, request.receivers == Receivers::All ? 0 : sender);
    }
}

// Only ids of instantiated objects are recorded; any other positive id counts as existing.
bool RoomLogic::ViewExists(int view) const {
    return IsInstantiatedViewId(view) ? objectOfView_.contains(view) : view > 0;
}

bool RoomLogic::Accept(const CustomEvent&, Raise& request, Item& item) {
    item.lasting = request.caching == Caching::RoomGlobal;
    return true;
}

bool RoomLogic::Accept(const RemoteCall& call, Raise&, Item& item) {
    item.type = Type::Call;
    item.view = call.view;
    // What a master said about the room's own views stays true when he has gone.
    item.lasting = item.senderWasMaster && CreatorOf(call.view) == 0;
    return ViewExists(call.view);
}

bool RoomLogic::Accept(const Instantiation& instantiation, Raise& request, Item& item) {
    const std::vector<int>& views = instantiation.views;
    if (views.empty() || views.size() > kMaxViewsPerObject) return false;
    const bool forRoom = kRoomObjectIds.Holds(views.front());
    // Every id must come from the same range as the first, be allocated to the sender and be
    // unregistered. All are checked before any is registered, so a refusal changes nothing.
    const auto isFree = [&](int view) {
        return (forRoom ? kRoomObjectIds : kPlayerObjectIds).Holds(view) && AllocatorOf(view) == item.sender &&
               !objectOfView_.contains(view);
    };
    if ((forRoom && !item.senderWasMaster) || !std::ranges::all_of(views, isFree)) return false;

    // Each view maps to the object's first view, so `Forget` can drop all of an object's views by
    // that one number.
    for (const int view : views) objectOfView_[view] = views.front();
    item.type = Type::Instantiation;
    item.view = views.front();
    item.lasting = forRoom;
    SendToAllAndCache(request, Receivers::Others);
    return true;
}

bool RoomLogic::Accept(const Destruction& destruction, Raise& request, Item& item) {
    const int view = destruction.view;
    if (!ViewExists(view) || !(item.senderWasMaster || CreatorOf(view) == item.sender)) return false;

    SendToAllAndCache(request, Receivers::Others);
    item.type = Type::Destruction;
    item.view = view;
    item.lasting = true;
    // Has to run before the check below: if the object's instantiation was cached, its views are
    // unregistered here and `ViewExists` turns false. A view that was never instantiated still
    // counts as existing, so its destruction stays cached.
    Forget([view](const Item& cached) { return cached.view == view; });
    // Late joiners need not hear of an object that they will never make.
    if (!ViewExists(view)) request.caching = Caching::DoNotCache;
    return true;
}

bool RoomLogic::Accept(const Takeover& takeover, Raise& request, Item& item) {
    if (!ViewExists(takeover.view)) return false;
    item.type = Type::Takeover;
    item.view = takeover.view;
    // Only the latest takeover of a view stays cached, so a search for it finds one holder at
    // most.
    cache_.RemoveIf([&](const Item& cached) { return cached.type == Type::Takeover && cached.view == item.view; });
    SendToAllAndCache(request, Receivers::All);
    return true;
}

void RoomLogic::Apply(int actor, RemoveBufferedCalls& request) {
    // The master, the view's creator and the sender of its cached takeover may clear everybody's
    // calls on it; others clear only their own.
    const bool owns = actor == Master() || CreatorOf(request.view) == actor ||
                      std::ranges::any_of(cache_.Items(), [&](const Item& item) {
                          return item.type == Type::Takeover && item.view == request.view && item.sender == actor;
                      });
    cache_.RemoveIf([&](const Item& item) {
        return item.type == Type::Call && item.view == request.view && (owns || item.sender == actor);
    });
}

// Collects the objects whose instantiation matches, unregisters all their views, then removes the
// items that match or that name a view no longer existing. The order matters, since `ViewExists`
// reads the map just trimmed.
void RoomLogic::Forget(const std::function<bool(const Item&)>& test) {
    std::set<int> objects;
    for (const Item& item : cache_.Items()) {
        if (item.type == Type::Instantiation && test(item)) objects.insert(item.view);
    }
    std::erase_if(objectOfView_, [&](const auto& entry) { return objects.contains(entry.second); });
    // Items with view 0 concern no view. Without the exception they would all go, as
    // `ViewExists(0)` is false.
    cache_.RemoveIf([&](const Item& item) { return test(item) || (item.view != 0 && !ViewExists(item.view)); });
}

}  // namespace wire
