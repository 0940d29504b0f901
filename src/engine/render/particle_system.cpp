/*
 * Emits, moves and draws particles for one component. Each late frame ages the living ones, then
 * lets RunEmitter work out how many are due and pass that to Emit; Collect turns what is alive
 * into billboards. Play, Stop and Clear act on the object and everything below it, so an effect
 * built from several systems behaves as one. Whether a system is playing is judged by time, not by
 * its list of particles, which stays empty without a window.
 */
#include "engine/render/particle_system.h"

#include "engine/base/options.h"
#include "engine/render/frame/scenery.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kShortestCycle = 0.02f;

float Pick(const Spread& spread, RandomGenerator& random) {
    return Lerp(spread.low, spread.high, random.Value());
}

Vector3 DirectionInCone(float degrees, RandomGenerator& random) {
    // Picking the cosine evenly, rather than the angle, spreads directions evenly over the cone
    // instead of crowding its middle. The angle is measured from the axis: 0 gives straight ahead,
    // 180 the whole sphere.
    const float ahead = Lerp(std::cos(degrees * DegreesToRadians), 1.0f, random.Value());
    const float around = random.Value() * 2 * Pi;
    return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - ahead * ahead, 0.0f)), ahead};
}

template <class Visit>
void ForEachSystem(Object& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (Object* child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

Spread Spread::FromNode(const Node& node) {
    const auto range = Read<Vector2>(node);
    return {range.x, range.y};
}

Node Spread::ToNode() const {
    return Write(Vector2(low, high));
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Base<Renderer>()
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("rate", &Self::rate)
        .Field("burst", &Self::burst)
        .Field("maxParticles", &Self::maxParticles)
        .Field("destroyWhenDone", &Self::destroyWhenDone)
        .Field("lifetime", &Self::lifetime)
        .Field("speed", &Self::speed)
        .Field("size", &Self::size)
        .Field("angle", &Self::angle)
        .Field("spin", &Self::spin)
        .Field("cone", &Self::cone)
        .Field("radius", &Self::radius)
        .Field("box", &Self::box)
        .Field("gravity", &Self::gravity)
        .Field("drag", &Self::drag)
        .Field("local", &Self::local)
        .Field("shape", &Self::shape)
        .Field("facing", &Self::facing)
        .Field("stretch", &Self::stretch)
        .Field("color", &Self::color)
        .Field("growth", &Self::growth)
        .Field("additive", &Self::additive)
        .Action("Play", &Self::Play)
        .Action("Stop", &Self::Stop);
}

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Start();
}

// Forgets that it was ever played, so that it comes back empty.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    emitting_ = played_ = false;
    lastDeath_ = 0;
}

void ParticleSystem::Start() {
    // Below zero the clock counts down the delay. Starting again leaves living particles alone.
    clock_ = -delay;
    owed_ = 0;
    emitting_ = burstDue_ = played_ = true;
}

void ParticleSystem::Play() {
    ForEachSystem(Self(), [](ParticleSystem& system) {
        if (system.IsActiveAndEnabled()) system.Start();
    });
}

// Only the emission ends; living particles run out their time.
void ParticleSystem::Stop() {
    ForEachSystem(Self(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Self(), [](ParticleSystem& system) {
        system.particles_.clear();
        system.lastDeath_ = 0;
    });
}

bool ParticleSystem::IsPlaying() const {
    return emitting_ || Time::Now() < lastDeath_;
}

void ParticleSystem::Emit(int count) {
    // Frames with nothing due must not push back the time of the last death.
    if (count <= 0) return;
    // Set before the check for a window, so that effects also end and destroy themselves where
    // nothing is drawn. It assumes the longest lifetime, whichever end of the spread holds it.
    lastDeath_ = Time::Now() + std::max(lifetime.low, lifetime.high);
    if (!Options().window) return;

    RandomGenerator& random = SystemOf<Scenery>().random;
    const float scale = Self().Scale().x;
    // Only as many as there is room for; with a full list the loop does not run.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Vector3 inBox = Vector3(random.Value(), random.Value(), random.Value()) - 0.5f;
        Particle particle{random.InsideSphere() * radius + inBox * box,
                          DirectionInCone(cone, random) * Pick(speed, random),
                          0,
                          Pick(lifetime, random),
                          Pick(size, random) * scale,
                          Pick(angle, random),
                          Pick(spin, random)};
        // Particles that are not local move to world space at birth and no longer follow the
        // object. Local ones stay in its space until Collect.
        if (!local) {
            particle.position = Self().TransformPoint(particle.position);
            particle.velocity = Self().Rotation() * particle.velocity * scale;
        }
        particles_.push_back(particle);
    }
}

void ParticleSystem::RunEmitter(float seconds) {
    clock_ += seconds;
    if (clock_ < 0) return;
    // Only time after the delay counts: if it ends 0.1 s before the end of a 0.25 s frame, 0.1 s
    // is used. Fractions carry over, so a rate of 10 over 0.25 s frames emits 2, then 3.
    owed_ += rate * std::min(seconds, clock_);
    const int due = FloorToInt(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due + (std::exchange(burstDue_, false) ? burst : 0));

    // Without a rate, all is done after the burst.
    if (!loop && (rate <= 0 || clock_ >= duration)) {
        emitting_ = false;
    } else if (clock_ >= duration) {
        // Keeps the time that ran over: 2.1 s with a duration of 2 becomes 0.1 s. The lower limit
        // avoids a division by zero for a duration of 0.
        clock_ = std::fmod(clock_, std::max(duration, kShortestCycle));
        burstDue_ = true;
    }
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Time::Delta();
    if (!particles_.empty()) {
        // Local velocities are in the object's axes, so world down is turned into them. Otherwise
        // a tilted object would tilt its gravity.
        const Vector3 down = local ? Self().InverseTransformDirection(Axis::Down) : Axis::Down;
        // Exponential decay slows particles equally at any frame rate, as two half steps multiply
        // to one whole.
        const float kept = std::exp(-drag * seconds);
        for (Particle& particle : particles_) {
            particle.age += seconds;
            particle.velocity = particle.velocity * kept + down * (gravity * seconds);
            particle.position += particle.velocity * seconds;
            particle.angle += particle.spin * seconds;
        }
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    // After the ageing, so that even the briefest flash is seen in one frame.
    if (emitting_) RunEmitter(seconds);

    // `played_` keeps a system that was never started from destroying its object. Systems further
    // down may still be running, so the whole tree is asked first.
    if (destroyWhenDone && played_ && !IsPlaying()) {
        bool playing = false;
        ForEachSystem(Self(), [&](ParticleSystem& system) { playing = playing || system.IsPlaying(); });
        if (!playing) Destroy(Self());
    }
}

void ParticleSystem::Collect(Stage& stage) {
    for (const Particle& particle : particles_) {
        // The share of its life that has passed, at which growth and colour are read: 0.5 s into a
        // life of 2 s is 0.25.
        const float age = particle.age / particle.lifetime;
        const Vector3 velocity = local ? Self().TransformDirection(particle.velocity) : particle.velocity;
        stage.billboards.push_back({
            .look = {shape, additive, Self().Layer()},
            .position = local ? Self().TransformPoint(particle.position) : particle.position,
            .size = particle.size * growth.Evaluate(age),
            .angle = particle.angle,
            .color = color.Evaluate(age) * tint,
            .facing = facing,
            .direction = facing == ParticleFacing::Velocity ? velocity * stretch : Self().Forward(),
        });
    }
}

}  // namespace engine
