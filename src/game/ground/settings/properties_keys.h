/*
 * Gives user settings and level rules their enumerated names, builds text keys from them, and
 * declares the static functions that read and write preferences under such keys. The Prefs
 * functions work on a finished key and take the fallback from the caller, while the overloads that
 * take a UserSettings value need no fallback because the settings asset supplies it. The class has
 * no instance state; what its users share is one event, whose inline storage gives the whole
 * program a single list of listeners.
 */
#pragma once

#include "game/prelude.h"

/// The names of the user settings and of the per-level rules, and how user settings are stored on the device.
class PropertiesKeys {
public:
    NAMED_MEMBER_ENUM(ValueType, FLOAT, STRING, INT, BOOL, INT_LIST, VEC3, GAME_MODE);

    NAMED_MEMBER_ENUM(UserSettings, LookSensitivity, AimSensitivity, ResolutionScale, QualityLevel, ShadowType, SSAO,
                      VolumetricLighting, AnisotropicFiltering, Volume, ShowFrameRate, MotionBlur, FrameRateOptions,
                      DefaultFrameRate, Antialiasing, Bloom, Music, PotatoMode, BulletDecals, MuzzleFlashLight,
                      ShadowQuality, SSGI, MouseCapture, FOV, EditorRenderDistance, EditorHideLevelIcons,
                      EditorEnableHighQuality, ForceController, FSR, HideMobileControls);

    // A level need not define every rule named here: kx_UtilityHelper::GetCustomValueFor gives
    // null for one that is absent, so a reader needs a fallback of its own.
    NAMED_MEMBER_ENUM(EditorGameSettings, WithBots, RunSpeed, GameMode, AutoFire, Time, MaxPlayers, RoomGoal, Gravity,
                      HealthRegeneration, CountDown, ZombieSpawnRate, ZombiePrepTime, ZombieBossSpawnRate,
                      ZombieDamageIncrease, ZombieHPIncrease, ZombieSpawnCountIncreasePerWave, ZombieStartingSpawnCount,
                      ZombieWaveSurvivalCash, ZombieStartingSpeed, ZombieSpeedIncrease, ZombiePatrolRadius,
                      ZombieStartingDamage, ZombieStartingHP, ZombieAttackRate, HeadshotMultiplier,
                      ZombieStoreDuringWave, ZombieRefillAmmo, ZombieBossCountIncreasePerWave, ZombieBossDamage,
                      ZombieBossAttackRate, ZombieBossHP, RifleDamage, PistolDamage, ShotgunDamage, SniperDamage,
                      KnifeDamage, ZombieChestDuringWave, LauncherDamage, PlayerHealth, HealthRegenerationRate,
                      RespawnableHealth, EnableRespawn, RespawnTime, PlayerLoadout, ZombieCap, CameraRotation,
                      ZombieBossMoney, EnvironmentColor, Sky, InfiniteAmmo, EnableGrass);

    static constexpr const char* CompanyName = "KRTA";
    static constexpr const char* ProductName = "Korvane";

    /// Raised when the low-end graphics mode is switched.
    static inline Event<bool> OnPotatoMode;
    // Tells the listeners and nothing more. No preference is written here, so saving the choice is
    // a separate step.
    static void PotatoModeEngaged(bool engaged) { OnPotatoMode(engaged); }

    /// "Company.Product.Name".
    template <engine::NamedEnum E>
    static std::string GetKey(E value) {
        // The enumerator's own name ends the key, so renaming an enumerator or changing either
        // constant produces a different key, and a value saved under the former one is no longer
        // found.
        return engine::Format("{0}.{1}.{2}", CompanyName, ProductName, value);
    }

    /// Only a stored 1 is true.
    static bool GetBoolPrefs(std::string_view key, bool defaultValue);
    static float GetFloatPrefs(std::string_view key, float defaultValue);
    static int GetIntPrefs(std::string_view key, int defaultValue);
    // The setters take the key as text, so a caller that starts from a setting passes it through
    // GetKey first.
    static void SetBoolPrefs(std::string_view key, bool value);
    static void SetFloatPrefs(std::string_view key, float value);
    static void SetIntPrefs(std::string_view key, int value);

    /// The stored value of a user setting, or its default from the settings asset.
    static bool GetBool(UserSettings setting);
    static float GetFloat(UserSettings setting);
    static int GetInt(UserSettings setting);
};
