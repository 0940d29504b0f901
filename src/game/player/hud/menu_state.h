#pragma once

#include "game/ground/enums.h"
#include "game/ground/update/mono_behaviour.h"

/// What the player's own components read of the in-match menu: whether the mouse and keys belong to the game, where
/// the match stands for him, and his look settings. The menu itself (kx_RoomMenu) is this component and keeps it up to
/// date; this part of it needs nothing above the player.
class kx_MenuState : public kx_MonoBehaviour {
public:
    /// The match screen's; none outside a match.
    static Ref<kx_MenuState> Instance();

    /// A menu or the scoreboard is open.
    virtual bool isPaused() const = 0;

    /// Degrees; read from the stored options on first use.
    int WeaponCameraFov();
    void SetWeaponCameraFov(int degrees) { weaponFov_ = degrees; }

    /// The class that he plays, or will play at his next spawn.
    static inline ::PlayerClass PlayerClass = ::PlayerClass::Assault;

    /// He has chosen a team.
    bool isPlaying = false;
    /// The match has ended.
    bool isFinish = false;
    /// The mouse and keys belong to the game, not to a menu.
    bool isCursorLocked = false;
    bool SpectatorMode = false;
    float m_sensitive = 2.0f;
    float SensitivityAim = 2.0f;
    /// Inverted vertical and horizontal look.
    bool imv = false;
    bool imh = false;

private:
    int weaponFov_ = -1;
};
