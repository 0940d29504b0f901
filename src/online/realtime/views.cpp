// View ids, and the making and destroying of networked objects.
#include "online/realtime/views.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "online/realtime/client.h"

namespace online {
namespace {

using engine::Object;
using engine::Ref;

/// Lower ids are left for code that sets one by hand.
constexpr int kFirstNumberedSceneView = 100;

// Inactive views count too. Ids are matched to views by their place in this list, so the template
// and its copies must yield the same number in the same order.
engine::List<Ref<NetworkView>> ViewsIn(const Object& object) {
    return object.GetComponentsInChildren<NetworkView>(engine::Inactive::Include);
}

// Null when the template is unknown, its root has no view, or that view is not instantiable.
// Sending and receiving both go through this check.
Ref<Object> FindNetworkTemplate(const std::string& name) {
    const Ref<Object> original = engine::FindTemplate(name);
    const Ref<NetworkView> view = original ? original->GetComponent<NetworkView>() : nullptr;
    return view && view->instantiable ? original : nullptr;
}

}  // namespace

Views::Views() {
    // Views on inactive objects run no hook, yet calls must reach them.
    engine::SceneLoaded().Add(this, [this](const std::string&) { NumberSceneViews(); });
}

// The handler holds a pointer to this object, so it must not outlive it.
Views::~Views() {
    engine::SceneLoaded().RemoveAll(this);
}

// An entry can outlast its view. Its reference is then null, which callers see as not found.
Ref<NetworkView> Views::Find(int viewId) const {
    const auto found = byId_.find(viewId);
    return found == byId_.end() ? nullptr : found->second;
}

// Returns a separate list, so that callers can remove or renumber views while they walk it.
std::vector<Ref<NetworkView>> Views::Live() const {
    std::vector<Ref<NetworkView>> views;
    for (const auto& [id, view] : byId_) {
        if (view) views.push_back(view);
    }
    return views;
}

void Views::SetId(NetworkView& view, int viewId) {
    // The old entry goes only if it is this view's own; another view may have been registered
    // under that id since.
    if (Find(view.viewId_) == &view) byId_.erase(view.viewId_);
    view.viewId_ = viewId;
    // Id 0 means unregistered. An id already in the map passes to this view.
    if (viewId != 0) byId_[viewId] = view;
}

void Views::NumberSceneViews() {
    // Entries of destroyed views go first, so that their numbers are free again for the views of a
    // newly loaded scene.
    std::erase_if(byId_, [](const auto& entry) { return !entry.second; });
    int next = kFirstNumberedSceneView;
    for (const Ref<NetworkView>& view : engine::FindAll<NetworkView>(engine::Inactive::Include)) {
        // Views with an id keep it, and those marked as allocated wait for one from elsewhere.
        if (view->viewId_ != 0 || view->allocated) continue;
        while (byId_.contains(next)) ++next;
        // With 100 and 102 taken, the next two views get 101 and 103. Once the scene ids run out,
        // the remaining views stay at 0.
        if (wire::IsSceneViewId(next)) SetId(*view, next);
    }
}

// Tries each place in the range once, starting after the last one tried. With a count of 3 and
// next at 2, the order is 2, 0, 1.
int Views::Allocate(const wire::ViewIdRange& range) {
    int& next = nextInRange_[range.offset];
    for (int tried = 0; tried < range.count; ++tried) {
        const int id = range.First(Client::Get().LocalPlayer().ActorNumber()) + next;
        next = (next + 1) % range.count;
        // Looking among the live views is not enough: an object destroyed only on this client
        // still has its ids in use in the room.
        if (!objectOfView_.contains(id) && !Find(id)) return id;
    }
    return 0;
}

// Fails outside a room, for anyone but the master, and when the range is used up; the view then
// keeps the id it had.
bool Views::AllocateRoomViewId(NetworkView& view) {
    const Client& client = Client::Get();
    const int id = client.InRoom() && client.LocalPlayer().IsMasterClient() ? Allocate(wire::kAllocatedIds) : 0;
    if (id != 0) SetId(view, id);
    return id != 0;
}

// Checks, picks the ids, sends, then builds the local copy. A null result means that no copy was
// made here.
Ref<Object> Views::Instantiate(wire::Instantiation instantiation, bool forRoom) {
    Client& client = Client::Get();
    const auto refuse = [&](std::string_view reason) {
        engine::Log::Error("'{}' cannot be instantiated on the network: {}.", instantiation.templateName, reason);
        return nullptr;
    };
    const Ref<Object> original = FindNetworkTemplate(instantiation.templateName);
    if (!original) return refuse("there is no such template with an instantiable NetworkView on its root");
    if (!client.InRoom()) return refuse("the client is not in a room");
    if (forRoom && !client.LocalPlayer().IsMasterClient()) return refuse("only the master makes room objects");

    // The template's root has a view, so there is at least one id, and Make can rely on the first.
    instantiation.views.resize(ViewsIn(*original).size());
    for (int& id : instantiation.views) {
        id = Allocate(forRoom ? wire::kRoomObjectIds : wire::kPlayerObjectIds);
        // Ids picked so far are not registered until Make, so there is nothing to take back.
        if (id == 0) return refuse("no view id is free");
    }
    // Sent first, so that the calls that the copy's hooks make find the object on the other clients.
    if (!client.SendToRoom(wire::Raise{instantiation})) return nullptr;
    return Make(*original, instantiation);
}

void Views::Receive(const wire::Instantiation& instantiation, const MessageInfo& info) {
    const Ref<Object> original = FindNetworkTemplate(instantiation.templateName);
    // Ids are handed out by position, so a template with a different number of views here cannot
    // be matched to them.
    if (original && ViewsIn(*original).size() == instantiation.views.size()) {
        Make(*original, instantiation);
    } else {
        engine::Log::Warning("Player {} made '{}', which is no network template here.", info.sender.ActorNumber(),
                             instantiation.templateName);
    }
}

Ref<Object> Views::Make(Object& original, const wire::Instantiation& instantiation) {
    const auto prepare = [&](Object& copy) {
        // The creator is read from the first id. It is none when no such player is in the room,
        // and the master then counts as the owner.
        const Player creator = Client::Get().CurrentRoom().GetPlayer(wire::CreatorOf(instantiation.views.front()));
        auto id = instantiation.views.begin();
        for (const Ref<NetworkView>& view : ViewsIn(copy)) {
            view->creator_ = creator;
            view->instantiationData_ = instantiation.data;
            // Each id points to the first one of its object: for ids 7, 8 and 9 all three entries
            // say 7, and removing 7 clears them all.
            objectOfView_[*id] = instantiation.views.front();
            SetId(*view, *id++);
        }
    };
    return engine::Instantiate(
        original,
        {.position = instantiation.position, .rotation = glm::normalize(instantiation.rotation), .prepare = prepare});
}

void Views::Destroy(Object& object) {
    Client& client = Client::Get();
    const Ref<NetworkView> view = object.GetComponent<NetworkView>();
    // Without a view registered under its id, or outside a room, the object is a local matter and
    // nothing is sent.
    if (!view || !client.InRoom() || Find(view->ViewId()) != view) {
        engine::Destroy(object);
    } else if (view->creator_.IsLocal() || client.LocalPlayer().IsMasterClient()) {
        client.SendToRoom(wire::Raise{wire::Destruction{view->viewId_}});
        Remove(view->viewId_);
    } else {
        engine::Log::Warning("'{}' was not destroyed: only its creator or the master may do that.", object.Name());
    }
}

void Views::Receive(const wire::Destruction& destruction, const MessageInfo&) {
    Remove(destruction.view);
}

// Also works when the object is already gone here: there is nothing to destroy, but its ids are
// still released.
void Views::Remove(int viewId) {
    if (const Ref<NetworkView> view = Find(viewId)) engine::Destroy(view->Self());
    byId_.erase(viewId);
    std::erase_if(objectOfView_, [&](const auto& entry) {
        if (entry.second == viewId) byId_.erase(entry.first);
        return entry.second == viewId;
    });
}

void Views::Receive(const wire::Takeover& takeover, const MessageInfo& info) {
    const Ref<NetworkView> view = Find(takeover.view);
    // Views with any other ownership setting ignore the request. A taker comes before the creator
    // when RunCall works out the owner.
    if (view && view->ownership == OwnershipTransfer::Takeover) view->taker_ = info.sender;
}

void Views::OnPlayerLeft(const Player& player) {
    for (const Ref<NetworkView>& view : Live()) {
        // Ownership falls back to the creator, or to the master if there is none.
        if (view->taker_ == player) view->taker_ = {};
        if (view->creator_ != player) continue;
        if (Client::Get().CleansUpOnLeave()) {
            Remove(view->viewId_);
        } else {
            // The object stays in the room without a creator, which puts it in the master's hands.
            view->creator_ = {};
        }
    }
}

void Views::OnLeftRoom() {
    for (const Ref<NetworkView>& view : Live()) {
        // Instantiated objects end with the room, scene views keep their ids for the next one, and
        // the remaining views go back to 0.
        if (wire::IsInstantiatedViewId(view->viewId_)) {
            Remove(view->viewId_);
            continue;
        }
        view->taker_ = {};
        if (!wire::IsSceneViewId(view->viewId_)) SetId(*view, 0);
    }
    // Cleared after the loop, because Remove needs these entries to find all the ids of an object.
    objectOfView_.clear();
    nextInRange_.clear();
    // View ids and actor numbers can recur in the next room, where a leftover state could match
    // the wrong view.
    heldStates_.clear();
}

}  // namespace online
