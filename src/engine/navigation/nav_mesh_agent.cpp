#include "engine/navigation/nav_mesh_agent.h"

#include <DetourPathCorridor.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using navigation::NavMeshData;

/// A destination that has moved less than this is the same one.
constexpr float SameDestination = 0.05f;
/// One that has moved less than this is followed without a new search.
constexpr float NearbyDestination = 1.0f;
constexpr float Arrival = 0.05f;
constexpr float MovedByOthers = 0.01f;
/// How often, and how far ahead, an agent looks for a straighter way than its polygons give.
constexpr float ShortcutSeconds = 0.25f, ShortcutRange = 15.0f;
/// Agents give way to each other within this many times the sum of their radii.
constexpr float AvoidanceRange = 2.5f;
constexpr float PushApartSpeed = 2.0f;
constexpr float StoreyHeight = 1.8f;
constexpr float TurningSpeed = 0.2f;

Vector3 Level(const Vector3& vector) {
    return {vector.x, 0.0f, vector.z};
}

}  // namespace

/// Moves the enabled agents once a frame.
class AgentSystem : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Navigation || Time::Delta() <= 0.0f) return;
        for (NavMeshAgent* agent : agents) agent->Advance(agents, Time::Delta());
    }

    std::vector<NavMeshAgent*> agents;
};

/// An enabled agent's place on the mesh and its way.
struct NavMeshAgent::Walker {
    Vector3 Position() const { return glm::make_vec3(corridor.getPos()); }
    Vector3 End() const { return glm::make_vec3(corridor.getTarget()); }

    /// The next two corners of the path; its end where it has fewer.
    std::array<Vector3, 2> NextCorners() {
        // The search also returns the corner underfoot, and then drops it, with any other that near. Each corner more
        // costs the search the polygons up to it, so a longer one is only made when that left too few.
        constexpr int Usual = 3, Longest = 4;
        std::array<Vector3, Longest> corners;
        std::array<unsigned char, Longest> flags;
        std::array<dtPolyRef, Longest> polygons;
        int count = 0;
        for (const int searched : {Usual, Longest}) {
            count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), searched, mesh->Query(),
                                         mesh->Filter());
            if (count >= 2 || (count > 0 && flags[count - 1] & DT_STRAIGHTPATH_END)) break;
        }
        return {count > 0 ? corners[0] : End(), count > 1 ? corners[1] : End()};
    }

    /// None while the agent is on no mesh.
    std::shared_ptr<NavMeshData> mesh;
    dtPathCorridor corridor;
    /// As it was asked for.
    std::optional<Vector3> destination;
    bool hasPath = false;
    /// Where the agent last left its object.
    Vector3 objectPosition{Infinity};
    float untilShortcut = 0.0f;
};

REGISTER_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::speed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("velocity", &NavMeshAgent::velocity_, Transient);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    walker_ = std::make_unique<Walker>();
    walker_->corridor.init(NavMeshData::MaxRoutePolygons);
    SystemOf<AgentSystem>().agents.push_back(this);
}

void NavMeshAgent::OnDisable() {
    std::erase(SystemOf<AgentSystem>().agents, this);
    walker_.reset();
    velocity_ = {};
}

bool NavMeshAgent::IsOnNavMesh() {
    return Attach();
}

bool NavMeshAgent::Attach() {
    if (!walker_) return false;
    Walker& walker = *walker_;
    const std::shared_ptr<NavMeshData> mesh = NavMeshData::Active();
    const bool moved = updatePosition && !(Distance(Self().Position(), walker.objectPosition) <= MovedByOthers);
    if (mesh && mesh == walker.mesh && !moved) return true;

    const auto place = mesh ? mesh->Locate(Self().Position() + Axis::Down * baseOffset) : std::nullopt;
    walker.mesh = place ? mesh : nullptr;
    if (!place) return false;
    walker.objectPosition = Self().Position();
    walker.corridor.reset(place->polygon, &place->position.x);
    const std::optional<Vector3> destination = std::exchange(walker.destination, std::nullopt);
    if (std::exchange(walker.hasPath, false)) Plan(*destination);
    return true;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    if (!Attach()) return false;
    Walker& walker = *walker_;
    if (walker.destination && Distance(*walker.destination, destination) < SameDestination) {
        walker.hasPath = walker.hasPath || Distance(walker.Position(), walker.End()) > stoppingDistance + Arrival;
        return true;
    }
    return Plan(destination);
}

bool NavMeshAgent::Plan(const Vector3& destination) {
    Walker& walker = *walker_;
    const auto end = walker.mesh->Locate(destination);
    if (!end) {
        ResetPath();
        status_ = PathStatus::Invalid;
        return false;
    }

    const bool nearby =
        walker.hasPath && status_ == PathStatus::Complete && Distance(walker.End(), end->position) < NearbyDestination;
    if (nearby) walker.corridor.moveTargetPosition(&end->position.x, walker.mesh->Query(), walker.mesh->Filter());
    if (!nearby || walker.corridor.getLastPoly() != end->polygon) {
        const auto route = walker.mesh->FindRoute({walker.corridor.getFirstPoly(), walker.Position()}, *end);
        walker.corridor.setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
        status_ = route.complete ? PathStatus::Complete : PathStatus::Partial;
        walker.untilShortcut = 0.0f;
    }
    walker.destination = destination;
    walker.hasPath = true;
    return true;
}

Vector3 NavMeshAgent::Destination() const {
    return walker_ && walker_->destination ? walker_->End() : Self().Position();
}

void NavMeshAgent::ResetPath() {
    if (!walker_) return;
    walker_->hasPath = false;
    walker_->destination.reset();
}

bool NavMeshAgent::HasPath() const {
    return walker_ && walker_->mesh && walker_->hasPath;
}

float NavMeshAgent::RemainingDistance() const {
    if (!HasPath()) return 0.0f;
    const dtPathCorridor& corridor = walker_->corridor;
    const std::span polygons(corridor.getPath(), static_cast<size_t>(corridor.getPathCount()));
    return NavMeshPath{status_, walker_->mesh->Corners(walker_->Position(), walker_->End(), polygons)}.Length();
}

Vector3 NavMeshAgent::SteeringTarget() const {
    return HasPath() ? walker_->NextCorners()[0] : Self().Position();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    ResetPath();
    velocity_ = {};
    Self().SetPosition(position);
    if (walker_) walker_->mesh.reset();
    if (!Attach()) return false;
    PlaceObject(Infinity);
    return true;
}

Vector3 NavMeshAgent::DesiredVelocity() {
    Walker& walker = *walker_;
    if (!walker.hasPath || isStopped) return {};
    if (walker.untilShortcut <= 0.0f) {
        walker.untilShortcut = ShortcutSeconds;
        const Vector3 afterNext = walker.NextCorners()[1];
        walker.corridor.optimizePathTopology(walker.mesh->Query(), walker.mesh->Filter());
        walker.corridor.optimizePathVisibility(&afterNext.x, ShortcutRange, walker.mesh->Query(),
                                               walker.mesh->Filter());
    }

    const auto corners = walker.NextCorners();
    const Vector3 toNext = Level(corners[0] - walker.Position());
    const float remaining = Length(toNext) + Distance(corners[0], corners[1]) + Distance(corners[1], walker.End());
    if (remaining <= stoppingDistance + Arrival) {
        walker.hasPath = false;
        return {};
    }
    // Braking starts a little early, so that the end is not overshot.
    const float brakingSpeed = std::sqrt(acceleration * (remaining - stoppingDistance));
    return Normalized(toNext) * std::min(speed, brakingSpeed);
}

Vector3 NavMeshAgent::Avoidance(std::span<NavMeshAgent* const> agents, const Vector3& desired) const {
    const Vector3 heading = Normalized(desired), right = Cross(Axis::Up, heading);
    Vector3 correction(0.0f);
    // `feet` is where the other stands; `first` breaks the tie of two on one spot.
    const auto giveWay = [&](const Vector3& feet, float otherRadius, const Vector3& otherVelocity, bool first) {
        const Vector3 offset = feet - walker_->Position();
        const float touching = radius + otherRadius, distance = Length(Level(offset));
        if (distance > touching * AvoidanceRange || std::abs(offset.y) > StoreyHeight) return;

        if (distance < touching) {
            const Vector3 apart = distance > 0.0f ? -Level(offset) / distance : Axis::Right * (first ? 1.0f : -1.0f);
            correction += apart * PushApartSpeed * (1.0f - distance / touching);
        }
        const float sideways = Dot(offset, right);
        if (Dot(offset, heading) > 0.0f && std::abs(sideways) < touching) {
            // Head on, both keep to their right.
            const float closing = std::max(Dot(desired - otherVelocity, heading), 0.0f);
            const float urgency = 1.0f - distance / (touching * AvoidanceRange);
            correction += right * (sideways > Arrival ? -1.0f : 1.0f) * closing * urgency;
        }
    };
    for (const NavMeshAgent* other : agents) {
        if (other == this || !other->walker_->mesh) continue;
        giveWay(other->walker_->Position(), other->radius, other->velocity_, InstanceId() < other->InstanceId());
    }
    // An obstacle does not give way, so the agent does it all.
    for (const NavMeshObstacle* obstacle : NavMeshObstacle::Enabled()) {
        if (&obstacle->Self() == &Self()) continue;
        giveWay(obstacle->Self().Position() - Axis::Up * obstacle->baseOffset, obstacle->radius, Vector3(0.0f), true);
    }
    return correction;
}

void NavMeshAgent::Advance(std::span<NavMeshAgent* const> agents, float seconds) {
    if (!updatePosition || !Attach()) {
        velocity_ = {};
        return;
    }
    Walker& walker = *walker_;
    walker.untilShortcut -= seconds;
    Vector3 desired = DesiredVelocity();
    if (!isStopped) desired = ClampLength(desired + Avoidance(agents, desired), speed);
    velocity_ = MoveTowards(Level(velocity_), desired, acceleration * seconds);

    if (velocity_ != Vector3(0.0f)) {
        const Vector3 from = walker.Position(), to = from + velocity_ * seconds;
        walker.corridor.movePosition(&to.x, walker.mesh->Query(), walker.mesh->Filter());
        velocity_ = Level(walker.Position() - from) / seconds;
    }
    PlaceObject(seconds);
}

void NavMeshAgent::PlaceObject(float seconds) {
    Object& object = Self();
    Vector3 position = walker_->Position() + Axis::Up * baseOffset;
    // The mesh follows stairs and slopes in small jumps, which this evens out.
    constexpr float HeightRate = 20.0f;
    position.y = Lerp(object.Position().y, position.y, HeightRate * seconds);
    if (Distance(position, object.Position()) > 1e-5f) object.SetPosition(position);
    walker_->objectPosition = object.Position();
    if (updateRotation && Length(velocity_) > TurningSpeed) {
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(velocity_), angularSpeed * seconds));
    }
}

}  // namespace engine
