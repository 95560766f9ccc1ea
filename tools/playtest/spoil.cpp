/*
 * Opens the save's database directly, reads the value under the key as text, swaps the first match
 * and writes the result back as a number or a text, as it was. Every failure goes through `fail`,
 * which throws, so smart pointers own the handle and the statements and release them on the way
 * out.
 */
#include "playtest/spoil.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "engine/base/number_text.h"
#include "playtest/driver.h"

namespace qs {

void SpoilStoredValue(const std::filesystem::path& saveDir, const std::string& key, const std::string& from,
                      const std::string& to, std::string_view file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2((saveDir / file).c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Takes ownership before the status is checked, as SQLite usually hands back a handle even
    // when opening fails. It stands before the statements, so that they are finalized before it
    // closes.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    const auto fail = [&](std::string_view what) {
        throw PlaytestFailure(fmt::format("cannot spoil \"{}\" in {}: {}", key, file, what));
    };
    if (status != SQLITE_OK) fail(sqlite3_errmsg(opened));
    const auto prepare = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
            fail(sqlite3_errmsg(database.get()));
        }
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        return std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>(statement, sqlite3_finalize);
    };
    const auto read = prepare("SELECT value FROM prefs WHERE key = ?1");
    if (sqlite3_step(read.get()) != SQLITE_ROW) fail("it is not in the save");
    // Asked before the text is read, because that read may convert the value and blur its type.
    const int type = sqlite3_column_type(read.get(), 0);
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(read.get(), 0));
    std::string text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(read.get(), 0)));
    const std::size_t at = text.find(from);
    // `find` would meet an empty `from` at position 0, so that is refused by name.
    if (from.empty() || at == std::string::npos) fail(fmt::format("it holds no {}", from));
    text.replace(at, from.size(), to);

    const auto write = prepare("UPDATE prefs SET value = ?2 WHERE key = ?1");
    // 1250 with "25" changed to "99" goes back as the number 1990; an integer drops any fraction
    // that the change brought in.
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const auto number = ParseNumber<double>(text);
        if (!number) fail(fmt::format("{} is not a number", text));
        type == SQLITE_INTEGER ? sqlite3_bind_int64(write.get(), 2, static_cast<sqlite3_int64>(*number))
                               : sqlite3_bind_double(write.get(), 2, *number);
    } else {
        sqlite3_bind_text(write.get(), 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(write.get()) != SQLITE_DONE) fail(sqlite3_errmsg(database.get()));
}

}  // namespace qs
