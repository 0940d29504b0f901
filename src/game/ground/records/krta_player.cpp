/*
 * Builds an actor's record from its network view. Without a view the record keeps its defaults;
 * without instantiation data it has its objects but neither name nor team.
 */
#include "game/ground/records/krta_player.h"

#include "online/realtime/network_view.h"

KRTAPlayer::KRTAPlayer(Ref<online::NetworkView> view, bool realPlayer, bool alive)
    : isRealPlayer(realPlayer), isAlive(alive) {
    if (!view) return;
    Actor = AimPosition = view->Self();
    ActorView = view;
    if (view->InstantiationData().empty()) return;

    Name = realPlayer ? view->Owner().NickName() : view->InstantiationData(0).Get<std::string>();
    // A player's data starts with the team, a bot's with its name and then the team.
    Team = view->InstantiationData(realPlayer ? 0 : 1).Get(::Team::None);
}

int KRTAPlayer::ActorNumber() const {
    return ActorView ? ActorView->Owner().ActorNumber() : -1;
}
