#include "storage/Durability.h"

#include <sqlite3.h>

#include <string>

namespace velko::storage {

bool writeAhead(sqlite3& database) {
    sqlite3_stmt* statement = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(&database, "PRAGMA journal_mode = WAL", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // This frees the text that column 0 pointed to, so mode has its own copy by now.
    sqlite3_finalize(statement);
    sqlite3_exec(&database, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // After each commit, however small.
    sqlite3_wal_autocheckpoint(&database, 1);
    return mode == "wal";
}

}  // namespace velko::storage
