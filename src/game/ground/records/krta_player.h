#pragma once

#include <memory>

#include "game/ground/enums.h"
#include "game/prelude.h"

namespace online {
class NetworkView;
}
class kx_AIShooterAgent;

/// The record of one actor of the match, player or bot.
struct KRTAPlayer {
    KRTAPlayer() = default;
    /// Takes the name and team from the view's owner and instantiation data.
    KRTAPlayer(Ref<online::NetworkView> view, bool realPlayer, bool alive);

    /// Of the view's owner; -1 without one.
    int ActorNumber() const;

    std::string Name;
    Ref<Object> Actor;
    Ref<online::NetworkView> ActorView;
    bool isRealPlayer = true;
    bool isAlive = true;
    ::Team Team = ::Team::None;
    /// The point that others aim at.
    Ref<Object> AimPosition;
    Ref<kx_AIShooterAgent> Agent;
};

/// Records are shared: whoever marks an actor dead does so for all who hold it.
using KRTAPlayerPtr = std::shared_ptr<KRTAPlayer>;
