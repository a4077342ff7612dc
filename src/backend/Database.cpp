/*
 * Keeps the back end's tables in one SQLite file and carries values between JSON and the storage
 * layer's own types. Opening the file makes its folder first and hands over the schema. After that
 * every statement goes through `run`, on which `addColumn` and `transaction` are built, so a
 * failed statement reaches the caller as an exception.
 */
#include "backend/Database.h"

#include <algorithm>
#include <stdexcept>

namespace velko::backend {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds BUSY_TIMEOUT{2000};

// IF NOT EXISTS lets the script meet a file that already has its tables, so a column added here
// does not reach an older table: that takes `addColumn`. The cascades work only with foreign_keys
// on, which SQLite sets for each connection.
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
    CREATE TABLE IF NOT EXISTS Devices (
        account INTEGER NOT NULL REFERENCES Accounts ON DELETE CASCADE,
        tokenDigest TEXT NOT NULL,
        PRIMARY KEY (account, tokenDigest));
    CREATE TABLE IF NOT EXISTS DayBounds (
        day TEXT PRIMARY KEY,
        bounds TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS SessionsOfAccount ON Sessions (account, expires);
    CREATE INDEX IF NOT EXISTS PlaysOfAccountByDate ON Plays (account, CalendarDate);
)";

/// What a column of a row holds, as the rows are given back.
Json jsonOf(const storage::Database::Value& value) {
    return std::visit([](const auto& held) -> Json { return held; }, value);
}

// The order of the tests matters: `is_number` is true of floats too, so testing it first would cut
// 0.5 to 0. Booleans are bound as 0 or 1, and arrays and objects throw.
storage::Database::Value valueOf(const Json& value) {
    if (value.is_null()) return nullptr;
    if (value.is_boolean()) return std::int64_t{value.get<bool>()};
    if (value.is_number_float()) return value.get<double>();
    if (value.is_number()) return value.get<std::int64_t>();
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("back end database: a value of no column's type");
}

/// A folder that cannot be made leaves a file that cannot be opened, and statements that are unavailable.
fs::path withFolder(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return file;
}

}  // namespace

Database::Database(const fs::path& file) : _file(withFolder(file), SCHEMA, {.busyTimeout = BUSY_TIMEOUT}) {}

Json Database::run(const char* sql, const std::vector<Json>& parameters) {
    storage::Database::Values values;
    values.reserve(parameters.size());
    for (const Json& parameter : parameters) values.push_back(valueOf(parameter));
    const storage::Database::Result result = _file.run(sql, values);
    Json rows = Json::array();
    for (const storage::Database::Row& row : result.rowsOrThrow()) {
        Json object = Json::object();
        // Two columns of one name would overwrite each other, so a query has to name computed
        // columns apart, as in `count(*) AS plays`.
        for (const std::string& column : row.columns()) object[column] = jsonOf(row.value(column));
        rows.push_back(std::move(object));
    }
    return rows;
}

// SQLite cannot bind names, so both arguments are pasted into the statement and must come from the
// program, not from a request. "counted REAL" is looked up as "counted".
bool Database::addColumn(const char* table, const std::string& column) {
    const std::string name = column.substr(0, column.find(' '));
    const Json columns = run((std::string("PRAGMA table_info(") + table + ")").c_str());
    if (std::ranges::any_of(columns, [&name](const Json& info) { return info["name"] == name; }))
        return false;
    run((std::string("ALTER TABLE ") + table + " ADD COLUMN " + column).c_str());
    return true;
}

void Database::transaction(const std::function<void()>& changes) {
    // Takes the write lock at once, so what `changes` reads still holds when it writes. It stands
    // outside the try because a failed BEGIN leaves nothing to roll back; SQLite does not nest
    // transactions, so `changes` must not start another.
    run("BEGIN IMMEDIATE");
    try {
        changes();
        run("COMMIT");
    } catch (...) {
        // A failed COMMIT can leave the transaction open, so it comes here too. Catching
        // everything matters because a `Refusal` is no std::exception.
        _file.rollback();
        throw;
    }
}

}  // namespace velko::backend
