#pragma once

#include "game/ground/records/kill_info.h"
#include "game/ground/update/realtime_helper.h"
#include "game/ground/widgets_fwd.h"
#include "game/match/kill_feed/kill_feed_entry.h"
#include "online/realtime/callbacks.h"

class kx_GunPickUp;
class kx_KillCamUI;
class kx_KillFeedUI;
class kx_LocalKillUI;
class kx_PlayerScoreboardUI;
class kx_PlayerUIBank;

/// The match screen: every panel but the game modes' own. Its code is split by topic: set-up, menus, scoreboard,
/// notices and settings.
class kx_UIReferences : public kx_RealtimeHelper, public online::Callbacks {
public:
    NAMED_MEMBER_ENUM(RoomMenuState, Scoreboard, Options, Full, Hidde, Init);

    static void Describe(engine::Type<kx_UIReferences>& type);
    static Ref<kx_UIReferences> Instance();

    Ref<kx_PlayerUIBank> PlayerUI();
    bool isMenuActive() const { return State != RoomMenuState::Hidde && State != RoomMenuState::Init; }
    bool isOnlyMenuActive() const { return State == RoomMenuState::Options; }
    bool isScoreboardActive() const { return State == RoomMenuState::Scoreboard; }

    // Menus.
    void ShowMenu(bool active);
    /// Gives the mouse to the game and shows the crosshair, unless some menu still needs it.
    void RestoreCursor();
    void Resume();
    void ActiveOptions();
    void ActiveScoreboard();
    void ShowScoreboard(bool active);
    /// `id` is the number of a Team.
    void JoinTeam(int id);
    void AutoTeam(bool choosing);
    void ActiveChangeTeam();
    /// Assault 0, Engineer 1, Support 2, Recon 3.
    void ChangeClass(int id);
    void OnChangeClass(PlayerClass chosen);
    void Suicide();
    /// Only asks, unless `quit`.
    void LeftRoom(bool quit);
    void CancelLeave();
    void ServerMode(bool active);
    void ResetRound();
    void HideMobileUI(bool hide);
    void StartPingKick();

    // Scoreboard.
    void UpdateScoreboard();
    void OpenScoreboardPopUp(bool active, online::Player player = {});
    void RemoveUIBot(const std::string& name);
    void RemoveUIPlayer(Ref<kx_PlayerScoreboardUI> row);

    // Notices.
    /// It was a suicide when the killer is the local player.
    void OnKillCam(bool active, const std::string& killer = {}, int gunID = 0, const std::string& sender = {});
    void SetFinalText(const std::string& winner);
    void SetCountDown(int count);
    /// Fades the screen to black, or back after `delay` seconds. Start it on this component. A fade that finds the
    /// black layer showing goes on from its opacity, so that one fade never restarts another.
    Routine FinalFade(bool fadeIn, bool goToLobby = true, float delay = 1.0f);
    /// Clears the black layer if it is showing; a clear screen is left alone.
    void ClearFade();
    void SetKillFeed(const KillFeed& feed);
    void SetLocalKillFeed(const KillInfo& info, LocalKillDisplay display);
    void AddLeftNotifier(const std::string& text);
    void OnLeftNotifier(const std::string& text) { AddLeftNotifier(text); }
    void OnSpawnCount(int count);
    /// Hides the player's panels, the spawn protection and the match banner.
    void OnLocalBodyGone();
    void SetPickUp(bool show, int id = 0, Ref<kx_GunPickUp> gun = {}, bool equiped = false);
    void SetPickUp(bool show, const std::string& text);
    void OnPickUpClicked();
    void SetReviveNotice(bool show, const std::string& text = {});
    void SetWaitingPlayersText(const std::string& text, bool show);
    void SetAFKCount(float seconds);

    // Settings. Each handler applies its value at once and stores it.
    void LoadSettings();
    void SetGraphics();
    void OnSensitivityChannge(float value);
    void OnAimSensitivityChannge(float value);
    void OnGunFovChannge(float value);
    /// 0 to 100.
    void OnVolumeChannge(float value);
    void OnChangeQuality(int id);
    void OnChangeAniso(int id);
    void OnResolutionScaleChange(float value);
    void SetFrameActive(bool active);
    void OnCrhAb(bool on);
    void OnMotionBlurchanged(float amount);
    void SetMotionBlur(bool on);
    void SetMuteVoiceChat(bool mute);
    void SetPushToTalk(bool on);
    void SSAO(bool on);
    void OnHideMobileControls(bool hide);
    void SetVolumetricLighting(bool on);
    bool HasVolumetricLights() const { return !volumetricLights_.empty(); }
    void OnBloom(bool on);
    void OnPotatoMode(bool on);
    void OnBulletDecals(bool on);
    void OnAntialiasing(bool on);
    void OnChangeShadowType(int id);
    void OnChangeShadowQuality(int id);
    void OnMouseCapture(bool on);
    /// 0 is off; 1 to 5 render ever fewer pixels.
    void SGSR(int id);

    RoomMenuState State = RoomMenuState::Init;
    int MaxRoomPing = 2000;
    bool inTeam = false;
    bool Autofire = false;
    bool ChrAberration = false;
    bool useMotionBlur = false;
    int ChangeTeamTimes = 0;
    /// Whose scoreboard pop-up is open.
    online::Player PlayerPopUp;
    Ref<kx_GunPickUp> CacheGunPickUp;
    List<Ref<kx_PlayerScoreboardUI>> cachePlayerScoreboard;

    List<int> LocaleTextIDs;
    List<std::string> LocaleStrings;

    Ref<Object> PlayerScoreboardPrefab, LocalKillPrefab, LeftNotifierPrefab;
    Ref<Object> Team1Panel, Team2Panel, TeamFFAPanel, LocalKillPanel, LeftNotifierPanel;
    Ref<Object> TDMScoreboardsRoot, FFAScoreboardRoot, ScoreboardUI, ScoreBoardPopUp, OptionsUI, FinalUI;
    Ref<Object> JoinButtons, FFAJoinButton, BottonMenu, TopMenu, ClassButtonUI, ButtonsClassPlay;
    Ref<Object> SuicideButton, ChangeTeamButton, AutoTeamUI, SpectatorUI, SpectatorButton, LeaveComfirmUI;
    Ref<Object> BlackScreen, PingUI, FrameRateUI, FrameRateBackground, JumpLadder;
    /// None in a scene without a chat, or without touch controls.
    Ref<Object> ChatInputField, MobileUI;
    List<Ref<Object>> TDMJoinButton;
    List<Ref<engine::Graphic>> Team1UI, Team2UI;
    /// Any number of sets of four, each in the order of ChangeClass.
    List<Ref<engine::Button>> ClassButtons;
    List<Ref<kx_KillFeedUI>> KillFeedUIs;
    Ref<engine::Animator> SettingsPanel;
    Ref<engine::Text> ChatText, FinalUIText, FinalCountText, FinalWinnerText, RoomNameText, GameModeText;
    Ref<engine::Text> MaxPlayerText, MaxKillsText, WaitingPlayersText, RespawnCountText, SpawnProtectionText, AFKText;
    Ref<engine::Text> Team1NameText, Team2NameText, SpectatorsCountText;
    Ref<engine::Toggle> MuteVoiceToggle, PushToTalkToggle;
    Ref<engine::CanvasGroup> FinalFadeAlpha;
    Ref<kx_LocalKillUI> LocalKillIndividual;
    Ref<kx_KillCamUI> KillCamUI;
    AssetRef<engine::AudioClip> RoundEndSound, MenuOpenSound, MenuCloseSound;

private:
    /// Positions in LocaleStrings.
    enum LocaleText {
        GoalWord = 0,
        RespawnCount = 2,
        FinalOneMatch,
        FinalRounds,
        WinnerWord,
        SpawnProtection,
        PickUpEquipped,
        PickUpWeapon,
        AfkWarning,
    };

    static void DescribeMenus(engine::Type<kx_UIReferences>& type);
    static void DescribeScoreboard(engine::Type<kx_UIReferences>& type);
    static void DescribeNotices(engine::Type<kx_UIReferences>& type);
    static void DescribeSettings(engine::Type<kx_UIReferences>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPlayerLeftRoom(online::Player otherPlayer) override;
    void OnPlayerPropertiesUpdate(online::Player target, const wire::Table& changed) override;
    void OnRoomPropertiesUpdate(const wire::Table& changed) override;

    /// A pick-up withdraws only its own offer: the prompt may have gone on to offer something else.
    void OnPickUpPrompt(bool show, int id, Ref<kx_GunPickUp> gun, bool equiped);
    void GetRoomInfo();
    void FetchTexts();
    void SetUpUI(bool reset);
    void SetUpJoinButtons(bool forced);
    void OnLocalSpawn();
    void OnLocalDeath();
    void OnRoundEnd();
    void CheckPing();

    void ShowSettingsPanel(bool show);
    void ShowMenuAfter(float delay, bool active);
    void HideTeamChoice();
    void OfferTeamChange();

    void StartScoreboardRefresh();
    void StopScoreboardRefresh();
    Ref<kx_PlayerScoreboardUI> AddRow(Team team);
    Ref<kx_PlayerScoreboardUI> FindRow(online::Player player) const;
    void SortScoreboard();

    Routine RespawnCountDown();

    Ref<kx_PlayerUIBank> playerUI_;
    List<Ref<Object>> volumetricLights_;
    bool settingsShown_ = false;
    bool hasJoined_ = false;
    bool choosingTeam_ = false;
    /// The fade to the lobby has begun.
    bool leaving_ = false;
    int latestFade_ = 0;
};
