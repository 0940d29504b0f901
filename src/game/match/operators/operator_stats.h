#pragma once

#include "game/match/operators/player_selector_data.h"

namespace KRTA::PlayerSelector {

/// What an operator's template makes of him, as the bars of the cards and the shop show it.
struct OperatorStats {
    static constexpr float FullHealth = 125.0f, FullSpeed = 5.0f, FullRegeneration = 5.0f;

    /// None when the template lacks the health or the movement component.
    static std::optional<OperatorStats> Of(const kx_PlayerSelectorInfo& info);
    /// Bar 0 health, 1 speed, 2 regeneration, 3 noise, each 0..1.
    float Fill(int bar) const;

    float health = 0, walkSpeed = 0, regeneration = 0, noise = 0;
};

}  // namespace KRTA::PlayerSelector
