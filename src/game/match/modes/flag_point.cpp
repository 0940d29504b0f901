/*
 * Moves a flag between its home, a carrier and the ground through calls that every client applies
 * to its own copy. A player's client asks for a pickup or capture, the master for a drop or
 * return, and MaySend checks the sender of each state change. The calls are buffered, so that late
 * joiners replay them until a return home clears them. Every frame a carried flag follows its
 * carrier, whose own client tests for a capture.
 */
#include "game/match/modes/flag_point.h"

#include "engine/physics/collider.h"
#include "engine/ui/gui.h"
#include "game/ground/localization/game_texts.h"
#include "game/ground/network/extensions.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/manager/game_manager.h"
#include "game/match/markers/objective_marker.h"
#include "game/match/modes/capture_of_flag.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/object/player_settings.h"

using online::Network;
using online::Target;

namespace {

constexpr float CaptureDistance = 3.0f;
// Compared with a squared length, so it allows a distance of 0.00001. That is enough because
// PutDown restores the stored home position itself.
constexpr float SquaredHomeTolerance = 1e-10f;
constexpr float IconMargin = 13.0f;

}  // namespace

void kx_FlagPoint::Describe(engine::Type<kx_FlagPoint>& type) {
    type.Field("Team", &kx_FlagPoint::Team)
        .Field("State", &kx_FlagPoint::State, engine::Transient)
        .Field("FlagIcon", &kx_FlagPoint::FlagIcon)
        .Field("IconTarget", &kx_FlagPoint::IconTarget)
        .Field("IconSize", &kx_FlagPoint::IconSize)
        .Field("ReturnTime", &kx_FlagPoint::ReturnTime)
        .Call("OnChangeFlagState", &kx_FlagPoint::OnChangeFlagState, online::From::Anyone)
        .Call("OnDropFlag", &kx_FlagPoint::OnDropFlag, online::From::Master);
}

void kx_FlagPoint::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Home is wherever the flag stands at creation, so this must be read before anything moves it.
    homePosition_ = Self().Position();
    IconColor = kx_Extensions::GetTeamColor(Team);
    createdAt_ = Network::Time();
}

bool kx_FlagPoint::IsHome() const {
    // A carried flag is never at home, even when its carrier stands on the very spot.
    return !carrierActor_ && engine::SquaredLength(Self().Position() - homePosition_) < SquaredHomeTolerance;
}

bool kx_FlagPoint::CanBePickedUpBy(const kx_PlayerSettings& logic) const {
    // For a flag of Team1 at home, a Team2 player passes and a Team1 player does not. Once it lies
    // elsewhere both pass, and OnPickup turns the defender's touch into a return.
    return IsHome() ? logic.PlayerTeam != Team : !carryingPlayer_;
}

void kx_FlagPoint::OnTriggerEnter(engine::Collider& other) {
    // Every client sees the touch, but only the toucher's own goes on, so one touch sends one
    // call.
    if (!kx_Extensions::isLocalPlayerCollider(other)) return;
    const auto player = other.GetComponent<kx_PlayerSettings>();
    if (player && CanBePickedUpBy(*player)) View().Call("OnChangeFlagState", Target::AllBuffered, FlagState::PickUp);
}

void kx_FlagPoint::ReturnFlag() {
    if (Network::IsMasterClient()) View().Call("OnChangeFlagState", Target::AllBuffered, FlagState::InHome);
}

void kx_FlagPoint::DropFlag() {
    // The position is sent along, so that the flag lies in the same place for everybody.
    if (Network::IsMasterClient()) View().Call("OnDropFlag", Target::AllBuffered, Self().Position());
}

// Pickups are open to all senders because OnPickup tests them again. With a flag created at time
// 100, a capture sent at 95 is a replay and passes, while one sent at 105 must come from the
// current carrier.
bool kx_FlagPoint::MaySend(FlagState newState, const online::MessageInfo& info) const {
    if (newState == FlagState::PickUp) return true;
    if (newState != FlagState::Captured) return info.senderWasMaster;
    // A late joiner may have missed the pickup, if the body that made it is gone.
    return (carrierActor_ && info.sender == carrierActor_) || info.sentTime < createdAt_;
}

void kx_FlagPoint::OnChangeFlagState(FlagState newState, const online::MessageInfo& info) {
    if (!MaySend(newState, info)) return;
    State = newState;
    switch (newState) {
        case FlagState::InHome:
            return OnReturn();
        case FlagState::PickUp:
            return OnPickup(info.sender);
        case FlagState::Captured:
            return OnCapture(info.sender);
        case FlagState::Dropped:
            return;
    }
}

void kx_FlagPoint::OnDropFlag(Vector3 position) {
    State = FlagState::Dropped;
    PutDown(position, ReturnTime);
}

void kx_FlagPoint::OnPickup(const online::Player& actor) {
    const Ref<Object> body = kx_GameManager::Instance()->FindActor(actor);
    const auto player = body ? body->GetComponent<kx_PlayerSettings>() : nullptr;
    // Tested again on arrival: if two players touch the flag at once, the first call sets the
    // carrier and the second is turned down here.
    if (!player || !CanBePickedUpBy(*player)) return;
    // A defender gets this far only when the flag is away from home. All clients reach this line,
    // and ReturnFlag lets only the master send.
    if (player->PlayerTeam == Team) return ReturnFlag();

    SetCarrier(player, actor);
    // Without this the countdown of an earlier drop would send the flag home out of the carrier's
    // hands.
    returnTimer_ = TimerOff;
    // From here on only the client of the player who took the flag continues, so the message is
    // sent once.
    if (!actor.IsLocal()) return Log::Info("No Mine");
    kx_KillFeed::Instance()->SendTeamHighlightMessage(
        actor.NickName(), engine::Format(kx_GameTexts::ObtainedFlag, kx_Extensions::GetTeamName(Team)),
        player->PlayerTeam);
}

void kx_FlagPoint::OnCapture(const online::Player& actor) {
    // This also clears the carrier, so a repeat of the same live capture no longer passes MaySend.
    PutDown(homePosition_, TimerOff);
    if (!actor.IsLocal()) return;
    kx_KillFeed::Instance()->SendTeamHighlightMessage(actor.NickName(), kx_GameTexts::CaptureTheFlag,
                                                      kx_Extensions::GetPlayerTeam(actor));
    OnLocalCaptureOne();
}

void kx_FlagPoint::OnLocalCaptureOne() {
    // His own score first: the team's may end the match, whose results then include this capture.
    kx_Extensions::PostScore(Network::LocalPlayer(), kx_CaptureOfFlag::Instance()->ScorePerCapture);
    kx_GameManager::Instance()->SetPointFromLocalPlayer(1, GameMode::CTF);
}

void kx_FlagPoint::OnReturn() {
    PutDown(homePosition_, TimerOff);
    // A newly created flag already stands at home, so a late joiner has nothing to replay after a
    // return.
    if (Network::IsMasterClient()) Network::RemoveBufferedCalls(View());
}

void kx_FlagPoint::SetCarrier(Ref<kx_PlayerSettings> carrier, const online::Player& actor) {
    carryingPlayer_ = carrier;
    carrierActor_ = actor;
    // Off while carried, so that a flag which falls beside a player counts as touched by him.
    GetComponent<engine::Collider>()->SetEnabled(!carrier);
}

void kx_FlagPoint::PutDown(const Vector3& position, float returnSeconds) {
    // Moved first, because SetCarrier turns the collider back on and it should touch players at
    // the new place, not the old one.
    Self().SetPosition(position);
    SetCarrier({}, {});
    returnTimer_ = returnSeconds;
}

void kx_FlagPoint::OnLateUpdate() {
    if (!isRoomReady()) return;
    // Covers a carrier whose body is gone as well as a dead one. On other clients DropFlag does
    // nothing, and they wait for the master's call.
    if (carrierActor_ &&
        (!carryingPlayer_ || carryingPlayer_->GetComponent<kx_PlayerHealthManager>()->health <= 0.0f)) {
        DropFlag();
    } else if (carryingPlayer_) {
        FollowCarrier();
        CheckCapture();
    }
    // Other clients hold the timer without counting, so one that becomes master during a drop
    // counts from the full ReturnTime.
    if (Network::IsMasterClient()) RunReturnTimer();
}

void kx_FlagPoint::FollowCarrier() {
    Self().SetPosition(carryingPlayer_->FlagPosition->Position());
}

void kx_FlagPoint::CheckCapture() {
    if (!carrierActor_.IsLocal()) return;
    // The carrier belongs to the team opposite this flag's, so with Team1's flag in hand this is
    // Team2's flag. It must be at home, and less than 3 units away, for the capture to count.
    const auto ownFlag = kx_CaptureOfFlag::Instance()->GetFlag(kx_CaptureOfFlag::GetOppositeTeam(Team));
    if (!ownFlag->IsHome() || engine::Distance(Self().Position(), ownFlag->Self().Position()) >= CaptureDistance)
        return;
    View().Call("OnChangeFlagState", Target::AllBuffered, FlagState::Captured);
    Log::Info("Capture");
}

void kx_FlagPoint::RunReturnTimer() {
    // A countdown that reaches zero or less is set to TimerOff in the same frame, so the flag is
    // sent home once and not every frame after.
    if (returnTimer_ == TimerOff) return;
    returnTimer_ -= Time::Delta();
    if (returnTimer_ > 0.0f) return;
    returnTimer_ = TimerOff;
    ReturnFlag();
}

void kx_FlagPoint::OnGui() {
    if (!IconTarget) return;
    // The default icon size of 7 by 7 gives a marker side of 7 + 13 = 20.
    ObjectiveMarker{.icon = FlagIcon, .side = std::max(IconSize.x, IconSize.y) + IconMargin, .color = IconColor}.Draw(
        IconTarget->Position());
}

REGISTER_COMPONENT(kx_FlagPoint);
