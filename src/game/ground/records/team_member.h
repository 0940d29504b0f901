#pragma once

#include "game/ground/enums.h"

/// An actor that fights for a team, as those who aim at it see it. Found on the actor's object or above its hit boxes.
class IKRTATeamMember {
public:
    virtual ~IKRTATeamMember() = default;
    virtual Team FightsFor() const = 0;
};
