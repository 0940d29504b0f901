/*
 * Keeps the records of the other actors in OthersActorsInScene and looks them up by view id,
 * network player, object name or record name. OnRemoteActorChange adds, replaces and marks the
 * records as bodies come and go, and the lookups read what it left, giving null when nothing
 * matches. The local player's record, LocalActor, is held apart from the list, so the lookups that
 * can mean him test for him separately.
 */
#include "game/ground/network/extensions.h"
#include "game/match/manager/game_manager.h"

using online::Network;

namespace {

template <class Test>
KRTAPlayerPtr FirstOf(const List<KRTAPlayerPtr>& actors, Test test) {
    const KRTAPlayerPtr* found = actors.Find([&](const KRTAPlayerPtr& actor) { return test(*actor); });
    return found ? *found : nullptr;
}

bool HasViewId(const KRTAPlayer& actor, int viewId) {
    return actor.ActorView && actor.ActorView->ViewId() == viewId;
}

}  // namespace

void kx_GameManager::OnRemoteActorChange(const std::string& actorName, KRTAPlayerPtr playerData, bool spawning) {
    KRTAPlayerPtr* known =
        OthersActorsInScene.Find([&](const KRTAPlayerPtr& actor) { return actor->Name == actorName; });
    // A despawn leaves the record in the list, so GetKRTAPlayer still finds a dead player by name.
    if (!spawning) {
        // His next body may be there already when the last one goes.
        if (known && !(*known)->Actor) (*known)->isAlive = false;
        return;
    }
    if (!playerData) {
        if (!known) return Log::Warning("Actor data for {} has not been build yet.", actorName);
        (*known)->isAlive = true;
        return;
    }
    // HasViewId and the lookup by object name pass over a record without a view, so it is taken
    // from the body here.
    if (!playerData->ActorView && playerData->Actor) {
        playerData->ActorView = playerData->Actor->GetComponent<online::NetworkView>();
    }
    // The list is searched by the record's own Name, so playerData must carry actorName there to
    // be replaced, and not added twice, next time.
    if (known) {
        *known = playerData;
    } else {
        OthersActorsInScene.Add(playerData);
    }
}

Ref<Object> kx_GameManager::FindActor(int viewId) const {
    const KRTAPlayerPtr actor = FindKRTAActor(viewId);
    return actor ? actor->Actor : nullptr;
}

Ref<Object> kx_GameManager::FindActor(const online::Player& player) const {
    if (!player) return {};
    if (player.IsLocal()) return LocalPlayer;
    // The master also owns the views of the bots, and none of those is he.
    const KRTAPlayerPtr actor = FirstOf(OthersActorsInScene, [&](const KRTAPlayer& other) {
        return other.isRealPlayer && other.ActorNumber() == player.ActorNumber();
    });
    return actor ? actor->Actor : nullptr;
}

KRTAPlayerPtr kx_GameManager::FindActor(std::string_view actorName) const {
    const KRTAPlayerPtr actor = FirstOf(OthersActorsInScene, [&](const KRTAPlayer& other) {
        return other.ActorView && other.Actor && other.Actor->Name() == actorName;
    });
    if (actor) return actor;
    // He is found only while he has a body; GetKRTAPlayer has no such condition.
    return LocalPlayer && actorName == Network::NickName() ? LocalActor : nullptr;
}

KRTAPlayerPtr kx_GameManager::FindKRTAActor(int viewId) const {
    if (HasViewId(*LocalActor, viewId)) return LocalActor;
    return FirstOf(OthersActorsInScene, [&](const KRTAPlayer& other) { return HasViewId(other, viewId); });
}

KRTAPlayerPtr kx_GameManager::GetKRTAPlayer(std::string_view nickName) const {
    const KRTAPlayerPtr actor =
        FirstOf(OthersActorsInScene, [&](const KRTAPlayer& other) { return other.Name == nickName; });
    if (actor) return actor;
    return nickName == Network::NickName() ? LocalActor : nullptr;
}

List<KRTAPlayerPtr> kx_GameManager::GetNonTeamMatePlayers(bool includeBots) const {
    const Team ownTeam = kx_Extensions::GetPlayerTeam(Network::LocalPlayer());
    List<KRTAPlayerPtr> others = OthersActorsInScene;
    // Works on the copy, so the match's own list stays whole.
    others.RemoveAll(
        [&](const KRTAPlayerPtr& other) { return other->Team == ownTeam || !(other->isRealPlayer || includeBots); });
    return others;
}
