/*
 * Reads package folders into level entries, reads a package's dependency list, and looks a map up
 * by scene name. Scan and Dependencies both go through FilesOf, so they see the same sorted list
 * of regular files. Find reads no folders: it searches the lists that kx_GameData holds.
 */
#include "game/lobby/rooms/installed_levels.h"

#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace fs = std::filesystem;

namespace InstalledLevels {
namespace {

std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code none;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception, and Scan then passes over it.
    for (const auto& entry : fs::directory_iterator(folder, none)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory order is unspecified, and Scan names a level after the first file, so the order
    // must be fixed here.
    std::ranges::sort(files);
    return files;
}

AssetRef<engine::Sprite> LoadPreview(const fs::path& file) {
    const auto bytes = engine::ReadFile(file);
    const auto texture = bytes ? engine::Texture::Decode(*bytes) : AssetRef<engine::Texture>();
    if (!texture) {
        Log::Warning("The preview {} could not be loaded.", file.filename().string());
        return {};
    }
    return engine::Sprite::FromTexture(texture);
}

}  // namespace

List<kx_GameData::SceneInfo> Scan(const std::vector<fs::path>& folders) {
    List<kx_GameData::SceneInfo> levels;
    for (const fs::path& folder : folders) {
        const std::vector<fs::path> files = FilesOf(folder);
        if (files.empty()) continue;
        // One manifest file anywhere in the folder is enough to rule out the whole package.
        if (std::ranges::any_of(files, [](const fs::path& file) { return file.extension() == ".manifest"; })) {
            Log::Info("Skipping asset bundle: {}", folder.string());
            continue;
        }
        if (fs::exists(folder / "asset.json")) {
            Log::Info("Skipping asset: {}", folder.string());
            continue;
        }
        // The package id is the part before the first underscore: 123_4 gives 123. A folder whose
        // name does not start with such a number is skipped without a log entry.
        const auto id = engine::ParseInt(engine::Split(folder.filename().string(), '_')[0]);
        if (!id) continue;
        kx_GameData::SceneInfo level;
        // The first file's name without its extension becomes both names, and RealSceneName is
        // what Find compares. A file that sorts earlier would therefore rename the level.
        level.ShowName = level.RealSceneName = files[0].stem().string();
        level.ModPath = folder.string();
        level.ModId = *id;
        level.CustomLevel = true;
        if (const fs::path preview = folder / (level.RealSceneName + ".png"); fs::exists(preview)) {
            level.Preview = LoadPreview(preview);
        }
        levels.Add(std::move(level));
    }
    return levels;
}

std::optional<std::vector<int>> Dependencies(const fs::path& folder) {
    std::vector<fs::path> lists;
    for (const fs::path& file : FilesOf(folder)) {
        if (file.extension() == ".deps") lists.push_back(file);
    }
    if (lists.size() != 1) return std::vector<int>{};
    std::vector<int> ids;
    for (const std::string& line : engine::Split(engine::ReadFile(lists[0]).value_or(""), '\n')) {
        if (engine::IsBlank(line)) continue;
        const auto id = engine::ParseInt(engine::Trim(engine::Split(line, '_')[0]));
        if (!id) {
            Log::Warning("The dependency list of {} has a line that is no package: {}", folder.string(), line);
            return std::nullopt;
        }
        ids.push_back(*id);
    }
    return ids;
}

const kx_GameData::SceneInfo* Find(std::string_view sceneName, int modId) {
    const auto data = kx_GameData::Instance();
    const auto named = [&](const kx_GameData::SceneInfo& map) { return map.RealSceneName == sceneName; };
    // A built-in map wins even when the room names a package. After that the exact package is
    // tried, then the name alone, so a modId of -1 can still find an installed level.
    if (const auto* builtIn = data->AllScenes.Find(named)) return builtIn;
    if (const auto* exact = data->CustomScenes.Find(
            [&](const kx_GameData::SceneInfo& level) { return named(level) && level.ModId == modId; })) {
        return exact;
    }
    return data->CustomScenes.Find(named);
}

}  // namespace InstalledLevels
