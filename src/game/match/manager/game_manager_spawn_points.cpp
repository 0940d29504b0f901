/*
 * Sorts the map's spawn points into lists and picks where a player appears. Registration fills the
 * two team lists, AllSpawnPoints for free-for-all, and TempSpawnPoints, the pool that
 * GetAnSpawnPoint empties point by point. GetSpawn turns a chosen point into a position and
 * rotation. An empty list is replaced by the other team's points or by every point of the map.
 */
#include "game/match/manager/game_manager.h"
#include "game/match/spawning/spawn_point.h"

namespace {

constexpr float SpawnLift = 0.55f;

void AddOnce(kx_GameManager::SpawnPointList& points, Object& point) {
    if (!points.Contains(point)) points.Add(point);
}

}  // namespace

void kx_GameManager::RegisterSpawnPoint(kx_SpawnPoint& point) {
    if (point.m_Team == Team::Team1) AddOnce(DeltaSpawnPoint, point.Self());
    if (point.m_Team == Team::Team2) AddOnce(ReconSpawnPoint, point.Self());
    if (point.m_Team != Team::All) return;
    AddOnce(AllSpawnPoints, point.Self());
    AddOnce(TempSpawnPoints, point.Self());
}

void kx_GameManager::RegisterEditorSpawnPoint(kx_SpawnPointEditor& point) {
    if (point.m_Team == Team::None) return;
    if (point.m_Team == Team::Team1) AddOnce(DeltaSpawnPoint, point.Self());
    if (point.m_Team == Team::Team2) AddOnce(ReconSpawnPoint, point.Self());
    // In a user level the teams' points serve free-for-all as well.
    AddOnce(AllSpawnPoints, point.Self());
    AddOnce(TempSpawnPoints, point.Self());
}

kx_GameManager::SpawnPointList kx_GameManager::EverySpawnPoint() const {
    SpawnPointList points = AllSpawnPoints;
    // A point of a user level can stand in a team's list and in AllSpawnPoints; entered twice, it
    // would be drawn more often than the rest.
    for (const auto& point : DeltaSpawnPoint) AddOnce(points, *point);
    for (const auto& point : ReconSpawnPoint) AddOnce(points, *point);
    return points;
}

bool kx_GameManager::HasTeamSpawnPoints(Team team) const {
    if (team == Team::Team1) return !DeltaSpawnPoint.empty();
    return team == Team::Team2 && !ReconSpawnPoint.empty();
}

const kx_GameManager::SpawnPointList& kx_GameManager::SpawnPointsOf(Team team) {
    if (team != Team::Team1 && team != Team::Team2) return AllSpawnPoints;
    SpawnPointList& own = team == Team::Team1 ? DeltaSpawnPoint : ReconSpawnPoint;
    // The borrowed points are stored in the team's own list, so HasTeamSpawnPoints answers true
    // for it from then on.
    if (own.empty()) own = team == Team::Team1 ? ReconSpawnPoint : DeltaSpawnPoint;
    return own;
}

// The millisecond of the run's own clock: as unforeseeable as the wall clock's in play, and the same in every stepped
// run, where the wall clock would make each run of a seeded match differ from the last.
void kx_GameManager::Reseed() {
    constexpr double MillisecondsPerSecond = 1000.0;
    // At 12.25 seconds the seed is 250; draws within the same millisecond start from the same
    // seed.
    random_.Seed(static_cast<std::uint64_t>(std::fmod(Time::Real(), 1.0) * MillisecondsPerSecond));
}

bool kx_GameManager::GetSpawn(const SpawnPointList& list, Vector3& position, Quaternion& rotation, bool all) {
    Reseed();
    const SpawnPointList points = list.empty() ? EverySpawnPoint() : list;
    if (points.empty()) {
        Log::Error("The map has no spawn point.");
        return false;
    }
    const int index = random_.Range(0, points.Count());
    const Ref<Object> point = all ? GetAnSpawnPoint() : points[index];
    // Only x and z scatter, while the height is fixed: a SpawnSpace of 2 and a sphere point of
    // (0.5, 0.9, -0.25) put the player (1, 0.55, -0.5) away from the point. The point's object
    // must have a SpawnArea.
    const Vector3 offset = random_.InsideSphere() * point->GetComponent<SpawnArea>()->SpawnSpace;
    position = point->Position() + Vector3(offset.x, SpawnLift, offset.z);
    rotation = point->Rotation();
    return true;
}

Ref<Object> kx_GameManager::GetAnSpawnPoint() {
    Reseed();
    if (TempSpawnPoints.empty()) TempSpawnPoints = EverySpawnPoint();
    if (TempSpawnPoints.empty()) return {};

    const int index = random_.Range(0, TempSpawnPoints.Count());
    const Ref<Object> point = TempSpawnPoints[index];
    TempSpawnPoints.RemoveAt(index);
    // Refilled at once from the free-for-all points; left empty, the pool would take in the teams'
    // points through EverySpawnPoint on the next call.
    if (TempSpawnPoints.empty()) TempSpawnPoints = AllSpawnPoints;
    return point;
}

Ref<Object> kx_GameManager::GetAnTeamSpawnPoint(Team team, bool sequencial) {
    Reseed();
    SpawnPointList points = SpawnPointsOf(team);
    if (points.empty()) points = EverySpawnPoint();
    if (points.empty()) return {};
    if (!sequencial) return points[random_.Range(0, points.Count())];

    int& cursor = team == Team::Team1 ? currentDeltaSpawnPoint_ : currentReconSpawnPoint_;
    // The cursor steps before it is read: with three points and a start at 0 the calls give 1, 2,
    // 0.
    cursor = (cursor + 1) % points.Count();
    return points[cursor];
}
