/*
 * Runs the bomb rounds and their panel, from the master's start call to its finish event. The
 * master starts the round, draws the carrier and decides when a wiped team ends it; all clients
 * then apply this in DMStartRound and OnEventReceived. In between, the local player's zone, sight
 * and death events set canPlant, bombInSight and the guides, while kx_DemolitionBombManager holds
 * the bomb and its carrier. Each client reports its own player's death, and the alive lists
 * updated from those reports tell when a team is gone.
 */
#include "game/match/modes/demolition.h"

#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/input/mouse_capture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ground/events/event_handler.h"
#include "game/ground/localization/localization.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_network.h"
#include "game/ground/utility/utility_helper.h"
#include "game/match/hud/ui_references.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"
#include "game/player/camera/camera_ray.h"
#include "game/player/hud/player_ui_bank.h"
#include "game/player/input/input.h"
#include "game/player/input/key_labels.h"
#include "game/player/object/player_references.h"

using online::Network;
using online::Target;
using BombStatus = kx_DemolitionBomb::BombStatus;

namespace {

// Invoke and CancelInvoke must use the same name, or a pending spawn could not be withdrawn.
constexpr const char* SpawnCall = "SpawnForRound";
constexpr float SpawnDelay = 1.0f;
constexpr std::uint8_t BombSightId = 40;
constexpr const char* PlantGuide = "plantguide";
constexpr const char* DefuseGuide = "defuseguide";

Team LocalTeam() {
    return kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
}

}  // namespace

void kx_DemolitionUI::Describe(engine::Type<kx_DemolitionUI>& type) {
    type.Base<RoundPlayersPanel>()
        .Field("inZoneText", &kx_DemolitionUI::inZoneText, engine::Required)
        .Field("ProgressUI", &kx_DemolitionUI::ProgressUI, engine::Required)
        .Field("pickUpIndicationUI", &kx_DemolitionUI::pickUpIndicationUI, engine::Required)
        .Field("BarImg", &kx_DemolitionUI::BarImg, engine::Required)
        .Field("BombCarrierUI", &kx_DemolitionUI::BombCarrierUI, engine::Required)
        .Field("PlantButtonForMobile", &kx_DemolitionUI::PlantButtonForMobile, engine::Required)
        .Field("DefuseButtonForMobile", &kx_DemolitionUI::DefuseButtonForMobile, engine::Required)
        .Field("onPlantUI", &kx_DemolitionUI::onPlantUI, engine::Required);
}

// Inactive objects are included so that the panel is found while it is still switched off.
Ref<kx_DemolitionUI> kx_DemolitionUI::Instance() {
    return engine::Singleton<kx_DemolitionUI>(engine::Inactive::Include);
}

void kx_DemolitionUI::Init() {
    Content->SetActive(true);
    const auto playerUI = kx_UIReferences::Instance()->PlayerUI();
    // Optional, unlike the panel's own parts, which are declared required and used unchecked.
    if (playerUI->MaxKillsUI) playerUI->MaxKillsUI->SetActive(false);
    for (const Ref<Object>& hidden :
         {onPlantUI, BombCarrierUI, ProgressUI, PlantButtonForMobile, DefuseButtonForMobile, pickUpIndicationUI})
        hidden->SetActive(false);
    inZoneText->Self().SetActive(false);
}

void kx_DemolitionUI::OnRoundStart() {
    const auto mode = kx_Demolition::Instance();
    // The hint is for the planting team alone, and only when a player has to fetch the bomb
    // instead of being given it.
    pickUpIndicationUI->SetActive(mode->bombAssignMethod == kx_Demolition::BombAssignMethod::PlayerPicked &&
                                  LocalTeam() == mode->terroristsTeam);
    for (const Ref<Object>& hidden :
         {onPlantUI, BombCarrierUI, ProgressUI, PlantButtonForMobile, DefuseButtonForMobile})
        hidden->SetActive(false);
    inZoneText->Self().SetActive(false);
}

void kx_DemolitionUI::ShowGuide(bool plant, bool show) {
    // On touch devices the guide is the button itself, so the text is left alone.
    if (kx_Demolition::UsesTouchButtons())
        return (plant ? PlantButtonForMobile : DefuseButtonForMobile)->SetActive(show);
    // Both guides share this one text: the last call wins, and hiding one also hides the other.
    // The key label is filled in on each call, so it follows a switch between keyboard and pad.
    inZoneText->text =
        engine::Format(LocalizedText(plant ? PlantGuide : DefuseGuide), kx_Demolition::Instance()->PlantKeyLabel());
    inZoneText->Self().SetActive(show);
}

void kx_DemolitionUI::ShowProgress(bool show, float fill) {
    // Set before the bar is shown, so it does not appear with the fill of an earlier attempt.
    BarImg->SetFill(fill);
    ProgressUI->SetActive(show);
}

// A round can be started only by the master, while a death may be reported by anyone, since each
// client announces its own.
void kx_Demolition::Describe(engine::Type<kx_Demolition>& type) {
    type.Field("DetonationTime", &kx_Demolition::DetonationTime)
        .Field("plantDuration", &kx_Demolition::plantDuration)
        .Field("defuseDuration", &kx_Demolition::defuseDuration)
        .Field("FinishRoundWait", &kx_Demolition::FinishRoundWait)
        .Field("terroristsTeam", &kx_Demolition::terroristsTeam)
        .Field("terroristWinRequire", &kx_Demolition::terroristWinRequire)
        .Field("bombAssignMethod", &kx_Demolition::bombAssignMethod)
        .Field("plantKey", &kx_Demolition::plantKey)
        .Field("plantPadKey", &kx_Demolition::plantPadKey)
        .Field("Content", &kx_Demolition::Content, engine::Required)
        .Field("RoundFinishSound", &kx_Demolition::RoundFinishSound)
        .Field("SpectatorCamera", &kx_Demolition::SpectatorCamera)
        .Field("virtualAudioController", &kx_Demolition::virtualAudioController)
        .Field("UI", &kx_Demolition::UI)
        .Field("isLocalInZone", &kx_Demolition::isLocalInZone, engine::Transient)
        .Field("canPlant", &kx_Demolition::canPlant, engine::Transient)
        .Field("bombInSight", &kx_Demolition::bombInSight, engine::Transient)
        .Field("NumberOfRounds", &kx_Demolition::NumberOfRounds, engine::Transient)
        .Field("InitializatedRound", &kx_Demolition::InitializatedRound, engine::Transient)
        .Field("finalized", &kx_Demolition::finalized, engine::Transient)
        .Call("DMStartRound", &kx_Demolition::DMStartRound, online::From::Master)
        .Call("RPCPlayerDeath", &kx_Demolition::RPCPlayerDeath, online::From::Anyone);
}

bool kx_Demolition::UsesTouchButtons() {
    return kx_UtilityHelper::isMobile() && !engine::MouseCapture::IsEnabled();
}

// The keyboard's key stays in use while a pad is merely plugged in.
bool kx_Demolition::PlantKeyDown() const {
    return engine::Input::GetKeyDown(plantKey) || (kx_Input::isGamePad() && engine::Input::GetKeyDown(plantPadKey));
}

// Takes the same keys as PlantKeyDown, so whichever key began the action can also end it.
bool kx_Demolition::PlantKeyUp() const {
    return engine::Input::GetKeyUp(plantKey) || (kx_Input::isGamePad() && engine::Input::GetKeyUp(plantPadKey));
}

// Names the pad's key while a pad is in use, although the keyboard's key works too.
std::string kx_Demolition::PlantKeyLabel() const {
    return engine::ToUpper(KRTA::InputManager::KeyLabel(kx_Input::isGamePad() ? plantPadKey : plantKey));
}

Ref<kx_Demolition> kx_Demolition::Instance() {
    return engine::Singleton<kx_Demolition>(engine::Inactive::Include);
}

void kx_Demolition::OnCreate() {
    // Has to be settled before Initialize, which uses UI unchecked.
    if (!UI) UI = kx_DemolitionUI::Instance();
    if (isRoomReady()) Initialize();
}

void kx_Demolition::Initialize() {
    // When SetUp declines, nothing is registered and the panel stays as it was.
    if (!SetUp(GameMode::DM, Content)) return;
    kx_RealtimeNetwork::Instance()->AddCallback(EventCodes::DemolitionRound, this, &kx_Demolition::OnEventReceived);
    kx_EventHandler::onLocalPlayerSpawn.Add(this, &kx_Demolition::OnLocalSpawn);
    UI->Init();
    virtualAudioController.Initialized(*this);
}

void kx_Demolition::OnDisable() {
    TearDown();
    // The network object may already be gone when this is disabled, so it is checked here, unlike
    // in Initialize.
    if (const auto bus = kx_RealtimeNetwork::Instance()) bus->RemoveCallback(this, &kx_Demolition::OnEventReceived);
    kx_EventHandler::onLocalPlayerSpawn.Remove(this, &kx_Demolition::OnLocalSpawn);
}

RoundPlayersPanel& kx_Demolition::Panel() const {
    return *UI;
}

void kx_Demolition::StartRound() {
    if (Network::IsMasterClient()) View().Call("DMStartRound", Target::All);
}

// Runs on every client. The old round is cleared first, then the bomb is laid out or given to a
// carrier, and the players spawn after a delay.
void kx_Demolition::DMStartRound() {
    BeginRound();
    const auto bombs = kx_DemolitionBombManager::Instance();
    bombs->StopAll();
    // Must come before the draw: it sets the carrier to -1 and would otherwise wipe the one just
    // assigned.
    ClearLocalFlags(true);
    if (bombAssignMethod == BombAssignMethod::PlayerPicked) {
        bombs->Bomb->ResetToInit();
    } else if (Network::IsMasterClient()) {
        // Both stay 0 when no carrier is found, and the event is sent all the same.
        int carrier = 0, view = 0;
        List<KRTAPlayerPtr> terrorists;
        // A candidate needs the right team, a real player behind it and a view, whose id goes into
        // the event.
        for (const KRTAPlayerPtr& actor : kx_GameManager::Instance()->OthersActorsInScene)
            if (actor && actor->Team == terroristsTeam && actor->isRealPlayer && actor->ActorView)
                terrorists.Add(actor);
        // The emptiness check also guards the random index. The master's own player is chosen only
        // when this list offers nobody.
        if (!terrorists.empty()) {
            const KRTAPlayerPtr& chosen = terrorists[engine::Random().Range(0, terrorists.Count())];
            carrier = chosen->ActorNumber();
            view = chosen->ActorView->ViewId();
        } else if (LocalTeam() == terroristsTeam) {
            carrier = Network::LocalPlayer().ActorNumber();
            view = kx_GameManager::LocalPlayerViewID;
        } else {
            Log::Info("There's not players in Terrorist team");
        }
        // Sent as an event so that receivers hand over the bomb in the same way, through
        // OnEventReceived.
        kx_RealtimeNetwork::Instance()->SendDataOverNetwork(
            EventCodes::DemolitionRound,
            {{"type", static_cast<int>(DemolitionEventType::CarrierAssign)}, {"carrierID", carrier}, {"viewID", view}});
    }
    UI->OnRoundStart();
    UI->InstancePlayers();
    UI->WaitingForRoundUI->SetActive(false);

    // The counterpart of OnFinishRound, which sets the flag when a round ends.
    kx_GameManager::Instance()->spawnInQueque = false;
    // A second start within the delay replaces the pending spawn, so the player is not spawned
    // twice.
    CancelInvoke(SpawnCall);
    Invoke(SpawnCall, SpawnDelay, &kx_Demolition::SpawnForRound);
    RoundStarted();
}

void kx_Demolition::SpawnForRound() {
    const Team team = LocalTeam();
    // Someone in neither team is not spawned and only has the spectator camera switched off.
    if (team == Team::Team1 || team == Team::Team2) kx_GameManager::Instance()->SpawnPlayer(team);
    if (SpectatorCamera) SpectatorCamera->SetActive(false);
}

// The carrier is part of the round, not of the local player's life, so it is cleared only on
// request.
void kx_Demolition::ClearLocalFlags(bool includingCarrier) {
    isLocalInZone = canPlant = false;
    WatchBomb(false);
    plantingZone = {};
    if (includingCarrier) kx_DemolitionBombManager::Instance()->carrierActorNumber = -1;
}

void kx_Demolition::WatchBomb(bool watch) {
    // Reset before the early return, so a stale sight does not survive when there is no player or
    // camera ray.
    bombInSight = false;
    const auto local = kx_PlayerReferences::LocalPlayer();
    const auto bomb = kx_DemolitionBombManager::Instance()->Bomb;
    if (!local || !local->cameraRay || !bomb) return;
    if (watch) {
        // Bomb id and BombSightId together identify the trigger; the removal below must pass the
        // same pair.
        local->cameraRay->AddTrigger(
            bomb->Self().InstanceId(), [this](bool inSight) { OnBombInSight(inSight); }, BombSightId);
    } else {
        local->cameraRay->RemoveTrigger(bomb->Self().InstanceId(), BombSightId);
    }
}

void kx_Demolition::OnEnterInZone(bool enter, kx_DemolitionBombZone& zone) {
    isLocalInZone = enter;
    const auto bombs = kx_DemolitionBombManager::Instance();
    const bool defender = LocalTeam() != terroristsTeam;
    if (enter) {
        // Only the carrier gets the plant guide, and only while the bomb can still be planted.
        if (bombs->isLocalPlayerTheCarrier() && bombs->Bomb->isAvailableToPlant()) {
            plantingZone = zone;
            canPlant = true;
            UI->ShowGuide(true, true);
        }
        // Defenders watch for the bomb only while inside a zone, which is where they may defuse
        // it.
        if (defender) WatchBomb(true);
    } else {
        canPlant = false;
        // Leaving the zone aborts an unfinished plant, and for defenders an unfinished defusal as
        // well.
        if (bombs->IsPlanting()) bombs->CancelPlant(false);
        UI->ShowGuide(true, false);
        if (defender) {
            if (bombs->IsDefusing()) bombs->CancelDefuse(false);
            WatchBomb(false);
            UI->ShowGuide(false, false);
        }
    }
    EnterInZone(enter);
}

void kx_Demolition::OnBombInSight(bool inSight) {
    const auto bombs = kx_DemolitionBombManager::Instance();
    // Seeing the bomb from outside the zone does not count.
    bombInSight = inSight && isLocalInZone;
    // Looking away interrupts the defusal, so the player must keep the bomb in view until it is
    // done.
    if (!bombInSight && bombs->IsDefusing()) bombs->CancelDefuse(false);
    UI->ShowGuide(false, bombInSight && bombs->Bomb->isAvailableToDefuse() && !bombs->Bomb->Detonated());
}

void kx_Demolition::OnLocalSpawn() {
    // The carrier must be kept: this spawn comes about a second after DMStartRound, when the new
    // carrier may already be assigned.
    ClearLocalFlags(false);
    UI->ShowGuide(true, false);
}

void kx_Demolition::OnLocalPlayerDeath() {
    const auto bombs = kx_DemolitionBombManager::Instance();
    // Cancelled before the flags are cleared, so no plant or defusal goes on for a dead player.
    bombs->CancelPlant(true);
    bombs->CancelDefuse(true);
    ClearLocalFlags(false);
    UI->ShowGuide(true, false);
    // Goes to all, the sender included, so the alive lists change by one path, RPCPlayerDeath.
    View().Call("RPCPlayerDeath", Target::All);
}

void kx_Demolition::OnLocalDeath(Ref<kx_KillCam> killCamera) {
    kx_DemolitionBombManager::Instance()->OnLocalDeath();
    LocalKillCamera = killCamera;
    SpectateTeamMate(false);
}

void kx_Demolition::RPCPlayerDeath(const online::MessageInfo& info) {
    // A death outside a running round must not touch the alive lists.
    if (!InitializatedRound || !info.sender) return;
    // Has to precede CheckRoundEnd, which judges by the lists without the dead player.
    RemoveAlive(info.sender);
    UI->OnPlayerDeath(info.sender);
    CheckRoundEnd();
}

// Every client gets here after a death, but only the master goes on to end the round, and
// RoundEnded keeps it from ending twice.
void kx_Demolition::CheckRoundEnd() {
    if (!InitializatedRound || RoundEnded() || !OneTeamWiped() || !Network::IsMasterClient()) return;
    const bool planted = kx_DemolitionBombManager::Instance()->Bomb->bombStatus == BombStatus::Actived;
    const AlivePlayers& terrorists = terroristsTeam == Team::Team1 ? Team1AlivePlayers : Team2AlivePlayers;
    // A planted bomb still has to be defused when only its planters are dead.
    if (terroristWinRequire == TerroristWinRequire::DefuseBomb && planted && terrorists.empty()) return;
    CallRoundFinish();
}

// Type 0 names no winner: each client works it out with GetWinner.
void kx_Demolition::CallRoundFinish() {
    SendRoundFinish(0);
}

void kx_Demolition::SendRoundFinish(int finalType, Team winner) {
    if (!Network::IsMasterClient()) return;
    wire::Table data{{"type", static_cast<int>(DemolitionEventType::RoundFinish)}, {"finalType", finalType}};
    // Only type 1 carries a winner, for an end that the alive players do not decide.
    if (finalType == 1) data.Set("winner", static_cast<int>(winner));
    kx_RealtimeNetwork::Instance()->SendDataOverNetwork(EventCodes::DemolitionRound, data);
}

void kx_Demolition::OnEventReceived(const wire::Table& data) {
    // Carrier and round end are the master's decisions, so the same event from another client is
    // dropped.
    if (!kx_RealtimeNetwork::Instance()->CurrentMessage().senderWasMaster) return;
    const int type = data.Get("type", -1);
    if (type == static_cast<int>(DemolitionEventType::CarrierAssign)) {
        kx_DemolitionBombManager::Instance()->Bomb->PickUp(data);
    } else if (type == static_cast<int>(DemolitionEventType::RoundFinish)) {
        OnFinishRound(data);
    }
}

void kx_Demolition::OnFinishRound(const wire::Table& data) {
    const int finalType = data.Get("finalType", 0);
    const int named = data.Get("winner", 0);
    // A named winner other than 1 or 2 becomes None: 7, or a missing entry read as 0, gives no
    // team the round.
    const Team winner =
        finalType == 1 ? (named == 1 || named == 2 ? static_cast<Team>(named) : Team::None) : GetWinner();
    kx_DemolitionBombManager::Instance()->StopAll();
    // If EndRound declines, the spawn flag and the looping sound are left as they are.
    if (!EndRound(winner)) return;
    kx_GameManager::Instance()->spawnInQueque = true;
    virtualAudioController.StopClip("planted loop");
}

// Ends the bomb's activity and its sound when time runs out; no winner is chosen here.
void kx_Demolition::OnFinishTime(bool) {
    kx_DemolitionBombManager::Instance()->StopAll();
    virtualAudioController.StopClip("planted loop");
}

void kx_Demolition::GameOver() {
    kx_MatchTimeManager::Instance()->FinishRound();
}

void kx_Demolition::OnOtherPlayerLeave(online::Player otherPlayer) {
    const auto bombs = kx_DemolitionBombManager::Instance();
    // Left to the master so that one client drops the bomb, not each of them. A cleared carrier is
    // -1.
    if (IsPlayed() && Network::IsMasterClient() && otherPlayer.ActorNumber() == bombs->carrierActorNumber)
        bombs->DropForMissingCarrier();
    if (IsPlayed()) OnPlayerLeftMatch(otherPlayer);
}

void kx_Demolition::OnRoomPropertiesUpdate(const wire::Table&) {
    // The scores are read again from the room whichever property changed, so the table is not
    // needed.
    UI->ShowScoresFromRoom();
}

REGISTER_COMPONENT(kx_DemolitionUI);
REGISTER_COMPONENT(kx_Demolition);
