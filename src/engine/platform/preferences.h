#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The user's typed key-value settings. Reading a key as another type than it was stored gives the fallback.
/// Changes reach the disk at the end of the frame (at most twice a second) and when the game quits.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Flags are stored as the ints 0 and 1.
    static bool GetBool(std::string_view key, bool fallback = false);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes pending changes now; false when that failed.
    static bool Save();
};

}  // namespace engine
