/*
 * Gives an object its network id and routes named calls to the chosen clients. A call packed by
 * the header's templates ends in one of the two Send overloads, which pass it to the room as a
 * RemoteCall, run it on this client through RunHere, or do both. The client's views hand out the
 * ids and find a view by its id.
 */
#include "online/realtime/network_view.h"

#include "engine/assets/type.h"
#include "online/realtime/client.h"

namespace online {
namespace {

// Runs the call as if it had arrived from the local player, stamped with the current room time.
void RunHere(NetworkView& view, std::string_view name, const wire::Array& arguments) {
    const Client& client = Client::Get();
    // Outside a room there is nobody to defer to.
    const bool isMaster = !client.Master() || client.LocalPlayer().IsMasterClient();
    Views::RunCall(view, name, arguments, {client.LocalPlayer(), isMaster, client.RoomTime()});
}

}  // namespace

void NetworkView::Describe(engine::Type<NetworkView>& type) {
    type.Field("allocated", &NetworkView::allocated)
        .Field("instantiable", &NetworkView::instantiable)
        .Field("ownership", &NetworkView::ownership)
        .Field("viewId", &NetworkView::viewId_, engine::Transient);
}

REGISTER_COMPONENT(NetworkView);

engine::Ref<NetworkView> NetworkView::Find(int viewId) {
    return Client::Get().views.Find(viewId);
}

void NetworkView::OnCreate() {
    ViewId();
}

int NetworkView::ViewId() const {
    // Another component's create hook may ask before this one's has run.
    if (viewId_ == 0 && !allocated && !Self().IsTemplate()) Client::Get().views.NumberSceneViews();
    return viewId_;
}

void NetworkView::SetViewId(int viewId) {
    Client::Get().views.SetId(*this, viewId);
}

// A taker outranks the creator: made by actor 2 and taken over by actor 3, the view is actor 3's.
// With neither, ownership follows whoever is master now.
Player NetworkView::Owner() const {
    if (taker_) return taker_;
    return creator_ ? creator_ : Client::Get().Master();
}

bool NetworkView::IsMine() const {
    return Owner().IsLocal();
}

// Looks at the creator alone, so a room view stays one after a takeover.
bool NetworkView::IsRoomView() const {
    return !creator_;
}

void NetworkView::RequestOwnership() {
    // Only sends the wish; taker_ does not change here.
    if (ownership == OwnershipTransfer::Takeover) Client::Get().SendToRoom(wire::Raise{wire::Takeover{ViewId()}});
}

const wire::Value& NetworkView::InstantiationData(std::size_t index) const {
    // Static, so that the reference returned for an index past the end stays valid.
    static const wire::Value none;
    return index < instantiationData_.size() ? instantiationData_[index] : none;
}

void NetworkView::Send(std::string_view name, Target target, wire::Array arguments) {
    Client& client = Client::Get();
    // Without a master, as outside a room, the call goes to the local player and so runs here.
    if (target == Target::MasterClient)
        return Send(name, client.Master() ? client.Master() : client.LocalPlayer(), std::move(arguments));

    const bool buffered = target == Target::AllBuffered || target == Target::OthersBuffered;
    const bool viaServer = target == Target::AllViaServer;
    // Sent before it runs here, so that whatever it causes reaches the others after it.
    const bool sent =
        ViewId() != 0 && client.SendToRoom(wire::Raise{wire::RemoteCall{viewId_, std::string(name), arguments},
                                                       viaServer ? Receivers::All : Receivers::Others,
                                                       buffered ? Caching::Room : Caching::DoNotCache});
    // With AllViaServer the server returns the call to the sender too, so it runs here directly
    // only if sending failed; otherwise it would run twice. The message took a copy of the
    // arguments because they are needed again here.
    if (target == Target::All || target == Target::AllBuffered || (viaServer && !sent)) RunHere(*this, name, arguments);
}

void NetworkView::Send(std::string_view name, const Player& receiver, wire::Array arguments) {
    // A local call needs neither a room nor an id. A none receiver is not local and falls through
    // both branches, so the call is dropped.
    if (receiver.IsLocal()) {
        RunHere(*this, name, arguments);
    } else if (receiver && !receiver.HasLeft() && ViewId() != 0) {
        Client::Get().SendToRoom(
            wire::Raise{.action = wire::RemoteCall{viewId_, std::string(name), std::move(arguments)},
                        .targets = {receiver.ActorNumber()}});
    }
}

}  // namespace online
