#pragma once

#include "base/database.h"

namespace server {

class HttpServer;

/// Keeps shared levels and model packs, and serves a package's record and its zip by id.
class PackageService {
public:
    explicit PackageService(const std::filesystem::path& dataFolder);

    void AddRoutes(HttpServer& http);
    /// Stores a new package and gives its id.
    int Add(const std::string& name, std::string_view zip);
    /// Stores the package's next build.
    void Update(int id, std::string_view zip);

private:
    std::filesystem::path FileOf(long long id, long long build) const;

    std::filesystem::path folder_;
    base::Database records_;
};

}  // namespace server
