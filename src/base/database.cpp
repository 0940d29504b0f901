#include "base/database.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "base/files.h"

namespace base {
namespace {

constexpr int kBusyMilliseconds = 5000;

}  // namespace

Database::Database(const std::filesystem::path& file, const char* schema) {
    // The journal files take their permissions from this one.
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, "", FileAccess::OwnerOnly);
    const bool opened = sqlite3_open(file.c_str(), &handle_) == SQLITE_OK &&
                        sqlite3_busy_timeout(handle_, kBusyMilliseconds) == SQLITE_OK;
    const std::string setUp =
        std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN;") + schema + "COMMIT;";
    if (opened && sqlite3_exec(handle_, setUp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
    const std::string reason = sqlite3_errmsg(handle_);
    sqlite3_close(handle_);
    throw std::runtime_error("Cannot open " + file.string() + ": " + reason + ".");
}

Database::~Database() {
    sqlite3_close(handle_);
}

void Database::Fail() const {
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_));
}

std::vector<Database::Row> Database::Query(const char* text, const std::vector<Value>& parameters) {
    const auto lock = Lock();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_, text, -1, &statement, nullptr) != SQLITE_OK) Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(statement, &sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) {
        const auto* words = std::get_if<std::string>(&parameter);
        const int result =
            words ? sqlite3_bind_text(statement, ++index, words->data(), static_cast<int>(words->size()), SQLITE_STATIC)
                  : sqlite3_bind_int64(statement, ++index, std::get<long long>(parameter));
        if (result != SQLITE_OK) Fail();
    }

    std::vector<Row> rows;
    for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
        if (result != SQLITE_ROW) Fail();
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns[sqlite3_column_name(statement, column)].assign(value ? value : "",
                                                                       sqlite3_column_bytes(statement, column));
        }
    }
    return rows;
}

int Database::Change(const char* statement, const std::vector<Value>& parameters) {
    const auto lock = Lock();
    Query(statement, parameters);
    return sqlite3_changes(handle_);
}

}  // namespace base
