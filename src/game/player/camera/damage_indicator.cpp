/*
 * Remembers the point that the last hit came from and counts down the time left to show it.
 * AttackFrom starts the countdown, and OnUpdate spends it, working out the bearing from the view
 * to that point and passing it to the HUD arrow. The arrow is fetched only for the local player,
 * so elsewhere the bearing is worked out but nothing is drawn.
 */
#include "game/player/camera/damage_indicator.h"

#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "game/ground/services/match_services.h"
#include "game/player/hud/player_ui_bank.h"

namespace {

/// The arrow fades during the last second.
constexpr float ShowSeconds = 3.0f;
constexpr float NoDirection = 1e-10f;
constexpr float QuarterTurn = 90.0f;

// Drops the height, so that looking up or down does not change the bearing.
Vector3 Level(const Vector3& direction) {
    return engine::Normalized(Vector3(direction.x, 0.0f, direction.z));
}

}  // namespace

void kx_DamageIndicator::Describe(engine::Type<kx_DamageIndicator>& type) {
    type.Field("target", &kx_DamageIndicator::target, engine::Required)
        .Field("alpha", &kx_DamageIndicator::alpha, engine::Transient)
        .Field("rotationOffset", &kx_DamageIndicator::rotationOffset, engine::Transient);
}

void kx_DamageIndicator::OnCreate() {
    kx_MonoBehaviour::OnCreate();
    // Another player's copy must not touch the arrow, not even to hide it.
    const auto bank = kx_PlayerUIBank::Instance();
    if (!bank || !isMine()) return;
    Object& arrow = bank->DamageIndicator->Self();
    IndicatorImage = arrow.GetComponent<engine::CanvasGroup>();
    IndicatorPivot = arrow.Parent();
}

void kx_DamageIndicator::OnDisable() {
    kx_MonoBehaviour::OnDisable();
    if (IndicatorImage) IndicatorImage->alpha = 0.0f;
}

void kx_DamageIndicator::AttackFrom(const Vector3& origin) {
    // A hit from nowhere leaves an arrow that is already showing with its direction and its time.
    if (engine::SquaredLength(origin) < NoDirection) return;
    attackDirection = origin;
    alpha = ShowSeconds;
}

void kx_DamageIndicator::OnUpdate() {
    if (alpha <= 0.0f) return;
    alpha -= Time::Delta();

    const auto camera = kx_MatchServices::Instance()->CameraRendered();
    const Vector3 ahead = Level((camera ? camera->Self() : Self()).Forward());
    // Measured afresh each frame, so the arrow stays right while the player turns or walks.
    const Vector3 toAttacker = Level(attackDirection - target->Position());
    const float side = engine::Cross(ahead, toAttacker).y > 0.0f ? QuarterTurn : -QuarterTurn;
    // Ahead gives 0, the right side (1 - 0) * 90 = 90, and behind (1 + 1) * 90 = 180. Between
    // these it is a cosine curve and not the true angle: 45 degrees to the right gives about 26.
    rotationOffset = (1.0f - engine::Dot(ahead, toAttacker)) * side;

    if (!IndicatorPivot) return;
    IndicatorImage->alpha = engine::Clamp01(alpha);
    IndicatorPivot->SetLocalEulerAngles({0.0f, 0.0f, -rotationOffset});
}

REGISTER_COMPONENT(kx_DamageIndicator);
