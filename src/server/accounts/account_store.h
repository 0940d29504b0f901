#pragma once

#include <optional>

#include "base/database.h"

namespace server {

/// The numbers are stored and sent.
enum Role { NormalUser = 0, Admin = 1, Moderator = 2, Banned = 3, OfficialServer = 99 };

/// The accounts' database. Names and nicks are compared without case.
class AccountStore : public base::Database {
public:
    using Account = std::optional<Row>;

    explicit AccountStore(const std::filesystem::path& dataFolder);

    Account ByName(const std::string& name);
    Account ByNick(const std::string& nick);
    Account ById(long long id);
    /// Any role but Banned also lifts a ban. False when there is no such account.
    bool SetRole(const std::string& name, Role role);
    bool LiftBan(const std::string& name);

    /// Argon2id. Slow on purpose: call it without holding the lock.
    static std::string HashPassword(const std::string& password);
    static bool HasPassword(const Account& account, const std::string& password);
    static long long Now();

private:
    Account First(const char* statement, Value key);
};

}  // namespace server
