#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/ground/enums.h"
#include "game/ground/settings/gun_info.h"
#include "game/ground/settings/properties_keys.h"

/// The game's one settings asset, "GameData": rules, timings, maps, weapons, modes, teams and user-setting defaults.
class kx_GameData : public engine::Asset {
public:
    struct ScoreRewards {
        static void Describe(engine::Type<ScoreRewards>& type);

        int ScorePerKill = 50;
        int ScorePerHeadShot = 25;
        int ScoreForWinMatch = 100;
        /// Per second.
        int ScorePerTimePlayed = 3;
    };

    struct VirtualCoin {
        static void Describe(engine::Type<VirtualCoin>& type);

        int InitialCoins = 1000;
        /// The match score that earns one coin.
        int CoinScoreValue = 1000;
        int UserCoins = 0;
    };

    /// A playable map.
    struct SceneInfo {
        static void Describe(engine::Type<SceneInfo>& type);

        std::string ShowName;
        std::string RealSceneName;
        AssetRef<engine::Sprite> Preview;
        bool CustomLevel = false;
        std::string ModPath;
        int ModId = -1;
    };

    NAMED_MEMBER_ENUM(OnRoundStartedSpawn, SpawnAfterSelectTeam, WaitUntilRoundFinish);
    NAMED_MEMBER_ENUM(OnPlayerDie, SpawnAfterDelay, SpawnAfterRoundFinish);

    /// A game mode on offer, with its rules.
    struct GameModesEnabled {
        static void Describe(engine::Type<GameModesEnabled>& type);

        std::string ModeName;
        GameMode gameMode = GameMode::TDM;
        bool isEnabled = true;
        bool AutoTeamSelection = false;
        int RequiredPlayersToStart = 1;
        List<int> GameGoalsOptions = {50, 100, 150, 200};
        std::string GoalName = "Kills";
        OnRoundStartedSpawn onRoundStartedSpawn = OnRoundStartedSpawn::SpawnAfterSelectTeam;
        OnPlayerDie onPlayerDie = OnPlayerDie::SpawnAfterDelay;
    };

    NAMED_MEMBER_ENUM(Role, Admin, Moderator);

    /// A staff account. Its password is known to the account server alone.
    struct GameTeamInfo {
        static void Describe(engine::Type<GameTeamInfo>& type);

        std::string UserName;
        Role m_Role = Role::Moderator;
        Color m_Color;
    };

    /// What the settings screens fall back to.
    struct DefaultSettingsData {
        static void Describe(engine::Type<DefaultSettingsData>& type);

        float DefaultSensitivity = 5.0f;
        float DefaultSensitivityAim = 2.0f;
        float DefaultResolutionScale = 1.0f;
        int DefaultQualityLevel = 3;
        int DefaultShadowType = 1;
        int DefaultShadowQuality = 1;
        bool DefaultDisabledPost = true;
        bool DefaultSSAO = false;
        bool DefaultVolumetricLighting = false;
        int DefaultAnisoTropic = 2;
        float DefaultVolume = 1.0f;
        int DefaultWeaponFoV = 55;
        bool DefaultShowFrameRate = false;
        float DefaultMotionBlur = 0.0f;
        List<int> FrameRateOptions = {30, 45, 60, 0};
        int defaultFrameRate = 2;
    };

    /// The default of one user setting; `type` says which field counts.
    struct UserSettingsValue {
        static void Describe(engine::Type<UserSettingsValue>& type);

        PropertiesKeys::ValueType type = PropertiesKeys::ValueType::FLOAT;
        float DefaultFloat = 0.0f;
        std::string DefaultString;
        bool DefaultBool = false;
        int DefaultInt = 1;
        List<int> IntValues;
    };

    /// The defaults of all user settings.
    class UserDefaults {
    public:
        static UserDefaults FromNode(const engine::Node& node);

        /// Throws for a setting that the asset does not list.
        UserSettingsValue& operator[](PropertiesKeys::UserSettings setting);

    private:
        std::map<PropertiesKeys::UserSettings, UserSettingsValue> values_;
    };

    /// What CheckPlayerName answers.
    static constexpr int NameIsFree = 0, NameIsStaff = 1, NameIsForbidden = 2;

    /// Asks the account server whether a name and password belong to a staff account.
    using StaffVerifier =
        std::function<void(const std::string& name, const std::string& password, std::function<void(bool)> answer)>;

    static void Describe(engine::Type<kx_GameData>& type);
    ~kx_GameData() override;
    /// Replaces the defaults of the graphics settings with those that suit this machine.
    void OnLoaded() override;

    /// What a quality level's preset means for the user settings that the match applies.
    struct PresetSettings {
        float renderScale = 1.0f;
        int shadowType = 1, shadowQuality = 1, anisotropicFiltering = 0, upscaling = 0;
        bool ambientOcclusion = false, antialiasing = false, bloom = false;
    };
    static PresetSettings SettingsOfQuality(int level);
    /// Stores a choice of quality level with its preset, so that the next match draws with both.
    static void StoreQualityLevel(int level);

    /// Loaded on first use, also while AsyncLoadData is under way.
    static AssetRef<kx_GameData> Instance();
    static Routine AsyncLoadData();
    static inline bool isDataCached = false;
    static inline bool isCaching = false;

    /// An id outside the table gives the first weapon.
    kx_GunInfo& GetWeapon(int id);
    /// -1 when there is none of exactly that name.
    int GetWeaponID(std::string_view gunName) const;
    List<std::string> AllWeaponStringList() const;

    int CheckPlayerName(std::string_view playerName);
    /// Makes that staff entry the current one if the verifier confirms the pair. Without a verifier nobody passes.
    void CheckPasswordUse(const std::string& playerName, const std::string& password, std::function<void(bool)> done);
    static void SetStaffVerifier(StaffVerifier verifier);
    /// The coloured role tag of the local player; empty unless he is staff.
    std::string RolePrefix() const;

    bool offlineMode = false;
    bool GlobalOffline = false;
    bool UseLobbyChat = true;
    bool UseVoiceChat = true;
    bool BulletTracer = false;
    bool DropGunOnDeath = true;
    bool SelfGrenadeDamage = true;
    bool CanFireWhileRunning = true;
    bool HealthRegeneration = true;
    bool ShowTeamMateHealthBar = true;
    bool CanChangeTeam = false;
    bool ShowBlood = true;
    bool DetectAFK = false;
    bool MasterCanKickPlayers = true;
    bool ArriveKitsCauseDamage = true;
    bool CalculateNetworkFootSteps = false;
    bool ShowNetworkStats = false;
    bool RememberPlayerName = true;
    bool ShowWeaponLoadout = true;
    bool useCountDownOnStart = true;
    bool showCrosshair = true;
    bool doSpawnHandMeshEffect = true;
    bool playerCameraWiggle = true;
    bool LockWeaponsByLevel = true;

    AmmunitionType AmmoType = AmmunitionType::Bullets;
    KillFeedWeaponShowMode killFeedWeaponShowMode = KillFeedWeaponShowMode::WeaponIcon;
    LobbyJoinMethod lobbyJoinMethod = LobbyJoinMethod::WaitingRoom;
    KillCameraType killCameraType = KillCameraType::ObserveDeath;

    ScoreRewards ScoreReward;
    VirtualCoin VirtualCoins;
    std::string GameVersion = "1.0";
    int SpawnProtectedTime = 5;
    int CountDownTime = 7;
    float PlayerRespawnTime = 5.0f;
    int MaxFriendsAdded = 25;
    float AFKTimeLimit = 60.0f;
    int MaxChangeTeamTimes = 3;
    std::string MainMenuScene = "MainMenu";
    std::string OfflineMainMenuScene = "OfflineMainMenu";
    std::string OnDisconnectScene = "MainMenu";
    Color highLightColor = engine::Colors::Green;

    List<SceneInfo> AllScenes;
    /// The installed user levels, filled by the lobby.
    List<SceneInfo> CustomScenes;
    List<kx_GunInfo> AllWeapons;
    DefaultSettingsData DefaultSettings;
    UserDefaults _userDefaults;
    List<GameModesEnabled> gameModes;

    std::string Team1Name = "Team1";
    Color Team1Color = engine::Colors::Blue;
    std::string Team2Name = "Team2";
    Color Team2Color = engine::Colors::Green;
    /// Templates.
    Ref<Object> Player1, Player2, BotTeam1, BotTeam2;

    List<GameTeamInfo> GameTeam;
    /// The local player's staff entry.
    std::optional<GameTeamInfo> CurrentTeamUser;
    /// The in-match chat is taking the keyboard.
    bool isChating = false;
};
