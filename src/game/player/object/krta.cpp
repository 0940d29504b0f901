/*
 * Gives other code static access to the local player, looking him up again on each call that needs
 * his components, so a call without him does nothing or returns an empty result. Suicide also
 * keeps a count in kx_MatchServices that can end his match.
 */
#include "game/player/object/krta.h"

#include "game/ground/events/event_handler.h"
#include "game/ground/services/match_services.h"
#include "game/ground/utility/utility_helper.h"
#include "game/player/camera/camera_ray.h"
#include "game/player/health/player_health_manager.h"
#include "game/player/object/player_references.h"

namespace {
constexpr int SuicidesAllowed = 2;
}

Ref<kx_PlayerReferences> kx_KRTA::LocalPlayerReferences() {
    return kx_PlayerReferences::LocalPlayer();
}

int kx_KRTA::LocalPlayer::ViewID() {
    return kx_MatchServices::LocalPlayerViewID;
}

void kx_KRTA::LocalPlayer::Suicide(bool increaseWarnings) {
    const auto player = LocalPlayerReferences();
    if (!online::Network::InRoom() || !player) return;

    player->playerHealthManager->Suicide();
    kx_UtilityHelper::LockCursor(true);
    if (increaseWarnings) ++kx_MatchServices::SuicideCount;
    // Counts of 1 and 2 return here and 3 goes on. The check also runs when this call did not
    // raise the count.
    if (kx_MatchServices::SuicideCount <= SuicidesAllowed) return;

    kx_MatchServices::SetLocalAlive(false);
    // Undoes the lock set above, since he is now out of the match.
    kx_UtilityHelper::LockCursor(false);
    kx_EventHandler::OnSuicideLimit();
}

std::uint8_t kx_KRTA::LocalPlayer::AddCameraRayDetection(int objectName, std::function<void(bool)> callback,
                                                         std::uint8_t id) {
    const auto player = LocalPlayerReferences();
    // Without a local player the callback is dropped, so a caller has to register again once he
    // exists.
    return player ? player->cameraRay->AddTrigger(objectName, std::move(callback), id) : 0;
}

void kx_KRTA::LocalPlayer::RemoveCameraDetection(int objectName, std::uint8_t id) {
    if (const auto player = LocalPlayerReferences()) player->cameraRay->RemoveTrigger(objectName, id);
}
