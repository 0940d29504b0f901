/*
 * Reads an operator's health, speed, regeneration and footstep volume from his prefab and scales
 * them to bar lengths.
 */
#include "game/match/operators/operator_stats.h"

#include "game/player/health/player_health_manager.h"
#include "game/player/movement/first_person_controller.h"

namespace KRTA::PlayerSelector {

std::optional<OperatorStats> OperatorStats::Of(const kx_PlayerSelectorInfo& info) {
    if (!info.Prefab) return std::nullopt;
    const auto health = info.Prefab->GetComponentInChildren<kx_PlayerHealthManager>(engine::Inactive::Include);
    const auto motion = info.Prefab->GetComponentInChildren<kx_FirstPersonController>(engine::Inactive::Include);
    if (!health || !motion) return std::nullopt;
    return OperatorStats{health->health, motion->WalkSpeed, health->RegenerationSpeed, motion->FootStepVolume};
}

float OperatorStats::Fill(int bar) const {
    // The order here sets the bar index. A health of 100 gives 100 / 125 = 0.8, and 150 is clamped
    // to 1. Noise has no divisor, so it is used as a fraction directly.
    const float values[] = {health / FullHealth, walkSpeed / FullSpeed, regeneration / FullRegeneration, noise};
    return bar >= 0 && bar < std::ssize(values) ? std::clamp(values[bar], 0.0f, 1.0f) : 0.0f;
}

}  // namespace KRTA::PlayerSelector
