#pragma once

#include "game/prelude.h"

/// How a bot's aim comes onto a target, as its template sets it. The defaults shoot at once and straight.
struct BotAim {
    static void Describe(engine::Type<BotAim>& type);

    /// Seconds between a target coming into the bot's sights and its first shot.
    float ReactionSeconds = 0.0f;
    /// How far, in metres, its first shot at a new target may miss; the miss shrinks to nothing over `SettleSeconds`.
    float FirstMiss = 0.0f;
    float SettleSeconds = 1.0f;
    /// Its bullets drift sideways at `Spread` times a random factor of up to `MaxSpread`, in metres per second.
    float Spread = 2.0f, MaxSpread = 3.0f;
};

/// One bot's sight of its target: when it came into view, and where the bot's next shot goes.
class BotSight {
public:
    /// Called on each wish to fire with a clear line to `target`: true once the bot has had it in view for its
    /// reaction time. A target that was out of view for a moment counts as new.
    bool Ready(const Object* target, const BotAim& aim);
    /// Where a shot at `point` goes, off by what is left of the first miss.
    Vector3 Aim(const Vector3& point, const BotAim& aim) const;

private:
    const Object* target_ = nullptr;
    float since_ = 0.0f, last_ = -engine::Infinity;
};
