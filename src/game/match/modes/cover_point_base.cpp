/*
 * Senses the local player at a base and runs its capture as a routine that advances once a frame.
 * Contacts go to kx_CoverPoint, whose call to all clients comes back through kx_CPBaseInfo as a
 * start, pause or cancel here. takingProgress outlives a stopped routine, which makes a pause
 * resumable, while takingTeam_ tells for whom one is running. At full progress OnDomine writes the
 * owner into the shared record, which the colours and the tickets are read from.
 */
#include "game/match/modes/cover_point_base.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "game/ground/network/extensions.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/markers/objective_marker.h"
#include "game/match/menu/room_menu.h"
#include "game/match/modes/cover_point.h"
#include "game/match/modes/mode_panels.h"

using online::Network;

namespace {

constexpr const char* CaptureRoutine = "FillIcon";
constexpr float MarkerAlpha = 0.2f;
constexpr const char* TintPaint = "tint";
constexpr Color LetterColor{0.08f, 0.09f, 0.11f, 1.0f};

/// Grey for a base that nobody holds.
Color OwnerColor(Team team) {
    return team == Team::None ? Color(0.75f, 0.78f, 0.82f, 1.0f) : kx_Extensions::GetTeamColor(team);
}

}  // namespace

void kx_CoverPointBase::Describe(engine::Type<kx_CoverPointBase>& type) {
    type.Field("PointID", &kx_CoverPointBase::PointID)
        .Field("Icon", &kx_CoverPointBase::Icon)
        .Field("Offset", &kx_CoverPointBase::Offset)
        .Field("size", &kx_CoverPointBase::size)
        .Field("iconColor", &kx_CoverPointBase::iconColor)
        .Field("BaseRenderer", &kx_CoverPointBase::BaseRenderer)
        .Field("BaseIcon", &kx_CoverPointBase::BaseIcon)
        .Field("BackgroundImg", &kx_CoverPointBase::BackgroundImg)
        .Field("Sign", &kx_CoverPointBase::Sign)
        .Field("isLocalIn", &kx_CoverPointBase::isLocalIn, engine::Transient)
        .Field("takingProgress", &kx_CoverPointBase::takingProgress, engine::Transient);
}

void kx_CoverPointBase::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Copied once, so a later change of TimeToDominatePoint does not reach this base.
    if (const auto mode = kx_CoverPoint::Instance()) cacheDomineIn = mode->TimeToDominatePoint;
    ShowColor(OwnerColor(Team::None));
}

// The mode must exist and PointID must be the base's own index in objetivePoints; another valid id
// would show and change a different base's record.
kx_CPBaseInfo& kx_CoverPointBase::info() const {
    return kx_CoverPoint::Instance()->objetivePoints.at(PointID);
}

void kx_CoverPointBase::OnTriggerEnter(engine::Collider& other) {
    // Other players' colliders are ignored because their own clients report them.
    if (!kx_Extensions::isLocalPlayerCollider(other) || isLocalIn) return;
    if (const auto mode = kx_CoverPoint::Instance(); mode && mode->IsPlayed()) mode->OnLocalPlayerEnterInPoint(*this);
}

void kx_CoverPointBase::OnTriggerExit(engine::Collider& other) {
    // Death clears isLocalIn, so a later exit contact does not send a second Eviction.
    if (!kx_Extensions::isLocalPlayerCollider(other) || !isLocalIn) return;
    if (const auto mode = kx_CoverPoint::Instance()) mode->OnLocalPlayerExitPoint(*this);
}

void kx_CoverPointBase::StartTakingThisPoint(Team team) {
    // Two routines at once would both add to takingProgress and fill the base at double speed.
    StopRoutine(CaptureRoutine);
    takingTeam_ = team;
    StartRoutine(CaptureRoutine, FillIcon(team));
}

void kx_CoverPointBase::StopTaking() {
    StopRoutine(CaptureRoutine);
    takingTeam_ = Team::None;
}

void kx_CoverPointBase::CancelTaking() {
    StopTaking();
    takingProgress = 0.0f;
    RefreshInfo();
}

void kx_CoverPointBase::RefreshInfo() {
    if (BaseIcon) BaseIcon->SetFill(1.0f);
    ShowColor(OwnerColor(info().TeamOwner));
}

Routine kx_CoverPointBase::FillIcon(Team team) {
    const auto panel = kx_CovertPointUI::Instance();
    while (takingProgress < 1.0f) {
        // At 7 seconds, a frame of 0.07 seconds adds 0.01. The lower bound of 1 prevents a
        // division by zero.
        takingProgress += Time::Delta() / static_cast<float>(std::max(cacheDomineIn, 1));
        if (BaseIcon) BaseIcon->SetFill(1.0f - takingProgress);
        // The last step can pass 1, hence the clamp.
        ShowColor(engine::Lerp(OwnerColor(info().TeamOwner), OwnerColor(team), engine::Clamp01(takingProgress)));
        if (isLocalIn) {
            const auto seconds = static_cast<float>(cacheDomineIn);
            // Whole seconds left, rounded down: half of 7 seconds leaves 3.5 and shows 3.
            panel->ShowBar(true, takingProgress, engine::FloorToInt(seconds - takingProgress * seconds));
        }
        co_await engine::NextFrame();
    }
    OnDomine(team);
}

void kx_CoverPointBase::OnDomine(Team team) {
    // Cleared directly, because StopTaking would stop the very routine that this runs in.
    takingTeam_ = Team::None;
    kx_CPBaseInfo& point = info();
    const auto mode = kx_CoverPoint::Instance();
    if (BaseIcon) BaseIcon->SetFill(1.0f);
    kx_CovertPointUI::Instance()->ShowBar(false, 0.0f, cacheDomineIn);
    // Must be set before OwnerTeamContainPlayer is asked below, or the capturers would be checked
    // against the former owner.
    point.TeamOwner = team;
    point.pointStatus = CovertPointStatus::Taked;
    takingProgress = 0.0f;
    ShowColor(OwnerColor(team));

    // Each client completes the capture itself, so only the master announces it, or the feed would
    // repeat the message.
    if (Network::IsMasterClient()) {
        kx_KillFeed::Instance()->SendMessageEvent(engine::Format("<color=#{0}>{1}</color> has taken {2} point",
                                                                 kx_Extensions::GetTeamColor(team).ToHex(),
                                                                 kx_Extensions::GetTeamName(team), point.Name));
    }
    // Each client rewards only its own player, and only if still listed inside for the winning
    // team.
    if (point.OwnerTeamContainPlayer(Network::LocalPlayer().ActorNumber()))
        kx_Extensions::PostScore(Network::LocalPlayer(), mode->PlayerScorePerCapture);
    mode->OnCoverPoint();
}

// The marker and the base get the colour opaque; only the background image gets the faint alpha.
void kx_CoverPointBase::ShowColor(Color color) {
    color.a = 1.0f;
    iconColor = color;
    if (BaseRenderer) BaseRenderer->SetPaint(TintPaint, color);
    color.a = MarkerAlpha;
    if (BackgroundImg) BackgroundImg->color = color;
}

void kx_CoverPointBase::OnLateUpdate() {
    if (!Sign) return;
    // Copies the camera's rotation instead of aiming at its position, which keeps the sign
    // parallel to the screen.
    if (const auto camera = engine::Camera::OnScreen()) Sign->SetRotation(camera->Self().Rotation());
}

void kx_CoverPointBase::OnGui() {
    const auto mode = kx_CoverPoint::Instance();
    // The mode is checked first because info() uses it unchecked.
    if (!mode || !mode->IsPlayed() || !Icon) return;
    if (const auto menu = kx_RoomMenu::Instance(); menu && menu->isPaused()) return;
    // The letter, dark on the owner's colour.
    ObjectiveMarker{.icon = Icon, .side = size, .color = iconColor, .letter = info().Letter, .letterColor = LetterColor}
        .Draw(Self().Position() + Offset);
}

REGISTER_COMPONENT(kx_CoverPointBase);
