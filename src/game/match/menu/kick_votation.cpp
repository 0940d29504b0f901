/*
 * Carries a kick vote from request to result over remote calls that go to all clients. A request
 * opens the vote on each client, every vote is then counted on each of them, and only the master
 * compares the counts with the majority, kicks the target and announces the end. The receiving
 * calls repeat the checks of the sending ones, because the state may change while a message is
 * under way.
 */
#include "game/match/menu/kick_votation.h"

#include "engine/input/input.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/ground/network/realtime_network.h"
#include "game/match/menu/kick_votation_ui.h"

namespace {

// With three players the target leaves two voters; half of that is 1, so both have to agree.
constexpr int FewestPlayers = 3;

}  // namespace

REGISTER_COMPONENT(kx_KickVotation);

void kx_KickVotation::Describe(engine::Type<kx_KickVotation>& type) {
    type.Field("YesKey", &kx_KickVotation::YesKey)
        .Field("NoKey", &kx_KickVotation::NoKey)
        .Field("UI", &kx_KickVotation::UI, engine::Required)
        .Field("IsOpen", &kx_KickVotation::IsOpen, engine::Transient)
        .Field("YesCount", &kx_KickVotation::YesCount, engine::Transient)
        .Field("NoCount", &kx_KickVotation::NoCount, engine::Transient);
    type.Action("SendVote", &kx_KickVotation::SendVote)
        .Call("RpcRequestKick", &kx_KickVotation::RpcRequestKick, online::From::Anyone)
        .Call("RPCReceiveVote", &kx_KickVotation::RPCReceiveVote, online::From::Anyone)
        .Call("EndVotation", &kx_KickVotation::EndVotation, online::From::Master);
}

Ref<kx_KickVotation> kx_KickVotation::Instance() {
    return engine::Singleton<kx_KickVotation>();
}

void kx_KickVotation::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_RealtimeCallbacks::PlayerLeftRoom.Add(this, &kx_KickVotation::OnPlayerLeft);
}

void kx_KickVotation::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_RealtimeCallbacks::PlayerLeftRoom.RemoveAll(this);
}

void kx_KickVotation::RequestKick(online::Player player) {
    if (IsOpen) return;
    if (online::Network::CurrentRoom().PlayerCount() < FewestPlayers) {
        Log::Warning("there are not enough players.");
    } else if (player.IsLocal()) {
        Log::Warning("You can not send a vote for yourself.");
    } else {
        View().Call("RpcRequestKick", online::Target::All, player);
    }
}

void kx_KickVotation::RpcRequestKick(online::Player player, const online::MessageInfo& info) {
    // Of two requests sent at nearly the same time, the later to arrive finds the vote open and is
    // dropped. The target may also have left since the request was sent.
    if (IsOpen || !player || player.HasLeft() || online::Network::CurrentRoom().PlayerCount() < FewestPlayers) return;
    targetPlayer_ = player;
    // The target has no vote. The number is fixed here for the whole vote.
    allVoters_ = online::Network::CurrentRoom().PlayerCount() - 1;
    YesCount = NoCount = 0;
    voters_.clear();
    IsOpen = true;
    UI->OpenVotatation(player, info.sender);
}

void kx_KickVotation::OnUpdate() {
    if (!IsOpen) return;
    if (engine::Input::GetKeyDown(YesKey)) SendVote(true);
    if (engine::Input::GetKeyDown(NoKey)) SendVote(false);
}

bool kx_KickVotation::MayVote(online::Player player) const {
    return IsOpen && player != targetPlayer_ && !voters_.Contains(player.ActorNumber());
}

void kx_KickVotation::SendVote(bool yes) {
    if (!MayVote(online::Network::LocalPlayer())) return;
    // Before the call, which may end the vote at once and show its result.
    UI->OnSendLocalVote(yes);
    View().Call("RPCReceiveVote", online::Target::All, yes);
}

void kx_KickVotation::RPCReceiveVote(bool yes, const online::MessageInfo& info) {
    // The voter is taken from the message's sender, not from an argument, so a second vote from
    // the same player is ignored on every client.
    if (!MayVote(info.sender)) return;
    voters_.Add(info.sender.ActorNumber());
    ++(yes ? YesCount : NoCount);
    UI->OnReceiveVote(YesCount, NoCount);
    if (!online::Network::IsMasterClient()) return;

    // A side needs more than half: 5 voters give 2, so 3 votes decide; 4 voters also give 2, so
    // again 3 are needed.
    const int half = allVoters_ / 2;
    // Must come before the EndVotation call, which clears targetPlayer_ and may run here at once.
    if (YesCount > half) kx_RealtimeNetwork::Ensure()->KickPlayer(targetPlayer_);
    if (YesCount > half || NoCount > half) View().Call("EndVotation", online::Target::All, YesCount > half);
}

void kx_KickVotation::EndVotation(bool kicked) {
    // The end can be reported twice, by the master's call and by the target leaving the room. The
    // first report closes the vote and the second does nothing, so the result is shown once.
    if (!std::exchange(IsOpen, false)) return;
    targetPlayer_ = {};
    UI->OnFinish(kicked);
}

void kx_KickVotation::OnPlayerLeft(online::Player player) {
    // Covers a target who leaves before the count is decided; the panel then shows the kicked
    // result.
    if (player == targetPlayer_) EndVotation(true);
}
