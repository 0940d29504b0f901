// What the service's replies do to the client's copy of the room, and which callbacks they raise.
#include "online/realtime/callback_targets.h"
#include "online/realtime/client.h"

namespace online {

using CallbackTargets::Notify;

// The overload is picked at compile time by message type. Those with an On handler are handled in
// any state and check it themselves; those with OnInRoom are dropped outside a room, for instance
// events still queued after Leave. Types with neither are ignored.
void Client::Dispatch(wire::Reply& reply) {
    std::visit(
        [this](auto& message) {
            if constexpr (requires { this->On(message); }) {
                On(message);
            } else if constexpr (requires { this->OnInRoom(message); }) {
                if (InRoom()) OnInRoom(message);
            }
        },
        reply);
}

void Client::On(wire::Welcome& welcome) {
    if (state_ != ClientState::Connecting) return;
    state_ = ClientState::ConnectedToMaster;
    region_ = connection_->Region();
    local_->userId = std::move(welcome.userId);
    Notify(&Callbacks::OnConnected);
    // OnConnected may already have disconnected again, and then the client is not ready for
    // requests.
    if (state_ != ClientState::Disconnected) Notify(&Callbacks::OnConnectedToMaster);
}

void Client::On(wire::RoomList& list) {
    // A join that is refused leaves the client in the lobby, so the list is kept up while one is under way.
    ClientState& lobbyState = state_ == ClientState::Joining ? stateBeforeJoining_ : state_;
    // The first complete list doubles as the confirmation of joining. Partial lists that come
    // before it are dropped, as there is nothing yet for them to update.
    const bool confirmsJoin = list.complete && lobbyState == ClientState::JoiningLobby;
    if (!confirmsJoin && lobbyState != ClientState::InLobby) return;
    if (confirmsJoin) {
        lobbyState = ClientState::InLobby;
        Notify(&Callbacks::OnJoinedLobby);
    }
    Notify(&Callbacks::OnRoomListUpdate, list.rooms);
}

void Client::On(wire::EnterRefused& refusal) {
    if (state_ != ClientState::Joining) return;
    // Restored before the callback, so that it can try another room straight away.
    state_ = stateBeforeJoining_;
    const auto callback = refusal.mode == wire::EnterMode::Create       ? &Callbacks::OnCreateRoomFailed
                          : refusal.mode == wire::EnterMode::JoinRandom ? &Callbacks::OnJoinRandomFailed
                                                                        : &Callbacks::OnJoinRoomFailed;
    Notify(callback, refusal.error, std::string(wire::MessageOf(refusal.error)));
}

void Client::On(wire::Entered& entered) {
    if (state_ != ClientState::Joining) return;
    room_.name_ = std::move(entered.name);
    room_.maxPlayers_ = entered.options.maxPlayers;
    room_.isOpen_ = entered.options.isOpen;
    room_.isVisible_ = entered.options.isVisible;
    room_.properties_ = std::move(entered.options.properties);
    room_.masterActor_ = entered.master;
    cleanUpOnLeave_ = entered.options.cleanUpOnLeave;
    for (wire::PlayerEntered& entry : entered.players) {
        // The local record is authoritative for its own name, which may have changed while
        // joining. AddPlayer overwrites the whole record from the entry, so the local values are
        // put into the entry first.
        if (entry.actor == entered.actor) {
            entry.userId = local_->userId;
            entry.nickName = local_->nickName;
        }
        // Reusing local_ keeps existing Player handles to the local player valid; only the
        // contents of the record change.
        AddPlayer(entry, entry.actor == entered.actor ? local_ : std::make_shared<PlayerRecord>());
    }
    // Set once the copy is complete, so callbacks see the whole room and may send to it.
    // OnCreatedRoom may leave again, hence the check before OnJoinedRoom.
    state_ = ClientState::InRoom;
    if (entered.created) Notify(&Callbacks::OnCreatedRoom);
    if (InRoom()) Notify(&Callbacks::OnJoinedRoom);
}

void Client::On(wire::LeaveRoom&) {
    // The state can be Joining already, since Enter is allowed while leaving. It is then kept, and
    // readiness is not reported because the next request is under way.
    if (state_ == ClientState::Leaving) state_ = ClientState::ConnectedToMaster;
    ReportLeftRoom();
    // Checked again after OnLeftRoom, whose callback may have joined the lobby, entered a room or
    // disconnected.
    if (state_ == ClientState::ConnectedToMaster || state_ == ClientState::JoiningLobby) {
        Notify(&Callbacks::OnConnectedToMaster);
    }
}

void Client::ReportLeftRoom() {
    // A room that was entered holds at least the local player, so an empty list means there is
    // nothing to leave. This makes repeated calls harmless.
    if (room_.players_.empty()) return;
    // Handles that game code still holds see that the others have left; the local player's record
    // lives on for the next room.
    for (const auto& [actor, record] : records_) record->hasLeft = record != local_;
    records_.clear();
    room_ = {};
    local_->properties = {};
    // Destruction waits for the end of the frame, so the callback still sees the objects.
    views.OnLeftRoom();
    Notify(&Callbacks::OnLeftRoom);
}

std::shared_ptr<PlayerRecord> Client::RecordOf(int actor) const {
    const auto found = records_.find(actor);
    return found == records_.end() ? nullptr : found->second;
}

Player Client::Sender(int actor) const {
    if (auto record = RecordOf(actor)) return Player(std::move(record));
    return Player(std::make_shared<PlayerRecord>(PlayerRecord{.actor = actor, .hasLeft = true}));
}

Player Client::AddPlayer(wire::PlayerEntered& entry, std::shared_ptr<PlayerRecord> record) {
    *record = {entry.actor, std::move(entry.nickName), std::move(entry.userId), std::move(entry.properties)};
    // The map and the room's list share one record, so a change to it shows in every handle.
    // Entries must be added to and removed from both together.
    records_[entry.actor] = record;
    return room_.players_.emplace_back(std::move(record));
}

void Client::OnInRoom(wire::PlayerEntered& entry) {
    // A player who is already known is not added twice.
    if (RecordOf(entry.actor)) return;
    const Player player = AddPlayer(entry, std::make_shared<PlayerRecord>());
    views.ResendStates();
    Notify(&Callbacks::OnPlayerEnteredRoom, player);
}

void Client::OnInRoom(wire::PlayerLeft& left) {
    const std::shared_ptr<PlayerRecord> record = RecordOf(left.actor);
    // The local player's own departure is handled by On(LeaveRoom), which clears the whole room.
    if (!record || record == local_) return;
    const Player player(record);
    record->hasLeft = true;
    records_.erase(left.actor);
    std::erase(room_.players_, player);
    // If actor 1 was master and leaves with 2 as successor, the callbacks are told first that 2 is
    // master, then that 1 has left. If the master stays the same, only the second is raised.
    if (std::exchange(room_.masterActor_, left.master) != left.master) {
        Notify(&Callbacks::OnMasterClientSwitched, Master());
    }
    Notify(&Callbacks::OnPlayerLeftRoom, player);
    // Comes last, so that OnPlayerLeftRoom can still use the player's objects.
    views.OnPlayerLeft(player);
}

void Client::OnInRoom(wire::PropertiesChanged& change) {
    if (change.target == wire::kRoomItself) {
        // Merged before the callback, which therefore reads the new values from the room. This is
        // also where the local player's own changes take effect.
        room_.properties_.Merge(change.changes);
        Notify(&Callbacks::OnRoomPropertiesUpdate, change.changes);
    } else if (const auto record = RecordOf(change.target)) {
        record->properties.Merge(change.changes);
        Notify(&Callbacks::OnPlayerPropertiesUpdate, Player(record), change.changes);
    }
}

void Client::OnInRoom(wire::SetRoomOption& change) {
    wire::Table changed;
    if (change.option == wire::RoomOption::Open) {
        // One assignment updates the room and the table, so a changed option is reported in the
        // same form as a changed property. An option other than Open or Visible is taken as the
        // player limit.
        changed[Room::kOpenKey] = room_.isOpen_ = change.value != 0;
    } else if (change.option == wire::RoomOption::Visible) {
        changed[Room::kVisibleKey] = room_.isVisible_ = change.value != 0;
    } else {
        changed[Room::kMaxPlayersKey] = room_.maxPlayers_ = change.value;
    }
    Notify(&Callbacks::OnRoomPropertiesUpdate, changed);
}

void Client::OnInRoom(wire::SetNickName& change) {
    const auto record = RecordOf(change.actor);
    if (!record) return;
    // SetNickName has already changed the local name; an answer to an earlier change would
    // overwrite a newer one.
    if (record != local_) record->nickName = std::move(change.nickName);
    Notify(&Callbacks::OnPlayerPropertiesUpdate, Player(record), wire::Table());
}

void Client::OnInRoom(wire::Raised& raised) {
    const MessageInfo info{Sender(raised.sender), raised.senderWasMaster, raised.time / 1000.0};
    std::visit(
        [&]<class Action>(Action& action) {
            if constexpr (std::is_same_v<Action, wire::CustomEvent>) {
                Notify(&Callbacks::OnEvent, Event{info, action.code, std::move(action.content)});
            } else {
                views.Receive(action, info);
            }
        },
        raised.action);
}

}  // namespace online
