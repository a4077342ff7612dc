/*
 * Opens an SQLite file, replaces it when it is damaged, and runs statements with named parameters.
 * The constructor opens, checks, makes the tables and then reads back the files set aside; if a
 * step before the last fails, the connection stays closed and later statements come back as
 * unavailable. Every statement goes through run, and failure logs what went wrong and sorts it
 * into refused or unavailable.
 */
#include "app/controller/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>
#include <vector>

#include "app/util/Files.h"
#include "storage/Durability.h"
#include "storage/Printable.h"
#include "storage/SetAside.h"

namespace velko {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Long enough to name the statement in a message, short enough to keep it on one line.
constexpr std::size_t QUOTED_SQL = 60;

int bind(sqlite3_stmt* statement, const std::string& name, const Database::Value& value) {
    // A name that the statement does not have gives index 0, which the bind calls turn down with
    // SQLITE_RANGE, so run reports a refusal.
    const int index = sqlite3_bind_parameter_index(statement, name.c_str());
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite read the caller's bytes without copying them. The parameters must
    // therefore outlive the execution, as they do in run, which finalizes the statement before it
    // returns.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

bool isRefusal(int status) {
    // The low byte of an extended code is its primary code: 1555, a primary key conflict, gives
    // 19, which is SQLITE_CONSTRAINT.
    switch (status & 0xff) {
        case SQLITE_CONSTRAINT:
        case SQLITE_ERROR:
        case SQLITE_MISMATCH:
        case SQLITE_RANGE:
        case SQLITE_TOOBIG: return true;
        default: return false;
    }
}

/// A hot journal or a log left beside the file belongs to it, and would spoil a new file of the same name.
void setAsideWithJournal(const fs::path& file, const fs::path& aside) {
    std::error_code absent;
    // SQLite looks for these files by the database's name plus a suffix, so they take the new name
    // along with it. The -shm file is only an index of the log, which can be rebuilt, and is
    // removed.
    for (const char* journal : {"-journal", "-wal"}) {
        if (fs::exists(file.string() + journal, absent))
            fs::rename(file.string() + journal, aside.string() + journal, absent);
    }
    fs::remove(file.string() + "-shm", absent);
}

}  // namespace

Database::Database(const fs::path& file, const std::string& schema)
    : _connection(nullptr, sqlite3_close), _name(file.filename().string()) {
    open(file);
    std::optional<fs::path> damaged;
    if (isDamaged()) {
        // The damaged file must be closed before it is moved; the second open then makes a new one
        // under the free name.
        _connection.reset();
        damaged = setAside(file);
        // The damaged file could not be moved, so it is left as it is and the database stays
        // closed.
        if (!damaged) return;
        setAsideWithJournal(file, *damaged);
        open(file);
    }
    _recovery.setAside = damaged.has_value();
    if (!_connection) {
        // A file was set aside but no new one could be opened, so its rows are still to be read.
        _recovery.unread += damaged ? 1 : 0;
        return;
    }
    storage::writeAhead(*_connection);
    // Without its tables a file would refuse every row, which would then be lost; while it cannot take them,
    // it counts as closed.
    if (sqlite3_exec(_connection.get(), (schema + ";\n" + storage::SET_ASIDE_TABLE).c_str(), nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        // The message is taken from the connection, so logging comes before the reset.
        failure("making the tables");
        _connection.reset();
        return;
    }
    storage::Recovered recovered = storage::readSetAside(*_connection, file);
    _recovery.kept = std::move(recovered.kept);
    _recovery.unread = recovered.unread;
}

void Database::open(const fs::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Owning it first lets failure
    // read its message and the reset below close it.
    _connection.reset(connection);
    if (status == SQLITE_OK) {
        // For the user's eyes only, whoever made the file; its journals take the same rights. A file on a
        // read-only disk keeps its own.
        std::error_code ignored;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        return;
    }
    failure("opening the file");
    _connection.reset();
}

bool Database::isDamaged() {
    if (!_connection) return false;
    const auto verdict = run("PRAGMA quick_check(1)");
    // A sound file gives the single row "ok". Without rows the check itself failed, and only the
    // two codes below mean damage; a locked file, for one, is not set aside.
    if (!verdict.rows.empty()) return verdict.rows.front().text("quick_check") != "ok";
    const int status = sqlite3_errcode(_connection.get());
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
}

bool Database::isReadOnly() const {
    return _connection && sqlite3_db_readonly(_connection.get(), "main") == 1;
}

Database::Result Database::run(const std::string& sql, const Parameters& parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (!_connection) return {Outcome::unavailable};
    if (sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &prepared, nullptr)) return {failure(sql)};
    const Statement statement(prepared, sqlite3_finalize);
    for (const auto& [name, value] : parameters) {
        if (bind(prepared, name, value) != SQLITE_OK) return {failure(sql)};
    }

    Result result;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = result.rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // The number is read before the text, since reading text may convert the value in
            // place. An integer 7 gives 7 and "7"; NULL gives 0 and an empty string.
            const std::int64_t number = sqlite3_column_int64(prepared, column);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row._columns[sqlite3_column_name(prepared, column)] = {number, text ? text : ""};
        }
    }
    // Rows read before the error are dropped, so a caller never takes a part for the whole.
    if (status != SQLITE_DONE) return {failure(sql)};
    // After a success the same failure counts as new and is logged again.
    _lastFailure.clear();
    return result;
}

bool Database::begin() {
    return run("BEGIN IMMEDIATE").done();
}

bool Database::commit() {
    return run("COMMIT").done();
}

void Database::rollback() {
    // SQLite ends a transaction by itself after some errors, such as a full disk. A ROLLBACK would
    // then fail and be logged, so autocommit is asked first.
    if (_connection && !sqlite3_get_autocommit(_connection.get())) run("ROLLBACK");
}

Database::Outcome Database::failure(const std::string& sql) {
    // Without a connection there is no code to ask for; SQLITE_CANTOPEN is no refusal, so the
    // outcome is unavailable.
    const int status = _connection ? sqlite3_extended_errcode(_connection.get()) : SQLITE_CANTOPEN;
    std::string message = _name + ": " + (_connection ? sqlite3_errmsg(_connection.get()) : "cannot open") +
                          " (" + sql.substr(0, QUOTED_SQL) + ")";
    if (message != _lastFailure) std::clog << "velkoqz: " << storage::printable(message) << '\n';
    _lastFailure = std::move(message);
    return isRefusal(status) ? Outcome::refused : Outcome::unavailable;
}

}  // namespace velko
