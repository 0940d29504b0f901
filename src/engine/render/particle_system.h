#pragma once

#include "engine/render/effect_shape.h"
#include "engine/render/renderer.h"

namespace engine {

/// A number picked anew for each particle: one value or [lowest, highest] in content.
struct Spread {
    float low = 0, high = 0;

    static Spread FromNode(const Node& node);
    Node ToNode() const;
};

/// Camera: always seen flat on. Velocity: drawn out along its way. Forward: flat on the emitter's xy plane.
NAMED_ENUM(ParticleFacing, Camera, Velocity, Forward);

/// Throws small pictures along its object's forward axis. Play, Stop and Clear also reach the systems below it.
/// Without a window only its clock runs.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    bool playOnEnable = true;
    bool loop = false;
    /// How long it emits at `rate`, and how often a looping system repeats its burst. One whose rate is raised by code
    /// should loop.
    float duration = 1;
    float delay = 0;
    /// Particles each second, and at once at the start.
    float rate = 0;
    int burst = 0;
    int maxParticles = 200;
    /// Destroys the object once this system and those below it have played out.
    bool destroyWhenDone = false;

    Spread lifetime{1, 1};
    Spread speed{1, 1};
    Spread size{0.2f, 0.2f};
    /// In degrees, and degrees each second.
    Spread angle{0, 360};
    Spread spin;
    /// Directions lie within this angle of forward; 180 is all round.
    float cone = 20;
    /// Particles start within this distance of the object, plus anywhere in this box.
    float radius = 0;
    Vector3 box{0};
    /// Downward acceleration in m/s²; negative rises.
    float gravity = 0;
    /// The rate at which speed dies away, per second.
    float drag = 0;
    /// The particles move with the object, as a muzzle flash does.
    bool local = false;

    EffectShape shape = EffectShape::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    /// With Velocity: a particle is longer by the way it makes in this many seconds.
    float stretch = 0.03f;
    /// Over a particle's life.
    Gradient color;
    Curve growth = Curve::Constant(1);
    /// 0 covers what is behind it and takes the scene's light; 1 only adds its own light. Fire looks best at 0.2:
    /// it glows, but keeps its colour against a bright sky.
    float additive = 0;

    /// Starts from the beginning; particles that are in the air stay.
    void Play();
    /// Ends the emission and lets the particles live out.
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or with particles that may still live.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void OnLateFrame() override;
    void Collect(Stage& stage) override;
    void Start();
    void RunEmitter(float seconds);

    std::vector<Particle> particles_;
    float clock_ = 0;
    float owed_ = 0;
    float lastDeath_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    bool played_ = false;
};

}  // namespace engine
