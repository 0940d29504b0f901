#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace base {

/// One SQLite file that only its owner can read. A change is on disk when its call returns. Any thread may use it;
/// failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<long long, std::string>;
    /// A result row by column name. NULL reads as empty, or 0.
    struct Row {
        const std::string& Text(const std::string& column) const { return columns.at(column); }
        long long Number(const std::string& column) const { return std::atoll(Text(column).c_str()); }

        std::map<std::string, std::string> columns;
    };

    /// `schema` is run each time, so it creates only what does not exist.
    Database(const std::filesystem::path& file, const char* schema);
    ~Database();
    Database(const Database&) = delete;

    /// The statement is always a literal; whatever comes from outside goes into `parameters`.
    std::vector<Row> Query(const char* statement, const std::vector<Value>& parameters = {});
    /// Gives the number of rows changed.
    int Change(const char* statement, const std::vector<Value>& parameters = {});
    /// Keeps other threads out between a check and the change that depends on it.
    std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex_); }

private:
    [[noreturn]] void Fail() const;

    std::recursive_mutex mutex_;
    sqlite3* handle_ = nullptr;
};

}  // namespace base
