/*
 * Converts a hit to and from its network table. Damage, cause, gun and view id are required on
 * reading, while the name and direction have defaults.
 */
#include "game/ground/records/damage_data.h"

#include "game/ground/services/match_services.h"

namespace {
constexpr float LeastSquaredDirection = 9.99999944e-11f;
}

DamageData::DamageData(const wire::Table& data)
    : Damage(data.Require<int>("d")),
      From(data.Get("f", "")),
      Cause(data.Require<DamageCause>("c")),
      Direction(data.Get("dr", Vector3(0.0f))),
      GunID(data.Require<int>("gi")),
      ActorViewID(data.Require<int>("vi")) {
    // Without a running match the record stays null, so readers must check it.
    if (const auto match = kx_MatchServices::Instance()) KRTAActor = match->FindKRTAActor(ActorViewID);
}

wire::Table DamageData::GetAsHashtable() const {
    wire::Table data{{"d", Damage}, {"gi", GunID}, {"vi", ActorViewID}, {"c", Cause}, {"f", From}};
    // A direction shorter than about 0.00001 is left out and reads back as zero: a length of
    // 0.000001 squares to 1e-12, below the limit.
    if (engine::SquaredLength(Direction) >= LeastSquaredDirection) data.Set("dr", Direction);
    return data;
}
