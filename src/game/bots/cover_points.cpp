/*
 * Answers a bot's search for cover by scanning AllCovers for distance, then turns to a
 * neighbouring point if the one found was handed out too recently. In a level scene each point
 * adds itself to that static list as it starts, and the manager links points that stand close
 * together. Destroying the manager empties the list, which would otherwise outlive the scene.
 */
#include "game/bots/cover_points.h"

#include "game/ground/utility/utility_helper.h"

namespace {

using Points = List<Ref<kx_AICoverPoint>>;

constexpr float NeighbourDistance = 20.0f;
constexpr float FarthestCover = 100000.0f;

Ref<kx_AICoverPoint> AnyOf(const Points& points) {
    return points.empty() ? nullptr : points[engine::Random().Range(0, points.Count())];
}

// The list comes by value, so filtering leaves the caller's own, such as AllCovers, untouched. A
// point exactly at the radius stays in.
Points Within(Points points, const Object& centre, float radius) {
    points.RemoveAll([&](const Ref<kx_AICoverPoint>& point) {
        return !point || engine::Distance(point->Self().Position(), centre.Position()) > radius;
    });
    return points;
}

Ref<kx_AICoverPoint> Nearest(const Object& target, float limit, Ref<kx_AICoverPoint> except) {
    Ref<kx_AICoverPoint> nearest;
    for (const Ref<kx_AICoverPoint>& point : kx_AICovertPointManager::AllCovers) {
        if (!point || point == except) continue;
        const float distance = engine::Distance(point->Self().Position(), target.Position());
        // The limit shrinks with each hit: from 50, points at 30, 40 and 12 take it to 30 and then
        // 12, and the last one wins. Of two equally near points the first is kept.
        if (distance >= limit) continue;
        limit = distance;
        nearest = point;
    }
    return nearest;
}

}  // namespace

REGISTER_COMPONENT(kx_AICoverPoint);
REGISTER_COMPONENT(kx_AICovertPointManager);

void kx_AICoverPoint::Describe(engine::Type<kx_AICoverPoint>& type) {
    type.Field("Crouch", &kx_AICoverPoint::Crouch);
}

void kx_AICoverPoint::OnStart() {
    if (kx_UtilityHelper::IsLevelScene()) kx_AICovertPointManager::Register(*this);
}

void kx_AICovertPointManager::Describe(engine::Type<kx_AICovertPointManager>& type) {
    type.Field("MaxDistance", &kx_AICovertPointManager::MaxDistance)
        .Field("UsageTime", &kx_AICovertPointManager::UsageTime);
}

void kx_AICovertPointManager::OnStart() {
    if (kx_UtilityHelper::IsLevelScene()) FindAndFixNeighbors();
}

void kx_AICovertPointManager::OnDestroy() {
    AllCovers.clear();
}

void kx_AICovertPointManager::FindAndFixNeighbors() {
    // Asks the engine for the points, because AllCovers may still be filling while components
    // start.
    const Points points = engine::FindAll<kx_AICoverPoint>();
    for (const Ref<kx_AICoverPoint>& point : points) {
        point->NeighbordPoints = Within(points, point->Self(), NeighbourDistance);
        // At distance zero from itself, the point has passed the radius test and would otherwise
        // be its own neighbour.
        point->NeighbordPoints.Remove(point);
    }
}

Ref<kx_AICoverPoint> kx_AICovertPointManager::GetCloseCover(const Object& target,
                                                            Ref<kx_AICoverPoint> overrdidePoint) const {
    return CheckCoverUsage(Nearest(target, MaxDistance, overrdidePoint));
}

Ref<kx_AICoverPoint> kx_AICovertPointManager::GetCloseCoverForced(const Object& target) const {
    return CheckCoverUsage(Nearest(target, FarthestCover, nullptr));
}

Ref<kx_AICoverPoint> kx_AICovertPointManager::GetCoverOnRadius(const Object& target, float radius) const {
    const Points near = Within(AllCovers, target, radius);
    // Does not go through CheckCoverUsage, so lastUseTime is neither read nor stamped here.
    return AnyOf(near.empty() ? AllCovers : near);
}

Ref<kx_AICoverPoint> kx_AICovertPointManager::CheckCoverUsage(Ref<kx_AICoverPoint> coverSource) const {
    if (!coverSource) return nullptr;
    // With UsageTime 10, a point handed out at 100 and found again at 104 is not free, so a random
    // neighbour is stamped and returned. A busy point without neighbours is handed out again.
    const bool isFree = Time::Now() - coverSource->lastUseTime > UsageTime;
    const Ref<kx_AICoverPoint> neighbour = isFree ? nullptr : AnyOf(coverSource->NeighbordPoints);
    const Ref<kx_AICoverPoint> point = neighbour ? neighbour : coverSource;
    point->lastUseTime = Time::Now();
    return point;
}
