/*
 * Finds the kill feed through the engine's singleton lookup; callers must check for none.
 */
#include "game/ground/services/kill_lines.h"

Ref<kx_KillLines> kx_KillLines::Instance() {
    return engine::Singleton<kx_KillLines>();
}
