/*
 * Tracks who stands in each base and turns enter, exit and death calls into captures that start,
 * pause or are cancelled. RpcChangePointState runs on all clients: it changes the actor lists,
 * decides from the head count and passes the decision to the base's component. A finished capture
 * writes its owner back into the same kx_CPBaseInfo record, and the master's repeating
 * ManageTickets counts those owners to pay the teams. The master sends a player who joins late a
 * text snapshot of the records, and a restart clears them.
 */
#include "game/match/modes/cover_point.h"

#include "engine/audio/audio_source.h"
#include "game/ground/network/extensions.h"
#include "game/ground/network/realtime_callbacks.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/room_settings.h"
#include "game/match/modes/cover_point_base.h"
#include "game/match/modes/mode_panels.h"

using online::Network;

namespace {

constexpr const char* TicketsCall = "ManageTickets";
constexpr int SyncFields = 4;

// Actors 3 and 7 give "3,7". An empty list gives an empty string, which ParseActors turns back
// into an empty list.
std::string JoinActors(const List<int>& actors) {
    std::string joined;
    for (const int actor : actors) joined += (joined.empty() ? "" : ",") + std::to_string(actor);
    return joined;
}

/// None when any of them is not a whole number.
std::optional<List<int>> ParseActors(const std::string& text) {
    List<int> actors;
    // Nobody inside is a valid state, so it must differ from nullopt, which makes ApplySyncData
    // skip the whole line.
    if (text.empty()) return actors;
    for (const std::string& piece : engine::Split(text, ',')) {
        const auto actor = engine::ParseInt(piece);
        if (!actor) return std::nullopt;
        actors.Add(*actor);
    }
    return actors;
}

// Any team but Team1 counts as Team2 here, so adding and removing a player of a given team reach
// the same list.
Team TeamOf(const online::Player& player) {
    return kx_Extensions::GetPlayerTeam(player) == Team::Team1 ? Team::Team1 : Team::Team2;
}

}  // namespace

void kx_CPBaseInfo::Describe(engine::Type<kx_CPBaseInfo>& type) {
    type.Field("Name", &kx_CPBaseInfo::Name)
        .Field("Letter", &kx_CPBaseInfo::Letter)
        .Field("pointBase", &kx_CPBaseInfo::pointBase, engine::Required)
        .Field("pointStatus", &kx_CPBaseInfo::pointStatus, engine::Transient)
        .Field("TeamOwner", &kx_CPBaseInfo::TeamOwner, engine::Transient)
        .Field("team1ActorsIn", &kx_CPBaseInfo::team1ActorsIn, engine::Transient)
        .Field("team2ActorsIn", &kx_CPBaseInfo::team2ActorsIn, engine::Transient);
}

void kx_CPBaseInfo::AddPlayerInPoint(const online::Player& player) {
    List<int>& actors = ActorsOf(TeamOf(player));
    // The head counts decide who captures, so a repeated Taking call must not count one player
    // twice.
    if (!actors.Contains(player.ActorNumber())) actors.Add(player.ActorNumber());
}

bool kx_CPBaseInfo::CanTakePoint(Team team) const {
    // Reduced to one of the two teams before OppsositeTeam is asked. Two against one gives true
    // for the two; one against one gives false for both.
    const Team own = team == Team::Team1 ? Team::Team1 : Team::Team2;
    return ActorsOf(kx_Extensions::OppsositeTeam(own)).Count() < ActorsOf(own).Count();
}

void kx_CPBaseInfo::CheckNewEntrance(const online::Player& player, CovertPointStatus newStatus) {
    const Team team = kx_Extensions::GetPlayerTeam(player);
    if (newStatus == CovertPointStatus::Taking) {
        // Nothing to start when the team already owns the base or its capture is already running.
        if (TeamOwner != team && pointBase->TakingTeam() != team) pointBase->StartTakingThisPoint(team);
    } else if (pointStatus == CovertPointStatus::Taking || team1ActorsIn.Count() == team2ActorsIn.Count()) {
        // Also after somebody left: an enemy who evens the numbers holds the capture.
        pointBase->StopTaking();
    }
}

bool kx_CPBaseInfo::RemovePlayerFromPoint(const online::Player& player) {
    ActorsOf(TeamOf(player)).Remove(player.ActorNumber());
    return team1ActorsIn.empty() && team2ActorsIn.empty();
}

void kx_CPBaseInfo::CheckExit(const online::Player& player) {
    // The caller has already removed the leaver, so these are the players who remain. From two
    // against two, one Team2 exit leaves two against one and Team1 starts capturing.
    const int team1 = team1ActorsIn.Count(), team2 = team2ActorsIn.Count();
    if (team1 != team2) {
        // Also for the owners, who then take their base again.
        const Team majority = team1 > team2 ? Team::Team1 : Team::Team2;
        if (pointBase->TakingTeam() != majority) pointBase->StartTakingThisPoint(majority);
    } else if (team1 != 0) {
        // Even numbers with people still inside only pause the capture, so the progress is kept
        // for whoever gains the majority.
        pointBase->StopTaking();
    } else if (kx_Extensions::GetPlayerTeam(player) != TeamOwner) {
        // The last one out was not of the owners: the partial capture is dropped and the next one
        // begins from zero.
        pointBase->CancelTaking();
    }
}

void kx_CPBaseInfo::SetStatus(CovertPointStatus newStatus, Team team) {
    if (newStatus == CovertPointStatus::Taking && pointStatus == CovertPointStatus::Taked && team == TeamOwner) return;
    pointStatus = newStatus;
}

bool kx_CPBaseInfo::OwnerTeamContainPlayer(int actorNumber) const {
    // The None check is needed because ActorsOf(None) returns the Team2 list, and Team2 players
    // would pass for owners of a free base.
    return TeamOwner != Team::None && ActorsOf(TeamOwner).Contains(actorNumber);
}

// Any client may report a move of its player, but only the master may send the snapshot, because
// it overwrites owners and states.
void kx_CoverPoint::Describe(engine::Type<kx_CoverPoint>& type) {
    type.Field("TimeToDominatePoint", &kx_CoverPoint::TimeToDominatePoint)
        .Field("PlayerScorePerCapture", &kx_CoverPoint::PlayerScorePerCapture)
        .Field("TicketsPerBase", &kx_CoverPoint::TicketsPerBase)
        .Field("TicketsEachSeconds", &kx_CoverPoint::TicketsEachSeconds)
        .Field("objetivePoints", &kx_CoverPoint::objetivePoints)
        .Field("CPObjects", &kx_CoverPoint::CPObjects, engine::Required)
        .Field("CoverPointSound", &kx_CoverPoint::CoverPointSound)
        .Call("RpcChangePointState", &kx_CoverPoint::RpcChangePointState, online::From::Anyone)
        .Call("SyncCoverPointGame", &kx_CoverPoint::SyncCoverPointGame, online::From::Master);
}

Ref<kx_CoverPoint> kx_CoverPoint::Instance() {
    return engine::Singleton<kx_CoverPoint>();
}

void kx_CoverPoint::OnCreate() {
    Source = GetComponent<engine::AudioSource>();
    if (isConnected()) Initialize();
}

void kx_CoverPoint::Initialize() {
    const auto manager = kx_GameManager::Instance();
    playing_ = manager->IsGameMode(GameMode::CP, this);
    CPObjects->SetActive(playing_);
    // With playing_ false, StartTickets and OnMatchRestart do nothing and the bases ignore players
    // who enter.
    if (!playing_) return kx_CovertPointUI::Instance()->Hide();

    manager->SetGameState(MatchState::Starting);
    kx_CovertPointUI::Instance()->SetUp();
    CheckScore();
    StartTickets();
}

void kx_CoverPoint::OnEnable() {
    kx_RealtimeCallbacks::MasterClientSwitched.Add(this, &kx_CoverPoint::OnMasterClientSwitched);
    // OnDisable cancelled the repeating call, so enabling again has to take it up. Before
    // Initialize has run, playing_ is still false and this is skipped.
    if (playing_) StartTickets();
}

void kx_CoverPoint::OnDisable() {
    kx_RealtimeCallbacks::MasterClientSwitched.RemoveAll(this);
    CancelInvoke(TicketsCall);
}

void kx_CoverPoint::OnMasterClientSwitched(online::Player newMaster) {
    // The new master takes over the tickets; the call of a former master cancels itself in
    // ManageTickets.
    if (newMaster.IsLocal()) StartTickets();
}

void kx_CoverPoint::StartTickets() {
    // Initialize, OnEnable and a master switch all lead here. The IsInvoking check keeps a second
    // schedule from paying every base twice.
    if (!playing_ || !Network::IsMasterClient() || IsInvoking(TicketsCall)) return;
    const auto every = static_cast<float>(TicketsEachSeconds);
    // The first payment also waits a full interval: with the default of 3, tickets come after 3, 6
    // and 9 seconds.
    InvokeRepeating(TicketsCall, every, every, &kx_CoverPoint::ManageTickets);
}

// The id can come from another client, hence the null for one out of range. The pointer leads into
// objetivePoints itself, so do not keep it across a change of that list's size.
kx_CPBaseInfo* kx_CoverPoint::Point(int pointID) {
    return pointID >= 0 && pointID < objetivePoints.Count() ? &objetivePoints[pointID] : nullptr;
}

void kx_CoverPoint::OnLocalPlayerEnterInPoint(kx_CoverPointBase& point) {
    // While the flag is set, OnTriggerEnter ignores further contacts, so one stay is announced
    // once.
    point.isLocalIn = true;
    View().Call("RpcChangePointState", online::Target::All, point.PointID, CovertPointStatus::Taking);
}

void kx_CoverPoint::OnLocalPlayerExitPoint(kx_CoverPointBase& point) {
    View().Call("RpcChangePointState", online::Target::All, point.PointID, CovertPointStatus::Eviction);
    kx_CovertPointUI::Instance()->ShowBar(false, 0.0f, TimeToDominatePoint);
    point.isLocalIn = false;
}

void kx_CoverPoint::OnLocalPlayerDeath() {
    OnPlayerDeath(Network::LocalPlayer().ActorNumber());
}

// Receivers remove the sender of the call, not actorNumber, so this must run on the dead player's
// own client. Each base that lists the actor is left, not just the first one found.
void kx_CoverPoint::OnPlayerDeath(int actorNumber) {
    for (int index = 0; index < objetivePoints.Count(); ++index) {
        kx_CPBaseInfo& point = objetivePoints[index];
        if (!point.Contains(actorNumber)) continue;
        View().Call("RpcChangePointState", online::Target::All, index, CovertPointStatus::Eviction);
        point.pointBase->isLocalIn = false;
        kx_CovertPointUI::Instance()->ShowBar(false, 0.0f, TimeToDominatePoint);
    }
}

void kx_CoverPoint::RpcChangePointState(int pointID, CovertPointStatus newState, const online::MessageInfo& info) {
    kx_CPBaseInfo* point = Point(pointID);
    if (!point || !info.sender) return;
    const Team team = kx_Extensions::GetPlayerTeam(info.sender);
    if (newState == CovertPointStatus::Eviction) {
        // Must precede CheckExit, which counts the lists without the leaver. If others remain,
        // newState stays Eviction and is stored as such.
        if (point->RemovePlayerFromPoint(info.sender)) {
            newState = point->TeamOwner == Team::None ? CovertPointStatus::Untaked : CovertPointStatus::Taked;
        }
        point->CheckExit(info.sender);
    } else if (newState == CovertPointStatus::Taking) {
        // Added before the count so that the newcomer is included: alone in the base it is one
        // against zero, Taking; with one enemy inside it is one against one, Contested.
        point->AddPlayerInPoint(info.sender);
        newState = point->CanTakePoint(team) ? CovertPointStatus::Taking : CovertPointStatus::Contested;
        point->CheckNewEntrance(info.sender, newState);
    } else {
        // Only entering and leaving can be requested; the other states are worked out here and
        // never accepted from a sender.
        return;
    }
    // Stored last, because CheckNewEntrance still needs the former pointStatus to see that a
    // capture was under way.
    point->SetStatus(newState, team);
}

void kx_CoverPoint::ManageTickets() {
    if (!Network::IsMasterClient()) return CancelInvoke(TicketsCall);
    for (const Team team : {Team::Team1, Team::Team2}) {
        // Two bases at the default of 5 make 10 tickets per interval. A team without a base causes
        // no room update.
        const int tickets = TicketsPerBase * GetTeamBases(team);
        if (tickets > 0) kx_Extensions::SetTeamScore(Network::CurrentRoom(), team, tickets);
    }
}

// Looks at the owner alone, so a base under attack goes on paying its holder until the capture is
// complete.
int kx_CoverPoint::GetTeamBases(Team team) const {
    return static_cast<int>(std::ranges::count(objetivePoints, team, &kx_CPBaseInfo::TeamOwner));
}

void kx_CoverPoint::CheckScore() {
    ShowScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
    CheckScores(ScoreOf(Team::Team1), ScoreOf(Team::Team2));
}

int kx_CoverPoint::ScoreToWin() const {
    return kx_RoomSettings::Instance()->GameGoal;
}

void kx_CoverPoint::ShowScores(int team1, int team2) {
    kx_CovertPointUI::Instance()->UpdateScore(team1, team2);
}

// Points handed in here change nothing; this class pays the teams through ManageTickets.
void kx_CoverPoint::OnLocalPoint(int, Team) {}

void kx_CoverPoint::OnCoverPoint() {
    if (Source && CoverPointSound) Source->PlayOneShot(CoverPointSound);
}

void kx_CoverPoint::OnOtherPlayerEnter(online::Player newPlayer) {
    // Only the master answers, and only to the newcomer, so a single snapshot arrives.
    if (Network::IsMasterClient()) View().Call("SyncCoverPointGame", newPlayer, BuildSyncData());
}

void kx_CoverPoint::OnOtherPlayerLeave(online::Player otherPlayer) {
    // Both lists are searched, so the team of a player who has gone need not be known.
    for (kx_CPBaseInfo& point : objetivePoints) {
        point.team1ActorsIn.Remove(otherPlayer.ActorNumber());
        point.team2ActorsIn.Remove(otherPlayer.ActorNumber());
    }
}

void kx_CoverPoint::OnMatchRestart() {
    if (!playing_) return;
    // The bodies went without leaving the bases, and the scores are wiped: nobody holds or stands in any.
    for (kx_CPBaseInfo& point : objetivePoints) {
        point.pointStatus = CovertPointStatus::Untaked;
        point.TeamOwner = Team::None;
        point.team1ActorsIn.clear();
        point.team2ActorsIn.clear();
        point.pointBase->isLocalIn = false;
        // Comes after TeamOwner is reset, because CancelTaking repaints the base in its owner's
        // colour.
        point.pointBase->CancelTaking();
    }
    kx_CovertPointUI::Instance()->SetUp();
}

// A line reads status, owner, Team1 actors, Team2 actors, split by bars. It carries no id: its
// place in the text is the base's index. A change to the layout must also be made in SyncFields
// and ApplySyncData.
std::string kx_CoverPoint::BuildSyncData() const {
    std::string data;
    for (const kx_CPBaseInfo& point : objetivePoints) {
        data +=
            engine::Format("{0}|{1}|{2}|{3}\n", static_cast<int>(point.pointStatus), static_cast<int>(point.TeamOwner),
                           JoinActors(point.team1ActorsIn), JoinActors(point.team2ActorsIn));
    }
    return data;
}

void kx_CoverPoint::SyncCoverPointGame(std::string data) {
    Log::Info("Sync Data: {}", data);
    ApplySyncData(data);
}

void kx_CoverPoint::ApplySyncData(const std::string& data) {
    int index = 0;
    for (const std::string& line : engine::Split(data, '\n')) {
        if (line.empty()) continue;
        // The index moves on even when the line is then rejected, so a bad line cannot shift the
        // later ones to the wrong base.
        kx_CPBaseInfo* point = Point(index++);
        const List<std::string> fields = engine::Split(line, '|');
        if (!point || fields.Count() != SyncFields) continue;
        const auto status = engine::ParseInt(fields[0]);
        const auto owner = engine::ParseInt(fields[1]);
        const auto team1 = ParseActors(fields[2]), team2 = ParseActors(fields[3]);
        // The numbers are checked against the enum ranges before they are cast.
        const bool known = status && *status >= 0 && *status <= static_cast<int>(CovertPointStatus::Eviction) &&
                           owner && *owner >= 0 && *owner <= static_cast<int>(Team::All);
        // All fields are parsed before the first write, so a rejected line leaves its base as it
        // was.
        if (!known || !team1 || !team2) continue;

        point->pointStatus = static_cast<CovertPointStatus>(*status);
        point->TeamOwner = static_cast<Team>(*owner);
        // Merged, not replaced: players whose enter calls came before the snapshot stay listed,
        // and nobody is listed twice.
        for (const int actor : *team1)
            if (!point->team1ActorsIn.Contains(actor)) point->team1ActorsIn.Add(actor);
        for (const int actor : *team2)
            if (!point->team2ActorsIn.Contains(actor)) point->team2ActorsIn.Add(actor);
        point->pointBase->RefreshInfo();
    }
}

REGISTER_COMPONENT(kx_CoverPoint);
