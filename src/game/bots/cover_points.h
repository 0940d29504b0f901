#pragma once

#include "game/prelude.h"

/// A place in a user level where a bot may take cover.
class kx_AICoverPoint : public engine::Component {
public:
    static void Describe(engine::Type<kx_AICoverPoint>& type);

    /// A bot crouches when it gets there.
    bool Crouch = false;
    /// When it was last handed out.
    float lastUseTime = -engine::Infinity;
    List<Ref<kx_AICoverPoint>> NeighbordPoints;

private:
    void OnStart() override;
};

/// Finds cover for the bots and spreads them over it. Every search gives none when no point fits.
class kx_AICovertPointManager : public engine::Component {
public:
    static void Describe(engine::Type<kx_AICovertPointManager>& type);
    static void Register(kx_AICoverPoint& point) { AllCovers.Add(point); }

    void FindAndFixNeighbors();
    /// The nearest point within `MaxDistance`, other than `overrdidePoint`.
    Ref<kx_AICoverPoint> GetCloseCover(const Object& target, Ref<kx_AICoverPoint> overrdidePoint = {}) const;
    /// The nearest point, however far.
    Ref<kx_AICoverPoint> GetCloseCoverForced(const Object& target) const;
    /// A random point within the radius, or else any.
    Ref<kx_AICoverPoint> GetCoverOnRadius(const Object& target, float radius) const;
    /// The point itself, or one of its neighbours if it was handed out lately.
    Ref<kx_AICoverPoint> CheckCoverUsage(Ref<kx_AICoverPoint> coverSource) const;

    static inline List<Ref<kx_AICoverPoint>> AllCovers;
    float MaxDistance = 50.0f;
    float UsageTime = 10.0f;

private:
    void OnStart() override;
    void OnDestroy() override;
};
