#pragma once

#include "engine/input/key_code.h"
#include "game/ground/enums.h"
#include "game/ground/update/mono_behaviour.h"

/// The local player's presence in the match: turns the pause and scoreboard keys into menus, joins him to a team and
/// takes him out of the room. It also keeps his look settings.
class kx_RoomMenu : public kx_MonoBehaviour {
public:
    static void Describe(engine::Type<kx_RoomMenu>& type);
    static Ref<kx_RoomMenu> Instance();

    /// A menu or the scoreboard is open.
    bool isPaused() const;
    /// The same, but also before the first team choice.
    bool isMenuOpen() const;

    /// `id` is the number of a Team.
    void JoinTeam(int id);
    void OnAutoTeam();
    void ChangeClass();
    void OnSpectator(bool active);
    void Suicide();
    void LeftOfRoom();
    /// Toggle the pause menu and the scoreboard, where that is allowed.
    void OnPause();
    void OnScoreboard();

    void SetIMV(bool inverted);
    void SetIMH(bool inverted);
    int WeaponCameraFov();
    void SetWeaponCameraFov(int degrees) { weaponFov_ = degrees; }

    void OnUpdate() override;

    static inline ::PlayerClass PlayerClass = ::PlayerClass::Assault;

    /// He has chosen a team.
    bool isPlaying = false;
    /// The match has ended.
    bool isFinish = false;
    /// The mouse and keys belong to the game, not to a menu.
    bool isCursorLocked = false;
    bool showMenu = true;
    bool SpectatorMode = false;
    bool WaitForSpectator = false;
    bool isApplicationQuitting = false;
    float m_sensitive = 2.0f;
    float SensitivityAim = 2.0f;
    bool imv = false;
    bool imh = false;
    engine::KeyCode ScoreboardKey = engine::KeyCode::N;
    engine::KeyCode PauseMenuKey = engine::KeyCode::Escape;
    /// He joined a team during a round that he has to sit out.
    Event<Team> onWaitUntilRoundFinish;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnQuit() override { isApplicationQuitting = true; }

    void ReadScoreboardKeys();
    void ShowPlayerHud(bool show);
    void OnLeftRoom();

    int weaponFov_ = -1;
    bool scoreboardHeld_ = false;
};
