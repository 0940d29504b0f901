/*
 * Looks up the running match and its clock. The alive flag lives in the shared local record, so
 * setting it reaches every holder of that record.
 */
#include "game/ground/services/match_services.h"

Ref<kx_MatchServices> kx_MatchServices::Instance() {
    return engine::Singleton<kx_MatchServices>();
}

bool kx_MatchServices::isLocalAlive() {
    return Instance()->LocalRecord()->isAlive;
}

void kx_MatchServices::SetLocalAlive(bool alive) {
    Instance()->LocalRecord()->isAlive = alive;
}

Ref<kx_MatchClock> kx_MatchClock::Instance() {
    return engine::Singleton<kx_MatchClock>();
}
