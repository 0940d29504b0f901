// The state streams of views.
#include "engine/base/log.h"
#include "online/realtime/client.h"
#include "online/realtime/state_stream.h"
#include "wire/view_states.h"

namespace online {
namespace {

/// A state that stops changing is repeated this often in case it was lost, and then only once a second.
constexpr int kRepeats = 2;
/// Keeps a batch inside one datagram, so that a loss costs few views their state.
constexpr std::size_t kBatchBytes = 1000;
constexpr std::size_t kMaxStateBytes = 4096;
constexpr std::size_t kMaxHeldStates = 8192;

}  // namespace

// Packs the states of the local player's views into batches; a view whose state has settled is
// mostly skipped.
void Views::SendStates() {
    Client& client = Client::Get();
    // Alone in the room, or outside one, there is nobody to send to.
    if (client.CurrentRoom().PlayerCount() < 2) return;
    wire::Bytes batch;
    const auto sendBatch = [&] {
        // The exchange leaves the batch empty, ready for the next views.
        if (!batch.empty()) client.SendToRoom(wire::States{.packed = std::exchange(batch, {})}, wire::Delivery::Latest);
    };

    MessageInfo info{client.LocalPlayer(), client.LocalPlayer().IsMasterClient(), client.RoomTime()};
    for (const engine::Ref<NetworkView>& view : Live()) {
        if (!view->IsActiveAndEnabled() || !view->IsMine()) {
            // Forgetting the last state makes the first one after the view is enabled or owned
            // again count as changed.
            view->lastSentState_.clear();
            continue;
        }
        info.viewId = view->viewId_;
        wire::Bytes state;
        engine::Guarded("writing a view's state", [&] {
            StateStream stream;
            for (const auto& observer : view->GetComponents<StateObserver>()) observer->OnSerializeView(stream, info);
            // Packed only after all observers have written, so an exception on the way leaves the
            // state empty, not half written.
            state = wire::PackState(stream.Values());
        });
        if (state.empty()) continue;

        int& unchanged = view->unchangedTicks_;
        unchanged = state == view->lastSentState_ ? unchanged + 1 : 0;
        // At 10 ticks a second a state goes out at counts 0, 1 and 2, then at 10, 20 and so on.
        if (unchanged > kRepeats && unchanged % std::max(client.serializationRate, 1) != 0) continue;
        // Checked before appending. A state larger than the limit still goes, in a batch of its
        // own.
        if (batch.size() + state.size() > kBatchBytes) sendBatch();
        wire::AppendViewState(batch, view->viewId_, state);
        view->lastSentState_ = std::move(state);
    }
    sendBatch();
}

void Views::ResendStates() {
    // Empty states are never sent, so an empty record matches none and the count restarts at 0.
    for (const engine::Ref<NetworkView>& view : Live()) view->lastSentState_.clear();
}

void Views::HoldStates(const wire::States& states) {
    for (wire::ViewState& state : wire::SplitViewStates(states.packed)) {
        // The sender is part of the key, so a state from someone else cannot replace the owner's.
        const std::pair key(state.view, states.sender);
        if (state.packed.size() > kMaxStateBytes) continue;
        // When the store is full, states for known views and already held keys still get in; only
        // new keys for unknown views are refused.
        if (heldStates_.size() >= kMaxHeldStates && !heldStates_.contains(key) && !Find(state.view)) continue;
        heldStates_[key] = {states.time, std::move(state.packed)};
    }
}

void Views::ApplyStates() {
    // The map is emptied first, so states held while the observers run wait for the next call.
    for (const auto& [key, held] : std::exchange(heldStates_, {})) {
        const auto [viewId, sender] = key;
        const engine::Ref<NetworkView> view = Find(viewId);
        const Player owner = view ? view->Owner() : Player();
        // Ownership is judged now, not on arrival: a state from a player who has lost the view
        // since is dropped.
        if (!owner || owner.ActorNumber() != sender) continue;
        std::optional<wire::Array> values = wire::UnpackState(held.packed);
        if (!values) continue;

        const MessageInfo info{owner, owner.IsMasterClient(), held.time / 1000.0, viewId};
        StateStream stream(std::move(*values));
        try {
            // The observers share one stream, so after a failed read the later ones would start at
            // the wrong value. The rest of this view is skipped, and the next view goes on.
            for (const auto& observer : view->GetComponents<StateObserver>()) observer->OnSerializeView(stream, info);
        } catch (const wire::TypeError& error) {
            engine::Log::Warning("A state of '{}' was dropped. {}", view->Self().Name(), error.what());
        } catch (...) {
            engine::ReportException("reading a view's state");
        }
    }
}

}  // namespace online
