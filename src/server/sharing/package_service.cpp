/*
 * Keeps each package as a database row plus one zip named after its id and build, and serves both
 * over HTTP. The row decides which zip is current: a build is requested through it, so a number
 * other than the current one gives 404. Add makes a row at build 0 and hands over to Update, which
 * also stores every later build.
 */
#include "server/sharing/package_service.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/files.h"
#include "server/http/http_server.h"

namespace server {
namespace {

constexpr int kNotFound = 404;
// Build 0 is a package whose first zip has not been stored yet.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS packages (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, build INTEGER NOT "
    "NULL);";

}  // namespace

PackageService::PackageService(const std::filesystem::path& dataFolder)
    : folder_(dataFolder / "packages"), records_(dataFolder / "packages.db", kSchema) {}

std::filesystem::path PackageService::FileOf(long long id, long long build) const {
    return folder_ / fmt::format("{}_{}.zip", id, build);
}

void PackageService::AddRoutes(HttpServer& http) {
    http.Get("/packages/{id}", [this](const HttpRequest& request) {
        const auto rows = records_.Query("SELECT * FROM packages WHERE id = ? AND build > 0", {request.Field("id")});
        if (rows.empty()) return HttpReply{kNotFound};
        const nlohmann::json record = {
            {"id", rows[0].Number("id")}, {"name", rows[0].Text("name")}, {"build", rows[0].Number("build")}};
        return HttpReply{.body = record.dump(), .contentType = "application/json"};
    });
    http.Get("/packages/{id}/builds/{build}", [this](const HttpRequest& request) {
        const auto rows = records_.Query("SELECT * FROM packages WHERE id = ? AND build = ?",
                                         {request.Field("id"), request.Field("build")});
        std::ostringstream zip;
        // The path is made from the row's numbers, not from the request's text. Streaming a
        // missing or empty file sets the fail state, so that gives 404 as well.
        if (rows.empty() ||
            !(zip << std::ifstream(FileOf(rows[0].Number("id"), rows[0].Number("build")), std::ios::binary).rdbuf()))
            return HttpReply{kNotFound};
        return HttpReply{.body = std::move(zip).str(), .contentType = "application/zip"};
    });
}

int PackageService::Add(const std::string& name, std::string_view zip) {
    const auto id = static_cast<int>(
        records_.Query("INSERT INTO packages (name, build) VALUES (?, 0) RETURNING id", {name})[0].Number("id"));
    Update(id, zip);
    return id;
}

void PackageService::Update(int id, std::string_view zip) {
    // Held from reading the build to changing it, so that two updates of a package cannot both
    // pick the same next number.
    const auto lock = records_.Lock();
    const long long former = records_.Query("SELECT build FROM packages WHERE id = ?", {id}).at(0).Number("build");
    // The new zip is stored before the row names it, and the former one goes last. If a step
    // throws, the row still names a zip that exists.
    base::WriteFileAtomically(FileOf(id, former + 1), zip, base::FileAccess::OwnerOnly);
    records_.Change("UPDATE packages SET build = ? WHERE id = ?", {former + 1, id});
    // For a new package this is build 0, which has no file; remove then just returns false.
    std::filesystem::remove(FileOf(id, former));
}

}  // namespace server
