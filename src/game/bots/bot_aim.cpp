/*
 * Times how a bot settles on a target: Ready stamps the moment of sighting and has to be called on
 * each wish to fire, and Aim shrinks a random miss by the time since that stamp.
 */
#include "game/bots/bot_aim.h"

namespace {

/// A gap in the wishes to fire longer than this means the bot lost sight of its target.
constexpr float LostSightSeconds = 0.5f;

}  // namespace

void BotAim::Describe(engine::Type<BotAim>& type) {
    type.Field("ReactionSeconds", &BotAim::ReactionSeconds)
        .Field("FirstMiss", &BotAim::FirstMiss)
        .Field("SettleSeconds", &BotAim::SettleSeconds)
        .Field("Spread", &BotAim::Spread)
        .Field("MaxSpread", &BotAim::MaxSpread);
}

bool BotSight::Ready(const Object* target, const BotAim& aim) {
    const float now = Time::Now();
    if (target != target_ || now - last_ > LostSightSeconds) {
        target_ = target;
        since_ = now;
    }
    last_ = now;
    return now - since_ >= aim.ReactionSeconds;
}

Vector3 BotSight::Aim(const Vector3& point, const BotAim& aim) const {
    // With a reaction of 0.5, a settling time of 1 and a first miss of 2, a shot 1 second after
    // sighting may miss by 1 metre. A settling time of 0 skips the division.
    const float settled = aim.SettleSeconds > 0.0f
                              ? engine::Clamp01((Time::Now() - since_ - aim.ReactionSeconds) / aim.SettleSeconds)
                              : 1.0f;
    return point + engine::Random().InsideSphere() * (aim.FirstMiss * (1.0f - settled));
}
