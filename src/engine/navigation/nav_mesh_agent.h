#pragma once

#include <memory>
#include <span>

#include "engine/assets/type.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Walks its object over the navigation mesh to a destination and keeps clear of other agents. An object that
/// something else has moved carries on from its new place.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);
    NavMeshAgent();
    ~NavMeshAgent() override;

    /// The path is there when this returns; an unchanged destination costs nothing. False when the agent is disabled
    /// or it or the destination is far from the mesh.
    bool SetDestination(const Vector3& destination);
    /// Where the path ends; the agent's own position when it was given none.
    Vector3 Destination() const;
    void ResetPath();
    /// From getting a destination until arriving within the stopping distance of the path's end.
    bool HasPath() const;
    /// Of the last path asked for; Complete before the first.
    PathStatus Status() const { return status_; }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The next corner of the path.
    Vector3 SteeringTarget() const;

    const Vector3& Velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    bool IsOnNavMesh();
    /// Puts the agent on the mesh at that point and drops its path.
    bool Warp(const Vector3& position);

    float speed = 3.5f;
    float acceleration = 16.0f;
    /// In degrees per second.
    float angularSpeed = 360.0f;
    float stoppingDistance = 0.0f;
    /// The room kept to other agents.
    float radius = 0.4f;
    /// How far the object's origin is above its feet.
    float baseOffset = 0.0f;
    /// Halts the agent, which keeps its path.
    bool isStopped = false;
    /// While off, the object is left to others and the agent stays where it is.
    bool updatePosition = true;
    /// Turns the object the way that it walks.
    bool updateRotation = true;

private:
    friend class AgentSystem;
    struct Walker;

    void OnEnable() override;
    void OnDisable() override;

    /// Finds the agent's place on the current mesh if it has lost it.
    bool Attach();
    bool Plan(const Vector3& destination);
    Vector3 DesiredVelocity();
    Vector3 Avoidance(std::span<NavMeshAgent* const> agents, const Vector3& desired) const;
    void Advance(std::span<NavMeshAgent* const> agents, float seconds);
    void PlaceObject(float seconds);

    std::unique_ptr<Walker> walker_;
    PathStatus status_ = PathStatus::Complete;
    Vector3 velocity_{0.0f};
};

}  // namespace engine
