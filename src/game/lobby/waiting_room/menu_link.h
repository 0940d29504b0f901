#pragma once

#include <string>

#include "engine/scene/routine.h"

/// What the waiting room and its screens ask of the menu's own screens. Each menu set's screens answer it.
class WaitingRoomMenu {
public:
    virtual ~WaitingRoomMenu() = default;

    /// The bar across the top of the lobby; a menu without one ignores it.
    virtual void ShowTopPanel(bool /*shown*/) {}
    virtual void HideAll() = 0;
    /// Covers the screen at full opacity with the text.
    virtual void ShowLoadingScreen(const std::string& text) = 0;
    virtual void SetLoadingScreenText(const std::string& text) = 0;
    /// The small busy sign, and its end.
    virtual void SetLoading(const std::string& /*text*/) {}
    virtual void StopLoading() {}
    /// Why a room could not be joined or played.
    virtual void ShowJoinFailure(const std::string& message) = 0;
    /// To black or back again; a menu without a black layer answers at once.
    virtual engine::RoutineHandle DoBlackFade(bool /*fadeIn*/, float /*seconds*/) { return {}; }
};
