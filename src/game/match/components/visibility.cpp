/*
 * Decides whether objects stay visible, from the offline flag, the account session, inspector
 * flags, a delay or the end of the match. Most of these checks run once, on creation or start, so
 * a later change of the state they read has no effect. Only the check for the end of the match is
 * repeated.
 */
#include "game/match/components/visibility.h"

#include "game/accounts/session/data_base.h"
#include "game/ground/settings/game_data.h"
#include "game/match/manager/game_manager.h"
#include "game/match/manager/match_time_manager.h"

void HideOffline::OnCreate() {
    Self().SetActive(!kx_GameData::Instance()->offlineMode);
}

void HideOnline::OnCreate() {
    Self().SetActive(kx_GameData::Instance()->offlineMode);
}

/// Keeps its object only while there is an account session.
class HideAnonymous : public engine::Component {
    void OnCreate() override { Self().SetActive(static_cast<bool>(kx_DataBase::Instance())); }
};
REGISTER_COMPONENT(HideAnonymous);

void PlatformHide::Describe(engine::Type<PlatformHide>& type) {
    type.Field("HideOnAndroid", &PlatformHide::HideOnAndroid).Field("HideOniOS", &PlatformHide::HideOniOS);
}

void PlatformHide::OnStart() {
    // No platform is queried: either flag alone hides the object.
    if (HideOnAndroid || HideOniOS) Self().SetActive(false);
}

void DestroyAfter::Describe(engine::Type<DestroyAfter>& type) {
    type.Field("destroyAfter", &DestroyAfter::destroyAfter)
        .MainField("destroyAfter")
        .Action("Desactive", &DestroyAfter::Desactive);
}

void DestroyAfter::OnStart() {
    if (destroyAfter > 0.0f) engine::Destroy(Self(), destroyAfter);
}

void DisableOnEnterUI::OnSlowUpdate() {
    const auto manager = kx_GameManager::Instance();
    const auto timer = kx_MatchTimeManager::Instance();
    // Either manager may be absent, and one of them reporting the end is enough. This destroys the
    // component, not its object.
    if ((manager && manager->GameFinish) || (timer && timer->isFinish)) engine::Destroy(this);
}

REGISTER_COMPONENT(HideOffline);
REGISTER_COMPONENT(HideOnline);
REGISTER_COMPONENT(PlatformHide);
REGISTER_COMPONENT(DestroyAfter);
REGISTER_COMPONENT(DisableOnEnterUI);
