#include "engine/storage/sqlite_statement.h"

namespace qs::save {

void Check(sqlite3* database, int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file lacks our tables or has a foreign format.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamageError(sqlite3_errmsg(database));
    }
    throw SaveError(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamageError("the integrity check failed");
}

void LeaveUntouchedOnClose(sqlite3* database, bool untouched) {
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, untouched ? 1 : 0, nullptr);
}

}  // namespace qs::save
