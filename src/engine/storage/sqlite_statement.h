#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/storage/save_file.h"

// The few calls of SQLite that the save makes, with its errors as `SaveError`s.
namespace qs::save {

/// The file is damaged, or is not a save of ours.
class DamageError : public SaveError {
public:
    using SaveError::SaveError;
};

/// Throws for a status that is no success.
void Check(sqlite3* database, int status);

void Execute(sqlite3* database, const char* sql);

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    /// Runs a statement that returns no rows.
    template <class... Values>
    void Run(const Values&... values) {
        try {
            int index = 0;
            (Check(database_, Bind(++index, values)), ...);
            NextRow();
        } catch (const SaveError&) {
            sqlite3_reset(statement_);
            throw;
        }
        sqlite3_reset(statement_);
    }

    bool NextRow() {
        const int status = sqlite3_step(statement_);
        Check(database_, status);
        return status == SQLITE_ROW;
    }

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }

    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    std::string Text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

    PrefValue Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return static_cast<int>(std::clamp<std::int64_t>(Integer(column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int Bind(int index, const std::string& value) {
        return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void CheckIntegrity(sqlite3* database);

/// Closing would fold the write-ahead log into the file; a file that may be damaged must stay as it was found.
void LeaveUntouchedOnClose(sqlite3* database, bool untouched);

}  // namespace qs::save
