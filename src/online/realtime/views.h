#pragma once

#include <map>

#include "online/realtime/network_view.h"
#include "wire/messages.h"
#include "wire/view_id.h"

namespace online {

/// The client's views by id, and everything that travels through them: objects, calls, ownership and state.
class Views {
public:
    Views();
    ~Views();

    engine::Ref<NetworkView> Find(int viewId) const;
    void SetId(NetworkView& view, int viewId);
    /// Gives ids to the scene's views that lack one. They are numbered oldest first, which is the order of the scene
    /// file and so the same on every client.
    void NumberSceneViews();
    bool AllocateRoomViewId(NetworkView& view);

    engine::Ref<engine::Object> Instantiate(wire::Instantiation instantiation, bool forRoom);
    void Destroy(engine::Object& object);
    /// Runs the call on the components beside the view.
    static void RunCall(NetworkView& view, std::string_view name, const wire::Array& arguments, MessageInfo info);

    void Receive(const wire::RemoteCall& call, const MessageInfo& info);
    void Receive(const wire::Instantiation& instantiation, const MessageInfo& info);
    void Receive(const wire::Destruction& destruction, const MessageInfo& info);
    void Receive(const wire::Takeover& takeover, const MessageInfo& info);
    void OnPlayerLeft(const Player& player);
    void OnLeftRoom();

    void SendStates();
    /// The next tick sends every state, changed or not.
    void ResendStates();
    /// Keeps the newest state of each view until `ApplyStates`.
    void HoldStates(const wire::States& states);
    void ApplyStates();

private:
    struct HeldState {
        int time = 0;
        wire::Bytes packed;
    };

    /// 0 when the range is used up.
    int Allocate(const wire::ViewIdRange& range);
    engine::Ref<engine::Object> Make(engine::Object& original, const wire::Instantiation& instantiation);
    void Remove(int viewId);
    std::vector<engine::Ref<NetworkView>> Live() const;

    std::map<int, engine::Ref<NetworkView>> byId_;
    /// The instantiated ids that the room knows, with the first id of their object. A copy that was destroyed only here
    /// is still among them.
    std::map<int, int> objectOfView_;
    /// For each range, by its offset: where the search for a free id goes on, so that a freed one rests for a while.
    std::map<int, int> nextInRange_;
    /// By view id and sender.
    std::map<std::pair<int, int>, HeldState> heldStates_;
};

}  // namespace online
