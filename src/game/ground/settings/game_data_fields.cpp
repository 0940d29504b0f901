/*
 * Gives the engine the field lists of the settings asset and its nested records, pairing each
 * asset name with the member that holds it. The top-level list reaches the nested ones through
 * members such as ScoreReward, AllScenes and gameModes, whose records have a Describe of their
 * own. A name is a plain string, so renaming a member in C++ leaves it as it was; change a string
 * and existing assets have to change with it. Member initialisers in the header supply what a new
 * object holds before anything is read. UserDefaults has no Describe here, as it declares FromNode
 * instead.
 */
#include "engine/ui/sprite.h"
#include "game/ground/settings/game_data.h"

// The amounts are separate whole numbers, with the time reward counted per second. At the initial
// values a kill is worth 50 and a second 3, so 17 seconds of play (51) already outweigh one kill.
void kx_GameData::ScoreRewards::Describe(engine::Type<ScoreRewards>& type) {
    type.Field("ScorePerKill", &ScoreRewards::ScorePerKill)
        .Field("ScorePerHeadShot", &ScoreRewards::ScorePerHeadShot)
        .Field("ScoreForWinMatch", &ScoreRewards::ScoreForWinMatch)
        .Field("ScorePerTimePlayed", &ScoreRewards::ScorePerTimePlayed);
}

// UserCoins is left out, so the asset describes the rates but not a balance. CoinScoreValue is a
// price in score: at the initial 1000, twenty kills at 50 points each come to one coin.
void kx_GameData::VirtualCoin::Describe(engine::Type<VirtualCoin>& type) {
    type.Field("InitialCoins", &VirtualCoin::InitialCoins).Field("CoinScoreValue", &VirtualCoin::CoinScoreValue);
}

// Serves both AllScenes and CustomScenes, so a built-in map and an installed user level have the
// same shape. ModId starts at -1 and CustomLevel at false, which is how an entry stands if nothing
// sets them.
void kx_GameData::SceneInfo::Describe(engine::Type<SceneInfo>& type) {
    type.Field("ShowName", &SceneInfo::ShowName)
        .Field("RealSceneName", &SceneInfo::RealSceneName)
        .Field("Preview", &SceneInfo::Preview)
        .Field("CustomLevel", &SceneInfo::CustomLevel)
        .Field("ModPath", &SceneInfo::ModPath)
        .Field("ModId", &SceneInfo::ModId);
}

// The rules belong to the entry and not to the GameMode value, so each entry of gameModes carries
// its own goals, player minimum and spawn rules. GameGoalsOptions starts as a filled list (50,
// 100, 150, 200), not an empty one.
void kx_GameData::GameModesEnabled::Describe(engine::Type<GameModesEnabled>& type) {
    type.Field("ModeName", &GameModesEnabled::ModeName)
        .Field("gameMode", &GameModesEnabled::gameMode)
        .Field("isEnabled", &GameModesEnabled::isEnabled)
        .Field("AutoTeamSelection", &GameModesEnabled::AutoTeamSelection)
        .Field("RequiredPlayersToStart", &GameModesEnabled::RequiredPlayersToStart)
        .Field("GameGoalsOptions", &GameModesEnabled::GameGoalsOptions)
        .Field("GoalName", &GameModesEnabled::GoalName)
        .Field("onRoundStartedSpawn", &GameModesEnabled::onRoundStartedSpawn)
        .Field("onPlayerDie", &GameModesEnabled::onPlayerDie);
}

// The entry holds a name, a role and a colour but no password, so checking one has to go through
// the verifier given to SetStaffVerifier. m_Role starts as Moderator, the lesser of the two roles
// in order of declaration being Admin first.
void kx_GameData::GameTeamInfo::Describe(engine::Type<GameTeamInfo>& type) {
    type.Field("UserName", &GameTeamInfo::UserName)
        .Field("m_Role", &GameTeamInfo::m_Role)
        .Field("m_Color", &GameTeamInfo::m_Color);
}

// These fallbacks are separate from the per-setting ones in _userDefaults, which PropertiesKeys
// and kx_PrefsLoader read; changing a number here does not change those. The initial
// defaultFrameRate of 2 is not one of the rates in FrameRateOptions (30, 45, 60, 0); taken as a
// zero-based position it gives 60.
void kx_GameData::DefaultSettingsData::Describe(engine::Type<DefaultSettingsData>& type) {
    type.Field("DefaultSensitivity", &DefaultSettingsData::DefaultSensitivity)
        .Field("DefaultSensitivityAim", &DefaultSettingsData::DefaultSensitivityAim)
        .Field("DefaultResolutionScale", &DefaultSettingsData::DefaultResolutionScale)
        .Field("DefaultQualityLevel", &DefaultSettingsData::DefaultQualityLevel)
        .Field("DefaultShadowType", &DefaultSettingsData::DefaultShadowType)
        .Field("DefaultShadowQuality", &DefaultSettingsData::DefaultShadowQuality)
        .Field("DefaultDisabledPost", &DefaultSettingsData::DefaultDisabledPost)
        .Field("DefaultSSAO", &DefaultSettingsData::DefaultSSAO)
        .Field("DefaultVolumetricLighting", &DefaultSettingsData::DefaultVolumetricLighting)
        .Field("DefaultAnisoTropic", &DefaultSettingsData::DefaultAnisoTropic)
        .Field("DefaultVolume", &DefaultSettingsData::DefaultVolume)
        .Field("DefaultWeaponFoV", &DefaultSettingsData::DefaultWeaponFoV)
        .Field("DefaultShowFrameRate", &DefaultSettingsData::DefaultShowFrameRate)
        .Field("DefaultMotionBlur", &DefaultSettingsData::DefaultMotionBlur)
        .Field("FrameRateOptions", &DefaultSettingsData::FrameRateOptions)
        .Field("defaultFrameRate", &DefaultSettingsData::defaultFrameRate);
}

// All value fields are described whatever `type` says, and the readers do not check it:
// PropertiesKeys::GetInt takes DefaultInt even from an entry typed as a float. An entry must
// therefore fill the field its reader uses. DefaultInt starts at 1, while the float starts at 0
// and the bool at false.
void kx_GameData::UserSettingsValue::Describe(engine::Type<UserSettingsValue>& type) {
    type.Field("type", &UserSettingsValue::type)
        .Field("DefaultFloat", &UserSettingsValue::DefaultFloat)
        .Field("DefaultString", &UserSettingsValue::DefaultString)
        .Field("DefaultBool", &UserSettingsValue::DefaultBool)
        .Field("DefaultInt", &UserSettingsValue::DefaultInt)
        .Field("IntValues", &UserSettingsValue::IntValues);
}

// The three chains below all add to the same `type`, so the split has no effect on the result.
// offlineMode and GlobalOffline are described as asset fields, but
// OfflineState::PlayWithoutService also overwrites them on the loaded instance, so their value
// during a run can differ from the asset's.
void kx_GameData::Describe(engine::Type<kx_GameData>& type) {
    type.Field("offlineMode", &kx_GameData::offlineMode)
        .Field("GlobalOffline", &kx_GameData::GlobalOffline)
        .Field("UseLobbyChat", &kx_GameData::UseLobbyChat)
        .Field("UseVoiceChat", &kx_GameData::UseVoiceChat)
        .Field("BulletTracer", &kx_GameData::BulletTracer)
        .Field("DropGunOnDeath", &kx_GameData::DropGunOnDeath)
        .Field("SelfGrenadeDamage", &kx_GameData::SelfGrenadeDamage)
        .Field("CanFireWhileRunning", &kx_GameData::CanFireWhileRunning)
        .Field("HealthRegeneration", &kx_GameData::HealthRegeneration)
        .Field("ShowTeamMateHealthBar", &kx_GameData::ShowTeamMateHealthBar)
        .Field("CanChangeTeam", &kx_GameData::CanChangeTeam)
        .Field("ShowBlood", &kx_GameData::ShowBlood)
        .Field("DetectAFK", &kx_GameData::DetectAFK)
        .Field("MasterCanKickPlayers", &kx_GameData::MasterCanKickPlayers)
        .Field("ArriveKitsCauseDamage", &kx_GameData::ArriveKitsCauseDamage)
        .Field("CalculateNetworkFootSteps", &kx_GameData::CalculateNetworkFootSteps)
        .Field("ShowNetworkStats", &kx_GameData::ShowNetworkStats)
        .Field("RememberPlayerName", &kx_GameData::RememberPlayerName)
        .Field("ShowWeaponLoadout", &kx_GameData::ShowWeaponLoadout)
        .Field("useCountDownOnStart", &kx_GameData::useCountDownOnStart)
        .Field("showCrosshair", &kx_GameData::showCrosshair)
        .Field("doSpawnHandMeshEffect", &kx_GameData::doSpawnHandMeshEffect)
        .Field("playerCameraWiggle", &kx_GameData::playerCameraWiggle)
        .Field("LockWeaponsByLevel", &kx_GameData::LockWeaponsByLevel);

    type.Field("AmmoType", &kx_GameData::AmmoType)
        .Field("killFeedWeaponShowMode", &kx_GameData::killFeedWeaponShowMode)
        .Field("lobbyJoinMethod", &kx_GameData::lobbyJoinMethod)
        .Field("killCameraType", &kx_GameData::killCameraType)
        .Field("ScoreReward", &kx_GameData::ScoreReward)
        .Field("VirtualCoins", &kx_GameData::VirtualCoins)
        .Field("GameVersion", &kx_GameData::GameVersion)
        .Field("SpawnProtectedTime", &kx_GameData::SpawnProtectedTime)
        .Field("CountDownTime", &kx_GameData::CountDownTime)
        .Field("PlayerRespawnTime", &kx_GameData::PlayerRespawnTime)
        .Field("MaxFriendsAdded", &kx_GameData::MaxFriendsAdded)
        .Field("AFKTimeLimit", &kx_GameData::AFKTimeLimit)
        .Field("MaxChangeTeamTimes", &kx_GameData::MaxChangeTeamTimes)
        .Field("MainMenuScene", &kx_GameData::MainMenuScene)
        .Field("OfflineMainMenuScene", &kx_GameData::OfflineMainMenuScene)
        .Field("OnDisconnectScene", &kx_GameData::OnDisconnectScene)
        .Field("highLightColor", &kx_GameData::highLightColor);

    // A weapon's id is its index in AllWeapons, so inserting or reordering entries changes the ids
    // after that point. The table is marked Required, and GetWeapon also leans on it, since it
    // answers an id outside the table with the first entry. CurrentTeamUser and isChating are not
    // described, being state of the current run.
    type.Field("AllScenes", &kx_GameData::AllScenes)
        .Field("CustomScenes", &kx_GameData::CustomScenes)
        .Field("AllWeapons", &kx_GameData::AllWeapons, engine::Required)
        .Field("DefaultSettings", &kx_GameData::DefaultSettings)
        .Field("_userDefaults", &kx_GameData::_userDefaults)
        .Field("gameModes", &kx_GameData::gameModes)
        .Field("Team1Name", &kx_GameData::Team1Name)
        .Field("Team1Color", &kx_GameData::Team1Color)
        .Field("Team2Name", &kx_GameData::Team2Name)
        .Field("Team2Color", &kx_GameData::Team2Color)
        .Field("Player1", &kx_GameData::Player1)
        .Field("Player2", &kx_GameData::Player2)
        .Field("BotTeam1", &kx_GameData::BotTeam1)
        .Field("BotTeam2", &kx_GameData::BotTeam2)
        .Field("GameTeam", &kx_GameData::GameTeam);
}

// Stands at namespace scope, outside any function, and names the class whose Describe is defined
// above.
REGISTER_ASSET(kx_GameData);
