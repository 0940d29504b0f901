/*
 * Turns a package id into an installed folder: the profile names the current build, and a build
 * not yet on disk is fetched as a zip, unpacked in the background and moved into place.
 * DownloadOrUpdateAll does this one package at a time, each callback starting the next. One
 * InstallBudget travels along that chain by shared pointer, so its bytes and its package count
 * keep falling from call to call.
 */
#include "online/sharing/sharing.h"

#include "base/archive.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "online/http/http.h"
#include "wire/crypto/crypto.h"

namespace online {
namespace {

namespace fs = std::filesystem;

fs::path PackagesFolder() {
    return engine::Folders::Data() / "packages";
}

/// Unpacks beside the installed packages and only then takes the place of the earlier builds.
void Install(const std::string& zip, const fs::path& folder, int id, InstallBudget& budget) {
    // Staging has the same parent as the final folder, so the move is a plain rename, and a
    // half-unpacked package does not appear under an id.
    const fs::path staging = folder.parent_path() / (".new-" + wire::NewGuid());
    budget.bytesLeft -= base::UnpackArchive(zip, staging, {.unpackedBytes = budget.bytesLeft});
    std::error_code installedMeanwhile;
    // The error is kept instead of thrown because another install may have put the same build
    // there first. The staged copy is then dropped, and the check for the folder decides.
    fs::rename(staging, folder, installedMeanwhile);
    fs::remove_all(staging);
    if (!fs::is_directory(folder)) throw std::runtime_error("cannot make " + folder.string());
    for (const fs::path& other : fs::directory_iterator(folder.parent_path())) {
        // The underscore is part of the prefix: id 12 matches "12_3" but not "123_1".
        if (other != folder && other.filename().string().starts_with(fmt::format("{}_", id))) fs::remove_all(other);
    }
}

void Download(const PackageProfile& profile, const engine::Entity& owner, std::function<void()> success,
              Sharing::Failure failure, std::shared_ptr<InstallBudget> budget) {
    const auto install = [=, life = owner.Life()](const HttpResponse& response) {
        if (!response.Ok()) return failure(response.error);
        // The work and the callback after it share this text; empty means that the install went
        // through.
        const auto error = std::make_shared<std::string>();
        const auto work = [error, zip = response.body, folder = Sharing::InstallFolder(profile.id, profile.build),
                           id = profile.id, budget] {
            try {
                Install(zip, folder, id, *budget);
            } catch (const std::exception& refusal) {
                *error = refusal.what();
            }
        };
        engine::RunInBackground(
            work, [=] { error->empty() ? success() : failure(*error); }, life);
    };
    Http::Get(fmt::format("/packages/{}/builds/{}", profile.id, profile.build)).Then(owner, install);
}

}  // namespace

void Sharing::GetProfile(int id, const engine::Entity& owner, std::function<void(const PackageProfile&)> success,
                         Failure failure) {
    Http::Get(fmt::format("/packages/{}", id)).Then(owner, [=](const HttpResponse& response) {
        if (!response.Ok()) return failure(response.error);
        PackageProfile profile{.id = id};
        try {
            const engine::Node record = engine::ParseJson(response.body);
            profile.build = record["build"].AsInt();
            profile.name = record["name"].AsString();
        } catch (const engine::ContentError& error) {
            return failure(error.what());
        }
        success(profile);
    });
}

void Sharing::DownloadOrUpdate(int id, const engine::Entity& owner, std::function<void(const PackageProfile&)> success,
                               Failure failure, std::shared_ptr<InstallBudget> budget) {
    if (!budget) budget = std::make_shared<InstallBudget>();
    // Counted before the download, so that a package that names itself cannot go on for ever.
    if (budget->packagesLeft == 0) return failure("the package names too many others");
    // The count is unsigned, so the test for zero has to come first. A package that is already
    // installed costs one too, as its build is looked up only afterwards.
    --budget->packagesLeft;
    const auto update = [=, &owner](const PackageProfile& profile) {
        if (fs::is_directory(InstallFolder(id, profile.build))) return success(profile);
        Download(
            profile, owner, [=] { success(profile); }, failure, budget);
    };
    GetProfile(id, owner, update, failure);
}

void Sharing::DownloadOrUpdateAll(std::vector<int> ids, const engine::Entity& owner, std::function<void(bool)> done,
                                  std::shared_ptr<InstallBudget> budget) {
    if (ids.empty()) return done(true);
    if (!budget) budget = std::make_shared<InstallBudget>();
    // Works from the back: ids {5, 7} tries 7, then 5. The shortened list is copied into the
    // callbacks.
    const int id = ids.back();
    ids.pop_back();
    DownloadOrUpdate(
        id, owner, [=, &owner](const PackageProfile&) { DownloadOrUpdateAll(ids, owner, done, budget); },
        [=, &owner](const std::string& error) {
            engine::Log::Warning("Package {} was not installed: {}", id, error);
            // Wrapping done makes one failure stick: the final answer is false however the
            // remaining packages fare.
            DownloadOrUpdateAll(
                ids, owner, [done](bool) { done(false); }, budget);
        },
        budget);
}

std::vector<fs::path> Sharing::InstalledFolders() {
    std::vector<fs::path> folders;
    std::error_code none;
    // With an error code, a missing packages folder gives an empty loop instead of an exception.
    for (const auto& entry : fs::directory_iterator(PackagesFolder(), none)) {
        const auto pieces = engine::Split(entry.path().filename().string(), '_');
        if (entry.is_directory() && pieces.Count() > 1 && engine::ParseInt(pieces[0])) folders.push_back(entry);
    }
    // Paths sort as text, so "10_1" comes before "9_1".
    std::ranges::sort(folders);
    return folders;
}

fs::path Sharing::InstallFolder(int id, int build) {
    return PackagesFolder() / fmt::format("{}_{}", id, build);
}

}  // namespace online
