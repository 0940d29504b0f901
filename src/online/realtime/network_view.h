#pragma once

#include <string_view>

#include "engine/base/enums.h"
#include "engine/scene/component.h"
#include "online/realtime/types.h"

namespace online {

/// Whether any client may make itself the owner of a view.
NAMED_ENUM(OwnershipTransfer, Fixed, Takeover);

/// An object's identity on the network: it carries remote calls to the components beside it and streams the state of
/// those that are StateObservers. A view placed in a scene has the same id on every client and belongs to the master.
class NetworkView : public engine::Component {
public:
    static void Describe(engine::Type<NetworkView>& type);

    /// None when no live view has that id.
    static engine::Ref<NetworkView> Find(int viewId);

    /// The view keeps id 0 until `Network::AllocateRoomViewId` or `SetViewId` gives it one.
    bool allocated = false;
    /// On the root of a template that `Network::Instantiate` may copy. Anyone may ask every client to copy such a
    /// template, so managers that a scene places must not say so.
    bool instantiable = false;
    OwnershipTransfer ownership = OwnershipTransfer::Fixed;

    int ViewId() const;
    void SetViewId(int viewId);

    /// Its creator or whoever took it over; for the room's views otherwise the master. None outside a room.
    Player Owner() const;
    bool IsMine() const;
    /// A scene view or room object: it outlives any player.
    bool IsRoomView() const;
    /// Makes the local player the owner once the service confirms it, if `ownership` is Takeover.
    void RequestOwnership();

    /// What was passed to `Network::Instantiate`; empty for a scene view.
    const wire::Array& InstantiationData() const { return instantiationData_; }
    /// One element of it; none when there are fewer.
    const wire::Value& InstantiationData(std::size_t index) const;

    /// Calls the method registered under `name` on the components of this view's object, on the chosen clients.
    /// Outside a room, and on a view without an id, only the part that runs on the sender happens.
    template <class... Arguments>
    void Call(std::string_view name, Target target, const Arguments&... arguments) {
        Send(name, target, Pack(arguments...));
    }
    template <class... Arguments>
    void Call(std::string_view name, const Player& receiver, const Arguments&... arguments) {
        Send(name, receiver, Pack(arguments...));
    }

    /// The same with arguments that are only known at run time.
    void CallPacked(std::string_view name, Target target, wire::Array arguments) {
        Send(name, target, std::move(arguments));
    }

private:
    friend class Views;

    template <class... Arguments>
    static wire::Array Pack(const Arguments&... arguments) {
        wire::Array packed;
        (packed.emplace_back(arguments), ...);
        return packed;
    }
    void Send(std::string_view name, Target target, wire::Array arguments);
    void Send(std::string_view name, const Player& receiver, wire::Array arguments);
    void OnCreate() override;

    int viewId_ = 0;
    Player creator_;
    Player taker_;
    wire::Array instantiationData_;
    wire::Bytes lastSentState_;
    int unchangedTicks_ = 0;
};

}  // namespace online
