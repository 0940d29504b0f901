/*
 * Steps the dynamic bodies through Bullet and keeps Bullet's world in line with the colliders. A
 * solid collider on a dynamic body is simulated as part of a Body, another one as a Fixture of its
 * own, and a moving one is kept only while an awake body is near. Each step first takes the
 * index's changes, then builds queued bodies, gathers moving fixtures and builds links, which need
 * finished bodies. After Bullet's step the contacts go to TouchEvents, and bodies that made a long
 * move are pulled back to the first wall on their way.
 */
#include "engine/physics/world/simulation.h"

#include "engine/physics/world/pose_smoother.h"
#include "engine/scene/time.h"

namespace engine::physics {
namespace {

constexpr int SolverIterations = 20;
constexpr float SecondsToFallAsleep = 0.6f;
/// A slower impact does not bounce.
constexpr float BounceSpeed = 1.0f;
/// Points of a contact that are further apart are only near each other.
constexpr float TouchingGap = 0.01f;

// Bullet's part index need not name a collider, so one out of range falls back to the first. The
// list must not be empty.
Ref<Collider> ColliderAt(const btCollisionObject& object, int part) {
    const auto& colliders = Participant::Of(object).colliders;
    return colliders[colliders.HasIndex(part) ? part : 0];
}

Vector3 VelocityOf(const Ref<Rigidbody>& body) {
    return body ? body->Velocity() : Vector3(0.0f);
}

}  // namespace

Simulation::Simulation(ColliderIndex& index, const CollisionRules& rules) : index_(index), rules_(rules) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // Animated hit boxes move in every step. Looking for their new neighbours one by one, as each moves, costs more the
    // more of them stand together; one search of the whole tree in each step costs less.
    broadphase_.m_deferedcollide = true;
    // Bullet now refreshes the bounds of active objects only, so Follow updates those of a fixture
    // that it moves.
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = world_.getSolverInfo();
    solver.m_numIterations = SolverIterations;
    solver.m_restitutionVelocityThreshold = BounceSpeed;
    // Overlaps are undone without adding speed, so a body that starts inside something is not shot out.
    solver.m_splitImpulsePenetrationThreshold = 0.0f;
    gDeactivationTime = SecondsToFallAsleep;
    // These callbacks and the sleep time are Bullet globals, shared by every world in the process.
    // The bouncier side decides: 0 against 0.8 gives 0.8, where Bullet's own product would give 0.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    // The mean of both sides: 0.2 on 0.6 gives 0.4.
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) * 0.5f;
    };
}

Simulation::~Simulation() {
    // The members go only after this body has run, so the world and the joined bodies still exist
    // while the constraints are taken out.
    for (JointEntry& entry : joints_) DropLink(entry);
}

// Replaces Bullet's group and mask test. One collider on each side that may meet is enough to let
// the whole pair through.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& first = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& second = *static_cast<const btCollisionObject*>(b->m_clientObject);
    if (first.isStaticObject() && second.isStaticObject()) return false;
    return Participant::Of(first).colliders.Exists([&](const Ref<Collider>& own) {
        return Participant::Of(second).colliders.Exists(
            [&](const Ref<Collider>& other) { return rules_.Meet(*own, *other); });
    });
}

Body* Simulation::Find(const Rigidbody* rigidbody) const {
    const auto found = std::ranges::find(bodies_, rigidbody, [](const auto& body) { return &body->Owner(); });
    return found == bodies_.end() ? nullptr : found->get();
}

void Simulation::Rebuild(Rigidbody& rigidbody) {
    // Queued before the search, so that a rigid body without a Body yet is built too. Being queued
    // twice does no harm, as BuildBodies skips what it finds built.
    if (rigidbody.IsDynamic()) unbuilt_.emplace_back(rigidbody);
    Body* body = Find(&rigidbody);
    if (!body) return;
    // Links refer to the body, so they must go before it does.
    for (JointEntry& entry : joints_) {
        if (entry.link && entry.link->Joins(*body)) DropLink(entry);
    }
    world_.removeRigidBody(&body->Simulated());
    std::erase_if(bodies_, [body](const auto& other) { return other.get() == body; });
}

void Simulation::DropBodyWith(const Collider& collider) {
    // Searches what the bodies were built with, not what the collider is attached to now, which
    // may have changed since.
    const auto found = std::ranges::find_if(bodies_, [&](const auto& body) {
        return body->colliders.Exists([&](const Ref<Collider>& own) { return own == &collider; });
    });
    if (found != bodies_.end()) Rebuild((*found)->Owner());
}

void Simulation::Remove(Proxy& proxy) {
    DropBodyWith(*proxy.collider);
    DropFixture(proxy);
    // FollowMovingFixtures reads the plain pointers in moving_ in the next step, so the proxy must
    // not stay there. It clears near_ before reading it.
    std::erase(moving_, &proxy);
    // What lay on it must fall.
    const Bounds bounds = proxy.shape.WorldBounds();
    for (const auto& body : bodies_) {
        btVector3 low, high;
        body->Simulated().getAabb(low, high);
        // Resting bodies may hover a little. With a gap of 0.01, a body whose bounds end at 1.005
        // reaches down to 0.995 and wakes when something with its top at 1.0 goes.
        const Bounds around{FromBullet(low) - TouchingGap, FromBullet(high) + TouchingGap};
        if (proxy.role != Role::Trigger && around.Intersects(bounds)) body->Owner().WakeUp();
    }
}

void Simulation::DropFixture(const Proxy& proxy) {
    const auto found = fixtures_.find(&proxy);
    if (found == fixtures_.end()) return;
    // Bullet keeps a plain pointer to the object, so it leaves the world before the map destroys
    // it.
    world_.removeCollisionObject(&found->second.Simulated());
    fixtures_.erase(found);
}

void Simulation::Add(Joint& joint) {
    // The link waits for BuildLinks, since the joint's bodies may not be built yet.
    joints_.push_back({&joint, nullptr});
    linksStale_ = true;
}

void Simulation::Remove(Joint& joint) {
    const auto entry = std::ranges::find(joints_, &joint, &JointEntry::joint);
    if (entry == joints_.end()) return;
    // A body asleep on its joint would otherwise stay where the joint held it.
    if (const Ref<Rigidbody> own = joint.GetComponent<Rigidbody>()) own->WakeUp();
    DropLink(*entry);
    joints_.erase(entry);
}

void Simulation::DropLink(JointEntry& entry) {
    if (!entry.link) return;
    world_.removeConstraint(&entry.link->Simulated());
    entry.link.reset();
    // An entry that stays in the list gets a new link in the next BuildLinks.
    linksStale_ = true;
}

void Simulation::Follow(Proxy& proxy) {
    const bool solid = proxy.role != Role::Trigger && proxy.leaf;
    // Reading the flag also clears it, so one redefinition causes one rebuild. Both forms are
    // dropped because the collider may have been in either.
    if (std::exchange(proxy.redefinedForSimulation, false)) {
        DropBodyWith(*proxy.collider);
        DropFixture(proxy);
    }
    if (!solid) return DropFixture(proxy);
    if (proxy.body && proxy.body->IsDynamic()) {
        const Body* body = Find(proxy.body.Get());
        // Only a body that was built with another shape is renewed. If there is none yet, nothing
        // here is out of date.
        if (body && !body->Holds(*proxy.collider, proxy.shape)) Rebuild(*proxy.body);
        return;
    }

    const auto known = fixtures_.find(&proxy);
    if (known != fixtures_.end()) {
        // MoveTo returns false when the fixture cannot take the new shape; it is then dropped and
        // made again below.
        if (known->second.MoveTo(proxy.shape)) return world_.updateSingleAabb(&known->second.Simulated());
        DropFixture(proxy);
    } else if (proxy.role == Role::Mobile) {
        // FollowMovingFixtures adds it once a body comes near.
        return;
    }
    AddFixture(proxy);
}

void Simulation::AddFixture(Proxy& proxy) {
    // The map does not move its elements when it grows, so the pointer that Bullet gets stays
    // valid.
    Fixture& fixture = fixtures_.try_emplace(&proxy, *proxy.collider, proxy.shape).first->second;
    world_.addCollisionObject(&fixture.Simulated());
}

void Simulation::BuildBodies() {
    for (const Ref<Rigidbody>& rigidbody : unbuilt_) {
        // Since it was queued, the rigid body may have gone, stopped being dynamic, or been built
        // through an earlier entry.
        if (!rigidbody || !rigidbody->IsDynamic() || Find(rigidbody.Get())) continue;
        auto body = std::make_unique<Body>(*rigidbody);
        world_.addRigidBody(&body->Simulated());
        // Goes after the bodies of equal depth: with depths 0, 1, 1, 2, a new body of depth 1
        // becomes the fourth. Parents thus stay ahead of children.
        const auto place = std::ranges::upper_bound(bodies_, body->Depth(), {}, &Body::Depth);
        bodies_.insert(place, std::move(body));
        for (JointEntry& entry : joints_) {
            // Such a link was made while this body was missing, so it has to be made again to join
            // it.
            if (entry.link && entry.joint->ConnectedBody() == rigidbody) DropLink(entry);
        }
        linksStale_ = true;
    }
    unbuilt_.clear();
}

void Simulation::FollowMovingFixtures() {
    // Bullet widens the bounds of what it tests by less than this.
    constexpr float Reach = 0.1f;
    // Bodies in one cell of the ground, such as the limbs of one fallen bot, look once together.
    constexpr float CellSize = 2.0f;
    const LayerMask mobile = index_.MobileLayers();
    regions_.clear();
    for (const auto& body : bodies_) {
        // A sleeping body meets nothing in this step, even if another wakes it.
        if (!body->Simulated().isActive()) continue;
        LayerMask met;
        for (const Ref<Collider>& collider : body->colliders) {
            if (collider) met = met | rules_.LayersMetBy(collider->Self().Layer());
        }
        met = met & mobile;
        if (met.bits == 0) continue;
        btVector3 low, high;
        body->Simulated().getAabb(low, high);
        // Widened both ways along each axis. If a step took 0.02 seconds, a speed of 5 would add
        // 0.1, and Reach another 0.1.
        const Vector3 move = glm::abs(FromBullet(body->Simulated().getLinearVelocity())) * Time::PhysicsStep;
        const Bounds bounds{FromBullet(low) - move - Reach, FromBullet(high) + move + Reach};
        const Vector3 center = bounds.Center() / CellSize;
        // Height does not count. A center at x = 3.5 falls in cell 1, one at x = -0.5 in cell -1.
        regions_.push_back({met.bits, FloorToInt(center.x), FloorToInt(center.z), bounds});
    }
    std::ranges::sort(regions_, {}, [](const Region& region) { return region.Key(); });

    near_.clear();
    // Sorting has put equal keys side by side, so each run of them becomes one search over their
    // joint bounds.
    for (std::size_t first = 0; first < regions_.size();) {
        Bounds bounds = regions_[first].bounds;
        std::size_t next = first + 1;
        for (; next < regions_.size() && regions_[next].Key() == regions_[first].Key(); ++next) {
            bounds.Include(regions_[next].bounds.min);
            bounds.Include(regions_[next].bounds.max);
        }
        const LayerMask met{regions_[first].layers};
        index_.Search(Role::Mobile, Sweep::Of(bounds), [&](Proxy& proxy) {
            // Colliders of dynamic bodies are left out, as their Body already simulates them.
            if ((!proxy.body || !proxy.body->IsDynamic()) && met.Contains(proxy.layer)) near_.push_back(&proxy);
        });
        first = next;
    }
    // Regions may overlap and find a proxy twice. The order serves both the removal of duplicates
    // and the binary search below.
    std::ranges::sort(near_);
    const auto [end, last] = std::ranges::unique(near_);
    near_.erase(end, last);

    for (Proxy* proxy : moving_) {
        // A proxy that is no longer mobile is left alone here; Follow has already dealt with its
        // fixture.
        if (proxy->role == Role::Mobile && !std::ranges::binary_search(near_, proxy)) DropFixture(*proxy);
    }
    for (Proxy* proxy : near_) {
        if (!fixtures_.contains(proxy)) AddFixture(*proxy);
    }
    std::swap(moving_, near_);
}

void Simulation::BuildLinks() {
    if (!std::exchange(linksStale_, false)) return;
    for (JointEntry& entry : joints_) {
        // A joint whose own body is not built is passed over. BuildBodies marks the links stale
        // again when that body comes.
        Body* own = entry.link ? nullptr : Find(entry.joint->GetComponent<Rigidbody>().Get());
        if (!own) continue;
        entry.link = std::make_unique<Link>(*entry.joint, *own, Find(entry.joint->ConnectedBody().Get()));
        // The flag stops the two linked bodies from colliding with each other.
        world_.addConstraint(&entry.link->Simulated(), true);
    }
}

void Simulation::Step(const Vector3& gravity, TouchEvents& events, PoseSmoother& smoother) {
    // The index keeps its changes until a step that needs them. Without the repeated contacts, the
    // next Send would report exits for bodies that still lie there.
    if (unbuilt_.empty() && std::ranges::none_of(bodies_, &Body::IsAwake)) return events.RepeatContacts();

    index_.TakeChanges([this](Proxy& proxy) { Follow(proxy); });
    BuildBodies();
    for (const auto& body : bodies_) body->BeginStep(gravity);
    FollowMovingFixtures();
    BuildLinks();
    for (const JointEntry& entry : joints_) {
        if (entry.link) entry.link->BeginStep();
    }

    // With 0 as the limit of substeps, Bullet takes the given time as one single step and does not
    // interpolate.
    world_.stepSimulation(Time::PhysicsStep, 0);

    ReportContacts(events);
    for (const auto& body : bodies_) {
        StopAtWalls(*body);
        body->NoteMove(smoother);
    }
    // A loop of its own, so every body has its corrected position before the first EndStep.
    for (const auto& body : bodies_) body->EndStep();
}

// The body keeps its speed, so that it meets the wall as an ordinary contact in the next step and bounces.
void Simulation::StopAtWalls(Body& body) {
    const std::optional<Segment> move = body.LongMove();
    if (!move) return;
    const float radius = body.CoreRadius();
    Sweep sweep{move->a, Vector3(radius), Normalized(move->b - move->a), Distance(move->a, move->b)};
    // Each hit shortens the sweep that the later casts use: hits at 2 and then 1.2 on a move of 3
    // leave 1.2. A touch at distance 0 is passed over, or a body that starts against a wall could
    // not leave it.
    const std::function<void(const Solid&)> shorten = [&sweep, radius](const Solid& solid) {
        const auto touch = CastCapsule(solid, {sweep.center, sweep.center}, radius, sweep.direction, sweep.length);
        if (touch && touch->distance > 0.0f) sweep.length = touch->distance;
    };
    index_.Search(Triggers::Ignore, sweep, [&](const Proxy& proxy) {
        if ((proxy.body && proxy.body->IsDynamic()) || !rules_.Meet(*body.colliders.front(), *proxy.collider)) return;
        proxy.shape.ForEachSolid(sweep, shorten);
    });
    // Without a hit the length is unchanged, and this is the end of the move.
    body.Simulated().getWorldTransform().setOrigin(ToBullet(sweep.center + sweep.direction * sweep.length));
}

void Simulation::ReportContacts(TouchEvents& events) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A point 0.02 apart without impulse is skipped, but counts if the solver pushed
            // there.
            if (point.getDistance() > TouchingGap && point.getAppliedImpulse() <= 0.0f) continue;
            // Bullet's normal points from the second body to the first, so here it points toward
            // `ownCollider`.
            Collision touch{.collider = ColliderAt(*manifold.getBody1(), point.m_index1),
                            .ownCollider = ColliderAt(*manifold.getBody0(), point.m_index0),
                            .point = FromBullet(point.getPositionWorldOnB()),
                            .normal = FromBullet(point.m_normalWorldOnB)};
            touch.rigidbody = touch.collider->AttachedRigidbody();
            touch.relativeVelocity = VelocityOf(touch.rigidbody) - VelocityOf(touch.ownCollider->AttachedRigidbody());
            touch.impulse = touch.normal * point.getAppliedImpulse();
            // One report for each point; TouchEvents joins those of the same two colliders.
            events.Report(touch);
        }
    }
}

}  // namespace engine::physics
