#pragma once

#include <string>

#include "game/ground/enums.h"

/// A kill by the local player.
struct KillInfo {
    std::string Killer = {};
    std::string Killed = {};
    /// The weapon's name.
    std::string KillMethod = {};
    bool byHeadShot = false;
    /// "Respawnable" marks a practice target.
    std::string Tag = {};
    ::ZombieType ZombieType = ::ZombieType::Normal;
};
