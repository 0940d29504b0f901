#pragma once

#include "game/ground/settings/game_settings.h"
#include "online/realtime/player.h"

/// The names of the scenes that the code treats specially.
namespace SceneNames {
inline constexpr const char* TestPlay = "Game";
inline constexpr const char* CustomLevel = "CustomLevel";
inline constexpr const char* Editor = "Editor";
}  // namespace SceneNames

/// Scene loading, the cursor, angle clamps and other small shared operations.
class kx_UtilityHelper {
public:
    enum class Axis { X, Y, Z };

    /// While set, LockCursor does nothing.
    static inline bool BlockCursorForUser = false;
    /// Whether a gamepad's binding layout is active. The input installs it when the program starts.
    static inline bool (*GamePadLayout)() = nullptr;
    static constexpr Vector3 m_VectorForward = engine::Axis::Forward;

    static void LoadLevel(std::string_view scene);
    /// By position in the list `scenes.order`.
    static void LoadLevel(int scene);
    static std::shared_ptr<engine::SceneLoad> LoadLevelAsync(std::string_view scene);
    static std::string GetSceneName();
    /// Whether a user level is being played, for a test or in a match.
    static bool IsLevelScene();

    static void LockCursor(bool lock);
    /// No gamepad layout is active.
    static bool isMobile();
    static bool GetCursorState() { return true; }

    static float Distance(const Vector3& from, const Vector3& to) { return engine::Distance(from, to); }
    static float ClampAngle(float angle, float min, float max);
    /// With `min` above `max` the arc runs through 0.
    static float Clamp360Angle(float angle, float min, float max);
    static Quaternion ClampRotationAroundAxis(Quaternion rotation, float minimum, float maximum, Axis axis);
    /// `max` on a tie.
    static float GetNearestBetweenTwo(float value, float min, float max);
    /// "03:07".
    static std::string GetTimeFormat(float minutes, float seconds);
    /// Below 0 when the first has more kills.
    static int GetSortPlayerByKills(const online::Player& player1, const online::Player& player2);
    /// The object itself counts. A missing child is logged as an error and gives none.
    static Ref<Object> FindInChildren(Ref<Object> object, std::string_view name, bool inactiveObjects = true);
    static wire::Table CreateRealtimeHashTable() { return {}; }

    /// Null when the level being played does not define the rule.
    static const SettingsValue* GetCustomValueFor(PropertiesKeys::EditorGameSettings setting);
};
