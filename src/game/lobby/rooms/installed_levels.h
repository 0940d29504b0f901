#pragma once

#include <filesystem>
#include <optional>

#include "game/ground/settings/game_data.h"

/// The shared levels installed on this device, read from the sharing service's package folders, and the maps that a
/// room may name.
namespace InstalledLevels {

/// One level for each level package, in the order of the folders; model packs are skipped. A level whose preview
/// cannot be read is kept without one.
List<kx_GameData::SceneInfo> Scan(const std::vector<std::filesystem::path>& folders);

/// The packages that the level in this folder needs, from its one ".deps" file: empty when it has none or several.
/// None when a line is no package id.
std::optional<std::vector<int>> Dependencies(const std::filesystem::path& folder);

/// The built-in map that "rLn" names, else the installed level; of several levels of that name, the one of package
/// `modId` first. Null when there is none.
const kx_GameData::SceneInfo* Find(std::string_view sceneName, int modId);

}  // namespace InstalledLevels
