#include "engine/render/decal.h"

#include "engine/render/frame/scenery.h"
#include "engine/scene/time.h"

namespace engine {

void Decal::Describe(Type<Decal>& type) {
    type.Base<Renderer>()
        .Field("shape", &Decal::shape)
        .Field("color", &Decal::color)
        .Field("size", &Decal::size)
        .Field("lifetime", &Decal::lifetime);
}

REGISTER_COMPONENT(Decal);

void Decal::OnEnable() {
    Renderer::OnEnable();
    enabledAt_ = Time::Now();
    angle_ = SystemOf<Scenery>().random.Range(0.0f, 360.0f);
}

void Decal::Collect(Stage& stage) {
    constexpr float kLift = 0.008f;
    constexpr float kFadingShare = 0.2f;
    const float opacity = lifetime > 0 ? Clamp01((1 - (Time::Now() - enabledAt_) / lifetime) / kFadingShare) : 1;
    stage.billboards.push_back({
        .look = {shape, 0, Self().Layer()},
        .position = Self().Position() + Self().Forward() * kLift,
        .size = size,
        .angle = angle_,
        .color = color * tint * Colors::White.WithAlpha(opacity),
        .facing = ParticleFacing::Forward,
        .direction = Self().Forward(),
        .onSurface = true,
    });
}

}  // namespace engine
