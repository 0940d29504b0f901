/*
 * Hands over to the level loader, asking for level 0.
 */
#include "game/start.h"

#include "game/ground/utility/utility_helper.h"

void StartGame() {
    kx_UtilityHelper::LoadLevel(0);
}
