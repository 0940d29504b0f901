/*
 * Runs the bomb of a round from pick-up to blast or defuse, together with the zones it is planted
 * in, its pulse and a separate hand detonator. The manager turns local keys, touch buttons and
 * death into timed actions, and a finished action is sent as a bomb event instead of changing the
 * bomb directly. The bomb checks an arriving event against its status, its carrier and the
 * sender's team, then updates its pose, the panel and the sounds. Planting starts a countdown from
 * the network time in the event; the manager's detonationTime then sets the pace of the pulse.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/gui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/kill_feed/kill_feed.h"
#include "game/match/manager/game_manager.h"
#include "game/match/markers/objective_marker.h"
#include "game/match/modes/demolition.h"
#include "game/player/object/player_references.h"
#include "game/player/object/player_settings.h"
#include "game/player/weapons/gun/gun_manager.h"

using online::Network;
using BombStatus = kx_DemolitionBomb::BombStatus;

namespace {

// Routines are started and stopped by these names, so a cancel must use the same constant as its
// start.
constexpr const char* PlantRoutineName = "Plant";
constexpr const char* DefuseRoutineName = "Defuse";
constexpr const char* DetonationRoutineName = "Detonation";
// Lengths of the downward and forward rays, in world units. The planter's reach is short, while
// the drops allow for ledges and jumps.
constexpr float PlantReach = 3.0f;
constexpr float PlantDrop = 10.0f;
constexpr float CarrierDrop = 5.0f;
constexpr float ExplosionSpread = 5.0f;
// Blasts come at about 0, 0.5 and 1 second after the detonation, so the last falls about when
// RoundEndAfterDetonation asks for the round's end.
constexpr int Explosions = 3;
constexpr float ExplosionInterval = 0.5f;
constexpr float RoundEndAfterDetonation = 1.0f;
constexpr float IconSide = 34.0f;
constexpr float FastestBeat = 0.1f;
constexpr const char* PlantedText = "bombplanted";

Ref<kx_Demolition> Mode() {
    return kx_Demolition::Instance();
}

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

// Null while the local player has no body, as between death and the next spawn, so callers test
// the result before touching weapons.
Ref<kx_GunManager> LocalGuns() {
    const auto local = kx_PlayerReferences::LocalPlayer();
    return local ? local->gunManager : nullptr;
}

}  // namespace

// The local player's part.

void kx_DemolitionBombManager::Describe(engine::Type<kx_DemolitionBombManager>& type) {
    // The four actions are wrappers without arguments around OnPlantButton and OnDefuseButton,
    // which need a press flag.
    type.Field("Bomb", &kx_DemolitionBombManager::Bomb, engine::Required)
        .Field("ExplosionTemplate", &kx_DemolitionBombManager::ExplosionTemplate)
        .Field("ExplosionSound", &kx_DemolitionBombManager::ExplosionSound)
        .Field("carrierActorNumber", &kx_DemolitionBombManager::carrierActorNumber, engine::Transient)
        .Field("detonationTime", &kx_DemolitionBombManager::detonationTime, engine::Transient)
        .Action("PressPlant", &kx_DemolitionBombManager::PressPlant)
        .Action("ReleasePlant", &kx_DemolitionBombManager::ReleasePlant)
        .Action("PressDefuse", &kx_DemolitionBombManager::PressDefuse)
        .Action("ReleaseDefuse", &kx_DemolitionBombManager::ReleaseDefuse);
}

Ref<kx_DemolitionBombManager> kx_DemolitionBombManager::Instance() {
    return engine::Singleton<kx_DemolitionBombManager>(engine::Inactive::Include);
}

// A carrierActorNumber of -1 means nobody; Drop and Plant put it back to that value. The room is
// tested before the local player is asked for his number.
bool kx_DemolitionBombManager::isLocalPlayerTheCarrier() const {
    return Network::InRoom() && Network::LocalPlayer().ActorNumber() == carrierActorNumber;
}

// Covers the place and the mode's permission. It says nothing of the bomb's status or who carries
// it, so starting a plant needs those tests as well.
bool kx_DemolitionBombManager::canLocalPlant() const {
    const auto mode = Mode();
    return mode->isLocalInZone && mode->canPlant;
}

// With 18 seconds left of 30 this gives 0.6. A DetonationTime of 0 or less divides by 1, and a
// countdown that isn't running or has ended gives 0.
float kx_DemolitionBombManager::getFinalCountPercentage() const {
    return detonationTime > 0.0f ? detonationTime / static_cast<float>(std::max(Mode()->DetonationTime, 1)) : 0.0f;
}

void kx_DemolitionBombManager::OnUpdate() {
    if (kx_Demolition::UsesTouchButtons() || !Mode()->IsPlayed()) return;
    // Letting go always stops, wherever the player now is or looks.
    if (Mode()->PlantKeyUp()) {
        // The flags are tested here so that an idle key release leaves the panel and the weapons
        // alone.
        if (planting_) CancelPlant(false);
        if (defusing_) CancelDefuse(false);
        return;
    }
    // A second press during a running action is ignored, otherwise it would start the bar again.
    if (!Mode()->PlantKeyDown() || planting_ || defusing_) return;
    // One key serves both actions. They can't both apply, since planting needs the status Carried
    // and defusing needs Actived.
    if (canLocalPlant() && Bomb->isAvailableToPlant() && isLocalPlayerTheCarrier()) {
        PlantBomb();
    } else if (Mode()->bombInSight && Bomb->isAvailableToDefuse() && !Bomb->Detonated()) {
        DefuseBomb();
    }
}

// Repeats the conditions of the key path, because OnUpdate returns early while touch buttons are
// in use. Letting go after the bar has filled finds planting_ already false, so the weapons aren't
// released a second time.
void kx_DemolitionBombManager::OnPlantButton(bool press) {
    if (!press) return CancelPlant(false);
    if (!planting_ && canLocalPlant() && Bomb->isAvailableToPlant() && isLocalPlayerTheCarrier()) PlantBomb();
}

// The Detonated test is needed beside the status, which stays Actived after the blast.
void kx_DemolitionBombManager::OnDefuseButton(bool press) {
    if (!press) return CancelDefuse(false);
    if (!defusing_ && Mode()->bombInSight && Bomb->isAvailableToDefuse() && !Bomb->Detonated()) DefuseBomb();
}

// Nothing is sent yet: other clients learn of the plant when the bar is full. Weapons stay blocked
// until OnLocalPlant or CancelPlant releases them.
void kx_DemolitionBombManager::PlantBomb() {
    planting_ = true;
    StartRoutine(PlantRoutineName, PlantRoutine());
    const auto ui = Mode()->UI;
    ui->ShowProgress(true, 0.0f);
    ui->ShowGuide(true, false);
    if (const auto guns = LocalGuns()) guns->BlockAllWeapons();
}

// Adds the share of the duration that passed in the frame: with 5 seconds and a frame of 0.02 that
// is 0.004, so about 250 frames. The duration counts as at least 1 second, which avoids a division
// by zero. PlantRoutine and DefuseRoutine await it, so stopping either by name also ends the bar.
Routine kx_DemolitionBombManager::FillBar(int seconds, bool emptying) {
    const auto ui = Mode()->UI;
    for (float progress = 0.0f; progress < 1.0f;) {
        progress = engine::Clamp01(progress + Time::Delta() / static_cast<float>(std::max(seconds, 1)));
        ui->ShowProgress(true, emptying ? 1.0f - progress : progress);
        co_await engine::NextFrame();
    }
    ui->ShowProgress(false, emptying ? 0.0f : 1.0f);
}

Routine kx_DemolitionBombManager::PlantRoutine() {
    co_await FillBar(Mode()->plantDuration, false);
    // Cleared before the event goes out, so a key release from here on no longer counts as a
    // cancel.
    planting_ = false;
    Mode()->UI->ShowGuide(true, false);
    OnLocalPlant();
}

// Takes the flag and clears it in one step, so a repeated call stops at the test below and doesn't
// release weapons or show the guide twice.
void kx_DemolitionBombManager::CancelPlant(bool byDeath) {
    const bool wasPlanting = std::exchange(planting_, false);
    StopRoutine(PlantRoutineName);
    // The bar is shared with defusing, so it stays up if that is running.
    Mode()->UI->ProgressUI->SetActive(defusing_);
    // A dead player gets neither his weapons nor the guide back from here.
    if (byDeath || !wasPlanting) return;
    if (const auto guns = LocalGuns()) guns->ReleaseWeapons(true);
    if (canLocalPlant()) Mode()->UI->ShowGuide(true, true);
}

// With a length of 5, a start 2 above the floor gives a point on the floor, turned along its
// normal. A start 6 above finds nothing and keeps its own height with no rotation.
std::pair<Vector3, Quaternion> kx_DemolitionBombManager::GroundPose(const Vector3& from, float length) const {
    if (const auto hit = engine::Physics::Raycast(from, engine::Axis::Down, length, Bomb->layerMask))
        return {hit->point, engine::LookRotation(hit->normal, engine::Axis::Up)};
    return {from, Quaternion()};
}

void kx_DemolitionBombManager::OnLocalPlant() {
    const auto local = kx_PlayerReferences::LocalPlayer();
    const auto mode = Mode();
    // Checked again because seconds have passed since the key went down, and the body, the zone or
    // the bomb may have changed meanwhile.
    if (!local || !mode->plantingZone || !Bomb->isAvailableToPlant()) return;
    const Object& camera = *local->PlayerCameraTransform();
    const Vector3 forward = engine::Normalized(camera.Forward());
    std::pair<Vector3, Quaternion> pose;
    // First the surface looked at, up to 3 units away. Looking at the horizon in the open misses,
    // so the second ray starts one unit ahead of the camera and goes down: from a height of 1.7 it
    // finds the floor well within its 10 units.
    if (const auto hit = engine::Physics::Raycast(camera.Position(), forward, PlantReach, Bomb->layerMask)) {
        pose = {hit->point, engine::LookRotation(hit->normal, engine::Axis::Up)};
    } else if (const auto below = engine::Physics::Raycast(camera.Position() + forward, engine::Axis::Down, PlantDrop,
                                                           Bomb->layerMask)) {
        pose = {below->point, engine::LookRotation(below->normal, engine::Axis::Up)};
    } else {
        // Never at the world's origin: where the planter stands.
        pose = {local->Self().Position(), Quaternion()};
    }
    const std::string zone = mode->plantingZone->ZoneName;
    // The network time travels with the event, so receivers count down from the moment of planting
    // and not from the moment the message reached them.
    kx_DemolitionBomb::Send(BombStatus::Actived, {{"position", pose.first},
                                                  {"rotation", pose.second},
                                                  {"time", static_cast<float>(Network::Time())},
                                                  {"zone", zone}});
    kx_KillFeed::Instance()->SendTeamHighlightMessage(LocalName(), engine::Format(LocalizedText("plantedbombin"), zone),
                                                      LocalTeam());
    if (const auto guns = LocalGuns()) guns->ReleaseWeapons(false);
}

void kx_DemolitionBombManager::DefuseBomb() {
    defusing_ = true;
    StartRoutine(DefuseRoutineName, DefuseRoutine());
    const auto ui = Mode()->UI;
    ui->ShowProgress(true, 1.0f);
    ui->ShowGuide(false, false);
    if (const auto guns = LocalGuns()) guns->BlockAllWeapons();
}

Routine kx_DemolitionBombManager::DefuseRoutine() {
    co_await FillBar(Mode()->defuseDuration, true);
    defusing_ = false;
    OnLocalDefuse();
}

// Mirrors CancelPlant, but also hides the defuse guide first. It comes back only for a living
// player who was defusing and still has a live bomb in sight, so callers that end the bomb must
// change its state before they call this.
void kx_DemolitionBombManager::CancelDefuse(bool byDeath) {
    const bool wasDefusing = std::exchange(defusing_, false);
    StopRoutine(DefuseRoutineName);
    Mode()->UI->ProgressUI->SetActive(planting_);
    Mode()->UI->ShowGuide(false, false);
    if (byDeath || !wasDefusing) return;
    if (const auto guns = LocalGuns()) guns->ReleaseWeapons(true);
    if (Mode()->bombInSight && Bomb->isAvailableToDefuse() && !Bomb->Detonated()) Mode()->UI->ShowGuide(false, true);
}

void kx_DemolitionBombManager::OnLocalDefuse() {
    // Released before the test, so a player whose bomb was defused or went off in the last moment
    // still gets his weapons back.
    if (const auto guns = LocalGuns()) guns->ReleaseWeapons(false);
    if (!Bomb->isAvailableToDefuse() || Bomb->Detonated()) return;
    kx_DemolitionBomb::Send(BombStatus::Defused, {});
    kx_KillFeed::Instance()->SendTeamHighlightMessage(LocalName(), LocalizedText("defusedbomb"), LocalTeam());
}

// Any earlier countdown is stopped first, so two never run together. Stopping leaves
// detonationTime at its last value.
void kx_DemolitionBombManager::StartDetonationCountDown(bool start) {
    StopRoutine(DetonationRoutineName);
    if (start) StartRoutine(DetonationRoutineName, DetonationCountDown());
}

// Runs on each client that accepted the plant event. The time left is worked out anew from the
// network clock instead of summing frames, so a slow frame adds no drift: planted at 100 with 30
// seconds, at 112 it gives 100 - 112 + 30 = 18.
Routine kx_DemolitionBombManager::DetonationCountDown() {
    const auto mode = Mode();
    while ((detonationTime = static_cast<float>(Bomb->plantedTime - Network::Time() + mode->DetonationTime)) > 0.0f)
        co_await engine::NextFrame();
    detonationTime = 0.0f;
    // Must come before CancelDefuse, which would otherwise find a bomb that can still be defused
    // and show its guide again. The status itself stays Actived, so this flag is what marks the
    // bomb as gone.
    Bomb->SetDetonated();
    CancelDefuse(false);
    if (Bomb->bombEffects) Bomb->bombEffects->SetActive(false);
    mode->UI->onPlantUI->SetActive(false);
    // Started on the bomb and not on the manager, so StopAll, which ends the manager's own
    // routines, doesn't cut the remaining blasts short.
    Bomb->StartRoutine(Explode());
    co_await engine::Seconds(RoundEndAfterDetonation);
    mode->SendRoundFinish(1, mode->terroristsTeam);
}

// The centre is read once, so moving the bomb during the blasts doesn't move them. The height of
// the random offset is dropped, which keeps the blasts level with the bomb and up to 5 units to
// its side. ResetToInit shows the hidden model again.
Routine kx_DemolitionBombManager::Explode() {
    const Vector3 centre = Bomb->Self().Position();
    for (int blast = 0; blast < Explosions; ++blast) {
        const Vector3 spread = engine::Random().InsideSphere() * ExplosionSpread;
        const Vector3 point = centre + Vector3(spread.x, 0.0f, spread.z);
        if (ExplosionTemplate) engine::Instantiate(ExplosionTemplate, point, Quaternion());
        if (ExplosionSound) engine::AudioSource::PlayClipAtPoint(ExplosionSound, point);
        if (blast == 0 && Bomb->bombModel) Bomb->bombModel->SetActive(false);
        co_await engine::Seconds(ExplosionInterval);
    }
}

void kx_DemolitionBombManager::StopAll() {
    StopAllRoutines();
    CancelInvoke();
    if (Bomb->bombEffects) Bomb->bombEffects->SetActive(false);
    // Both cancels are needed after StopAllRoutines, which leaves the flags, bar and weapons as
    // they were. The first may keep the bar up for a plant in progress; the second then finds
    // defusing_ false and hides it.
    CancelDefuse(false);
    CancelPlant(false);
}

// The status isn't changed here: the bomb remains Carried until the sent drop comes back as an
// event.
void kx_DemolitionBombManager::OnLocalDeath() {
    CancelPlant(true);
    CancelDefuse(true);
    const auto manager = kx_GameManager::Instance();
    if (!isLocalPlayerTheCarrier() || Bomb->bombStatus != BombStatus::Carried || !manager->LocalPlayer) return;
    const auto [position, rotation] = GroundPose(manager->LocalPlayer->Position(), CarrierDrop);
    kx_DemolitionBomb::Send(BombStatus::Droped, {{"position", position}, {"rotation", rotation}});
}

// The body is gone, so the bomb's own position serves instead; OnLateUpdate last set it beside the
// carrier.
void kx_DemolitionBombManager::DropForMissingCarrier() {
    if (Bomb->bombStatus != BombStatus::Carried) return;
    const auto [position, rotation] = GroundPose(Bomb->Self().Position(), CarrierDrop);
    kx_DemolitionBomb::Send(BombStatus::Droped, {{"position", position}, {"rotation", rotation}});
}

REGISTER_COMPONENT(kx_DemolitionBombManager);

// The bomb.

void kx_DemolitionBomb::Describe(engine::Type<kx_DemolitionBomb>& type) {
    type.Field("bombStatus", &kx_DemolitionBomb::bombStatus, engine::Transient)
        .Field("layerMask", &kx_DemolitionBomb::layerMask)
        .Field("onCarrierPosition", &kx_DemolitionBomb::onCarrierPosition)
        .Field("onCarrierRotation", &kx_DemolitionBomb::onCarrierRotation)
        .Field("bombModel", &kx_DemolitionBomb::bombModel, engine::Required)
        .Field("bombEffects", &kx_DemolitionBomb::bombEffects)
        .Field("bombIcon", &kx_DemolitionBomb::bombIcon)
        .Field("pickUpSound", &kx_DemolitionBomb::pickUpSound)
        .Field("plantedTime", &kx_DemolitionBomb::plantedTime, engine::Transient)
        .Field("visibleForLocal", &kx_DemolitionBomb::visibleForLocal, engine::Transient);
}

// The status goes out as its enum number, so the order of BombStatus is part of the message and
// must be the same on all clients.
void kx_DemolitionBomb::Send(BombStatus status, wire::Table data) {
    data.Set("type", static_cast<int>(status));
    kx_RealtimeNetwork::Instance()->SendDataOverNetwork(EventCodes::DemolitionBomb, data);
}

void kx_DemolitionBomb::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Where the map put it is where each round begins.
    InitialPosition = Self().Position();
    // Kept as angles and turned back into a rotation by ResetToInit.
    InitialRotation = Self().EulerAngles();
    colliders.clear();
    for (const auto& collider : Self().GetComponentsInChildren<engine::Collider>()) colliders.Add(collider);
}

void kx_DemolitionBomb::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    if (const auto bus = kx_RealtimeNetwork::Instance())
        bus->AddCallback(EventCodes::DemolitionBomb, this, &kx_DemolitionBomb::OnEventReceived);
}

void kx_DemolitionBomb::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    if (const auto bus = kx_RealtimeNetwork::Instance()) bus->RemoveCallback(this, &kx_DemolitionBomb::OnEventReceived);
}

void kx_DemolitionBomb::OnEventReceived(const wire::Table& data) {
    // Each change comes from the one who may make it: a terrorist takes the bomb for himself, its carrier drops
    // or plants it (the master drops it for a carrier who left), and a defender defuses it. One who came during
    // the round knows no carrier, and takes a terrorist's word.
    const online::MessageInfo& message = kx_RealtimeNetwork::Instance()->CurrentMessage();
    if (!message.sender) return;
    const auto mode = kx_Demolition::Instance();
    const int sender = message.sender.ActorNumber();
    // Team and actor number come from the message's sender, not from the data, so a carrierID
    // naming somebody else is refused below.
    const bool fromTerrorist = kx_Extensions::GetPlayerTeam(message.sender) == mode->terroristsTeam;
    const bool fromCarrier = bombStatus == BombStatus::Carried
                                 ? sender == kx_DemolitionBombManager::Instance()->carrierActorNumber
                                 : fromTerrorist && !mode->InitializatedRound;
    switch (data.Get("type", -1)) {
        case static_cast<int>(BombStatus::Carried):
            // The first of two who touch it at once.
            if ((bombStatus == BombStatus::Initial || bombStatus == BombStatus::Droped) && fromTerrorist &&
                data.Get("carrierID", -1) == sender)
                PickUp(data);
            return;
        case static_cast<int>(BombStatus::Droped):
            if (fromCarrier || (bombStatus == BombStatus::Carried && message.senderWasMaster)) Drop(data);
            return;
        case static_cast<int>(BombStatus::Actived):
            if (fromCarrier) Plant(data);
            return;
        case static_cast<int>(BombStatus::Defused):
            // The status isn't tested here; Defuse itself ignores a bomb that isn't planted or has
            // gone off.
            if (!fromTerrorist) Defuse(data);
            return;
        default:
            return;
    }
}

void kx_DemolitionBomb::PickUp(const wire::Table& data) {
    const auto manager = kx_DemolitionBombManager::Instance();
    const auto ui = kx_Demolition::Instance()->UI;
    bombStatus = BombStatus::Carried;
    dropSent_ = false;
    // Must be set before the question below, which compares the local player with this number.
    manager->carrierActorNumber = data.Get("carrierID", -1);
    // The carrier sees a badge and no model; others see the model on his body. Both follow a
    // carrierPoint, found locally for the one and through the network view for the others.
    if (manager->isLocalPlayerTheCarrier()) {
        ui->BombCarrierUI->SetActive(true);
        bombModel->SetActive(false);
        const auto local = kx_PlayerReferences::LocalPlayer();
        carrier_ = local ? local->playerSettings->carrierPoint : nullptr;
    } else {
        const auto view = online::NetworkView::Find(data.Get("viewID", 0));
        const auto settings = view ? view->Self().GetComponentInParent<kx_PlayerSettings>() : nullptr;
        if (!settings) {
            carrier_ = {};
            return Log::Warning("Couldn't find the carrier view");
        }
        carrier_ = settings->carrierPoint;
        bombModel->SetActive(true);
    }
    // Off while carried; Drop, Plant and ResetToInit switch them on again.
    SetCollidersEnabled(false);
    ui->pickUpIndicationUI->SetActive(false);
    if (bombEffects) bombEffects->SetActive(false);
}

// A missing position leaves the bomb where it is. PlaceAt also lets go of the carrier, so
// OnLateUpdate can't pull the bomb back to him.
void kx_DemolitionBomb::Drop(const wire::Table& data) {
    bombModel->SetActive(true);
    PlaceAt(data.Get("position", Self().Position()), data.Get("rotation", Quaternion()));
    bombStatus = BombStatus::Droped;
    kx_DemolitionBombManager::Instance()->carrierActorNumber = -1;
    if (bombEffects) bombEffects->SetActive(false);
    SetCollidersEnabled(true);
    kx_Demolition::Instance()->UI->BombCarrierUI->SetActive(false);
}

void kx_DemolitionBomb::Plant(const wire::Table& data) {
    const auto mode = kx_Demolition::Instance();
    const auto manager = kx_DemolitionBombManager::Instance();
    bombStatus = BombStatus::Actived;
    detonated_ = false;
    bombModel->SetActive(true);
    PlaceAt(data.Get("position", Self().Position()), data.Get("rotation", Quaternion()));
    // An event without a time counts from its arrival, by this client's view of the network clock.
    plantedTime = data.Get("time", static_cast<float>(Network::Time()));
    manager->StartDetonationCountDown(true);
    manager->carrierActorNumber = -1;
    if (bombEffects) bombEffects->SetActive(true);
    const auto ui = mode->UI;
    if (const auto text = ui->onPlantUI->GetComponentInChildren<engine::Text>())
        text->text =
            engine::Format(LocalizedText(PlantedText), data.Get<std::string>("zone", ""), mode->DetonationTime);
    ui->onPlantUI->SetActive(true);
    ui->BombCarrierUI->SetActive(false);
    SetCollidersEnabled(true);
    mode->virtualAudioController.PlayClip("bomb planted");
    mode->virtualAudioController.PlayClip("planted loop");
}

void kx_DemolitionBomb::Defuse(const wire::Table&) {
    // Once, and never after the bomb has gone off.
    if (bombStatus != BombStatus::Actived || detonated_) return;
    const auto mode = kx_Demolition::Instance();
    const auto manager = kx_DemolitionBombManager::Instance();
    // Set before CancelDefuse, so a local player caught in the middle of defusing gets his weapons
    // back but not the guide.
    bombStatus = BombStatus::Defused;
    if (bombEffects) bombEffects->SetActive(false);
    manager->StartDetonationCountDown(false);
    manager->CancelDefuse(false);
    mode->UI->onPlantUI->SetActive(false);
    mode->virtualAudioController.StopClip("planted loop");
    mode->virtualAudioController.PlayClip("bomb defuse");
    // Each client that accepts the defuse makes this call, while the declaration reserves the
    // sending for the master.
    mode->SendRoundFinish(1, kx_Extensions::OppsositeTeam(mode->terroristsTeam));
}

void kx_DemolitionBomb::ResetToInit() {
    bombStatus = BombStatus::Initial;
    detonated_ = false;
    PlaceAt(InitialPosition, engine::Euler(InitialRotation));
    bombModel->SetActive(true);
    if (bombEffects) bombEffects->SetActive(false);
    SetCollidersEnabled(true);
    // Worked out once per reset, so a change of team shows in the icon only after the next one.
    visibleForLocal = LocalTeam() == kx_Demolition::Instance()->terroristsTeam;
}

void kx_DemolitionBomb::PlaceAt(const Vector3& position, const Quaternion& rotation) {
    carrier_ = {};
    Self().SetPose(position, rotation);
}

void kx_DemolitionBomb::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : colliders)
        if (collider) collider->SetEnabled(enabled);
}

// Asks for the bomb without taking it: the status changes when the event comes back through
// OnEventReceived. The sound is therefore heard by the one who touched it, even if another gets
// the bomb.
void kx_DemolitionBomb::OnTriggerEnter(engine::Collider& other) {
    if (!kx_Extensions::isLocalPlayerCollider(other)) return;
    if (bombStatus != BombStatus::Initial && bombStatus != BombStatus::Droped) return;
    if (LocalTeam() != kx_Demolition::Instance()->terroristsTeam || !kx_GameManager::isLocalAlive()) return;
    Send(BombStatus::Carried,
         {{"carrierID", Network::LocalPlayer().ActorNumber()}, {"viewID", kx_GameManager::LocalPlayerViewID}});
    engine::AudioSource::PlayClipAtPoint(pickUpSound, Self().Position());
}

void kx_DemolitionBomb::OnLateUpdate() {
    if (bombStatus != BombStatus::Carried) return;
    if (!carrier_) {
        // The local carrier's body went without dying (a respawn): the bomb stays where it was.
        const auto manager = kx_DemolitionBombManager::Instance();
        // The exchange sends one drop per pick-up, as the status stays Carried for some frames
        // until the event returns; PickUp clears the flag.
        if (manager->isLocalPlayerTheCarrier() && !std::exchange(dropSent_, true)) manager->DropForMissingCarrier();
        return;
    }
    // Runs in the late update, so it follows movement done in this frame's update. The offsets are
    // in the carrier's own space and turn with him.
    const Quaternion rotation = carrier_->Rotation() * engine::Euler(onCarrierRotation);
    Self().SetPose(carrier_->Position() + carrier_->Rotation() * onCarrierPosition, rotation);
}

void kx_DemolitionBomb::OnGui() {
    if (!visibleForLocal || !bombIcon) return;
    if (bombStatus != BombStatus::Initial && bombStatus != BombStatus::Droped) return;
    ObjectiveMarker{.icon = bombIcon, .side = IconSide}.Draw(Self().Position());
}

REGISTER_COMPONENT(kx_DemolitionBomb);

// The zones.

void kx_DemolitionBombZone::Describe(engine::Type<kx_DemolitionBombZone>& type) {
    type.Field("ZoneName", &kx_DemolitionBombZone::ZoneName);
}

void kx_DemolitionBombZone::OnTriggerEnter(engine::Collider& other) {
    if (!kx_Extensions::isLocalPlayerCollider(other)) return;
    // Crossings outside play are ignored. The zone passes itself along, as the mode needs to know
    // which one is being planted in for its name.
    if (const auto mode = kx_Demolition::Instance(); mode && mode->IsPlayed()) mode->OnEnterInZone(true, *this);
}

void kx_DemolitionBombZone::OnTriggerExit(engine::Collider& other) {
    if (!kx_Extensions::isLocalPlayerCollider(other)) return;
    if (const auto mode = kx_Demolition::Instance(); mode && mode->IsPlayed()) mode->OnEnterInZone(false, *this);
}

REGISTER_COMPONENT(kx_DemolitionBombZone);

// The planted bomb's pulse.

void kx_DemolitionBombEffects::Describe(engine::Type<kx_DemolitionBombEffects>& type) {
    type.Field("sequenceRate", &kx_DemolitionBombEffects::sequenceRate)
        .Field("maxLightIntensity", &kx_DemolitionBombEffects::maxLightIntensity)
        .Field("redLight", &kx_DemolitionBombEffects::redLight)
        .Field("countSound", &kx_DemolitionBombEffects::countSound);
}

void kx_DemolitionBombEffects::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    aSource = GetComponent<engine::AudioSource>();
}

// The pulse lives as long as this component is enabled, so the bomb's code controls it just by
// switching the effects object on and off. OnDisable also darkens the light, which would otherwise
// keep its last intensity.
void kx_DemolitionBombEffects::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    StartRoutine("Pulse", Pulse());
}

void kx_DemolitionBombEffects::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    StopRoutine("Pulse");
    if (aSource) aSource->Stop();
    if (redLight) redLight->intensity = 0.0f;
}

Routine kx_DemolitionBombEffects::Pulse() {
    float rate = sequenceRate;
    while (true) {
        for (float progress = 0.0f; progress < 1.0f;) {
            // Here rate is the length of one pulse in seconds, so a smaller value beats faster;
            // the floor of 0.01 avoids dividing by zero.
            progress += Time::Delta() / std::max(rate, 0.01f);
            if (redLight)
                redLight->intensity = engine::PingPong(progress * 2.0f * maxLightIntensity, maxLightIntensity);
            const auto manager = kx_DemolitionBombManager::Instance();
            const auto mode = kx_Demolition::Instance();
            // Nothing quickens in the first half. With 15 of 30 seconds left the pulse becomes 2 -
            // 1.9 * 0.5 = 1.05 seconds long, and with 3 left 2 - 1.9 * 0.9 = 0.29. The rate is
            // read every frame, so a pulse already running speeds up too.
            if (manager && mode && manager->detonationTime <= static_cast<float>(mode->DetonationTime) * 0.5f)
                rate = sequenceRate +
                       (FastestBeat - sequenceRate) * engine::Clamp01(1.0f - manager->getFinalCountPercentage());
            co_await engine::NextFrame();
        }
        if (aSource && countSound) aSource->PlayOneShot(countSound);
    }
}

REGISTER_COMPONENT(kx_DemolitionBombEffects);

// The hand detonator.

void kx_BombDetonator::Describe(engine::Type<kx_BombDetonator>& type) {
    type.Field("PlantTime", &kx_BombDetonator::PlantTime)
        .Field("PlantingAnimation", &kx_BombDetonator::PlantingAnimation)
        .Field("HandAnim", &kx_BombDetonator::HandAnim)
        .Field("inZoneText", &kx_BombDetonator::inZoneText)
        .Field("ProgressUI", &kx_BombDetonator::ProgressUI)
        .Field("BarImg", &kx_BombDetonator::BarImg)
        .Field("isInZone", &kx_BombDetonator::isInZone, engine::Transient)
        .Field("isPlanted", &kx_BombDetonator::isPlanted, engine::Transient);
}

void kx_BombDetonator::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    if (!HandAnim) HandAnim = GetComponentInChildren<engine::Animator>();
}

void kx_BombDetonator::OnEnable() {
    kx_MonoBehaviour::OnEnable();
    kx_Demolition::EnterInZone.Add(this, &kx_BombDetonator::OnZone);
    kx_EventHandler::onLocalPlayerDeath.Add(this, &kx_BombDetonator::OnLocalDeath);
}

void kx_BombDetonator::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    kx_Demolition::EnterInZone.Remove(this, &kx_BombDetonator::OnZone);
    kx_EventHandler::onLocalPlayerDeath.Remove(this, &kx_BombDetonator::OnLocalDeath);
}

// Leaving the zone or dying stops a plant in progress, because OnUpdate no longer looks at the key
// once isInZone is false.
void kx_BombDetonator::OnZone(bool enter) {
    isInZone = enter;
    if (inZoneText) inZoneText->SetActive(enter);
    if (!enter) {
        StopRoutine("Plant");
        if (ProgressUI) ProgressUI->SetActive(false);
    }
}

void kx_BombDetonator::OnUpdate() {
    if (!isInZone || isPlanted) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) StartRoutine("Plant", Plant());
    if (engine::Input::GetKeyUp(engine::KeyCode::F)) {
        StopRoutine("Plant");
        if (ProgressUI) ProgressUI->SetActive(false);
        if (inZoneText) inZoneText->SetActive(true);
        if (BarImg) BarImg->SetFill(0.0f);
    }
}

// The elapsed time is local to the routine, so letting go of F loses all progress: 3.5 of 7
// seconds shows half a bar, and the next press begins at zero. isPlanted is set after the loop, so
// a stopped routine never sets it.
Routine kx_BombDetonator::Plant() {
    if (HandAnim) HandAnim->Play(PlantingAnimation);
    if (inZoneText) inZoneText->SetActive(false);
    if (ProgressUI) ProgressUI->SetActive(true);
    for (float elapsed = 0.0f; elapsed < PlantTime;) {
        elapsed += Time::Delta();
        if (BarImg) BarImg->SetFill(engine::Clamp01(elapsed / std::max(PlantTime, 0.01f)));
        co_await engine::NextFrame();
    }
    isPlanted = true;
    if (ProgressUI) ProgressUI->SetActive(false);
}

REGISTER_COMPONENT(kx_BombDetonator);
