#pragma once

#include "engine/input/key_code.h"
#include "game/player/hud/menu_state.h"

/// The local player's presence in the match: turns the pause and scoreboard keys into menus, joins him to a team and
/// takes him out of the room. The state that the player's components read, and his look settings, are its kx_MenuState
/// part.
class kx_RoomMenu : public kx_MenuState {
public:
    static void Describe(engine::Type<kx_RoomMenu>& type);
    static Ref<kx_RoomMenu> Instance();

    bool isPaused() const override;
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

    void OnUpdate() override;

    bool showMenu = true;
    bool WaitForSpectator = false;
    bool isApplicationQuitting = false;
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

    bool scoreboardHeld_ = false;
};
