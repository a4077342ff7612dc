#include "backend/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <iostream>

#include "storage/Durability.h"
#include "storage/Printable.h"
#include "storage/SetAside.h"

namespace velko::backend {
namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;

constexpr const char* SCHEMA = R"(
    PRAGMA foreign_keys = ON;
    PRAGMA secure_delete = ON;
    CREATE TABLE IF NOT EXISTS Accounts (
        id INTEGER PRIMARY KEY,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        passwordHash TEXT NOT NULL,
        nickname TEXT NOT NULL,
        installDate TEXT NOT NULL,
        startDate TEXT NOT NULL,
        period INTEGER NOT NULL,
        curriculum TEXT NOT NULL,
        dotori INTEGER NOT NULL DEFAULT 0,
        created TEXT);
    CREATE TABLE IF NOT EXISTS Plays (
        account INTEGER NOT NULL REFERENCES Accounts ON DELETE CASCADE,
        PlayTime INTEGER NOT NULL,
        GameNo INTEGER NOT NULL,
        Score INTEGER NOT NULL,
        CalendarDate TEXT NOT NULL,
        counted REAL,
        PRIMARY KEY (account, PlayTime, GameNo));
    CREATE TABLE IF NOT EXISTS Badges (
        account INTEGER NOT NULL REFERENCES Accounts ON DELETE CASCADE,
        GetTime INTEGER NOT NULL,
        Type TEXT NOT NULL,
        Games TEXT NOT NULL,
        Animal TEXT NOT NULL,
        Used INTEGER NOT NULL,
        PRIMARY KEY (account, GetTime, Type));
    CREATE TABLE IF NOT EXISTS BestScores (
        account INTEGER NOT NULL REFERENCES Accounts ON DELETE CASCADE,
        activity TEXT NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (account, activity));
    CREATE TABLE IF NOT EXISTS PasswordResets (
        account INTEGER PRIMARY KEY REFERENCES Accounts ON DELETE CASCADE,
        tokenDigest TEXT NOT NULL UNIQUE,
        expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS Sessions (
        tokenDigest TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES Accounts ON DELETE CASCADE,
        expires INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS SessionsOfAccount ON Sessions (account, expires);
    CREATE INDEX IF NOT EXISTS PlaysOfAccountByDate ON Plays (account, CalendarDate);
)";

int bindValue(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.is_null()) return sqlite3_bind_null(statement, index);
    if (value.is_number()) return sqlite3_bind_int64(statement, index, value.get<sqlite3_int64>());
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Json readColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
        default: return nullptr;
    }
}

Json readRow(sqlite3_stmt* statement) {
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    }
    return row;
}

/// Returns the new name, NAME.damaged-N with the first free number. A hot journal or a log beside the file
/// belongs to it, and would spoil a new file of the same name.
fs::path setAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = file.string() + ".damaged-" + std::to_string(number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        std::error_code absent;
        for (const char* journal : {"-journal", "-wal"}) {
            if (fs::exists(file.string() + journal, absent))
                fs::rename(file.string() + journal, aside.string() + journal, absent);
        }
        fs::remove(file.string() + "-shm", absent);
        std::cerr << "velkoqz: the back end's damaged database was set aside as " << aside.string() << '\n';
        return aside;
    }
}

}  // namespace

Database::Database(const fs::path& file) : _connection(nullptr, sqlite3_close) {
    fs::create_directories(file.parent_path());
    open(file);
    if (isDamaged()) {
        _connection.reset();
        setAside(file);
        open(file);
    }
    storage::writeAhead(*_connection);
    makeTables(file);
}

void Database::open(const fs::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (status != SQLITE_OK) throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(connection));
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // On a read-only disk this fails, and the accounts can still be read.
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

bool Database::isDamaged() {
    try {
        return run("PRAGMA quick_check(1)").at(0)["quick_check"] != "ok";
    } catch (const std::runtime_error&) {
        const int status = sqlite3_errcode(_connection.get());
        return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
    }
}

// A file set aside is read again at each start until its rows are back. Accounts come first, as the tables
// were made: if they are lost, the foreign keys keep their rows from passing to a new account.
void Database::makeTables(const fs::path& file) {
    if (!attempt(SCHEMA) || !attempt(storage::SET_ASIDE_TABLE))
        throw std::runtime_error(file.string() + ": " +
                                 storage::printable(sqlite3_errmsg(_connection.get())));
    storage::readSetAside(*_connection, file);
}

bool Database::attempt(const std::string& sql) {
    return sqlite3_exec(_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

Json Database::run(const char* sql, const std::vector<Json>& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Json& value : parameters) check(bindValue(statement, ++index, value));

    Json rows = Json::array();
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    check(status);
    return rows;
}

bool Database::addColumn(const char* table, const std::string& column) {
    const std::string name = column.substr(0, column.find(' '));
    const Json columns = run((std::string("PRAGMA table_info(") + table + ")").c_str());
    if (std::ranges::any_of(columns, [&name](const Json& info) { return info["name"] == name; }))
        return false;
    run((std::string("ALTER TABLE ") + table + " ADD COLUMN " + column).c_str());
    return true;
}

void Database::transaction(const std::function<void()>& changes) {
    run("BEGIN IMMEDIATE");
    try {
        changes();
        run("COMMIT");
    } catch (...) {
        attempt("ROLLBACK");
        throw;
    }
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error("back end database: " +
                                 storage::printable(sqlite3_errmsg(_connection.get())));
    }
}

}  // namespace velko::backend
