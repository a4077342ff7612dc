#include "storage/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "storage/Durability.h"
#include "storage/Log.h"
#include "storage/SetAside.h"
#include "text/Utf8.h"

namespace velko::storage {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// Long enough to name the statement in a message, short enough to keep it on one line.
constexpr std::size_t QUOTED_SQL = 60;

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    return std::visit(
        [statement, index](const auto& bound) {
            using Type = std::decay_t<decltype(bound)>;
            if constexpr (std::is_same_v<Type, std::nullptr_t>) {
                return sqlite3_bind_null(statement, index);
            } else if constexpr (std::is_same_v<Type, std::int64_t>) {
                return sqlite3_bind_int64(statement, index, bound);
            } else if constexpr (std::is_same_v<Type, double>) {
                return sqlite3_bind_double(statement, index, bound);
            } else {
                return sqlite3_bind_text64(statement, index, bound.data(), bound.size(), SQLITE_STATIC,
                                           SQLITE_UTF8);
            }
        },
        value);
}

Database::Value valueOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return nullptr;
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text ? text : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
}

bool isRefusal(int status) {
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
    for (const char* journal : {"-journal", "-wal"}) {
        if (fs::exists(file.string() + journal, absent))
            fs::rename(file.string() + journal, aside.string() + journal, absent);
    }
    fs::remove(file.string() + "-shm", absent);
}

/// The lock of a file that the engine takes before it removes the file's log, which it gets only where no
/// other connection has the file open; taken through the engine's own file layer, which keeps the locks of
/// the process's other connections to the file. The file's first bytes can be read while it is held.
class Alone {
public:
    explicit Alone(const fs::path& file) : _name(file.string()) {
        // Ended as the engine's own names are, by two nuls.
        _name.push_back('\0');
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        if (!vfs) return;
        _file.reset(static_cast<sqlite3_file*>(::operator new(static_cast<std::size_t>(vfs->szOsFile))));
        int opened = 0;
        if (vfs->xOpen(vfs, _name.c_str(), _file.get(), SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE,
                       &opened) != SQLITE_OK) {
            _file.reset();
            return;
        }
        _open = true;
        const auto* methods = _file->pMethods;
        _held = methods->xLock(_file.get(), SQLITE_LOCK_SHARED) == SQLITE_OK &&
                methods->xLock(_file.get(), SQLITE_LOCK_RESERVED) == SQLITE_OK &&
                methods->xLock(_file.get(), SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK;
    }
    ~Alone() {
        if (!_open) return;
        _file->pMethods->xUnlock(_file.get(), SQLITE_LOCK_NONE);
        _file->pMethods->xClose(_file.get());
    }
    Alone(const Alone&) = delete;
    Alone& operator=(const Alone&) = delete;

    bool held() const { return _held; }
    std::string header() const {
        std::string bytes(100, '\0');
        if (_file->pMethods->xRead(_file.get(), bytes.data(), 100, 0) != SQLITE_OK) return {};
        return bytes;
    }

private:
    struct Release {
        void operator()(sqlite3_file* file) const { ::operator delete(file); }
    };
    std::string _name;  ///< the engine's layer keeps the name for as long as the file is open
    std::unique_ptr<sqlite3_file, Release> _file;
    bool _open = false;
    bool _held = false;
};

/// A path as a URI's, with what a URI would read otherwise escaped.
std::string uriPath(const fs::path& file) {
    std::string escaped;
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char HEX[] = "0123456789ABCDEF";
            escaped += {'%', HEX[static_cast<unsigned char>(c) >> 4], HEX[c & 0xF]};
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

const std::vector<Database::Row>& Database::Result::rowsOrThrow() const {
    if (!done()) throw std::runtime_error(failure);
    return rows;
}

Database::Database(const fs::path& file, const std::string& schema, Options options)
    : _file(file),
      _schema(schema),
      _options(options),
      _connection(nullptr, sqlite3_close),
      _name(file.filename().string()) {
    const LogFound log = checkLog();
    if (log == LogFound::dropsCommits) {
        rebuild();
        return;
    }
    open();
    Check found = check();
    if (found == Check::unreadable) {
        openForReading();
        found = check();
    }
    if (found == Check::damaged) {
        rebuild();
    } else if (_connection) {
        makeTables();
    }
}

// A log left by a process that ended before it could remove it is played back by the first connection; so
// it is looked at first, while no other connection may open the file.
Database::LogFound Database::checkLog() {
    const fs::path logFile = _file.string() + "-wal";
    std::error_code absent;
    if (!fs::exists(logFile, absent)) return LogFound::none;
    const Alone alone(_file);
    if (!alone.held()) return LogFound::none;
    const Log log(logFile);
    if (log.dropsCommits()) {
        std::clog << "velkoqz: " << _name << "'s log is damaged, and holds commits beyond the damage\n";
        return LogFound::dropsCommits;
    }
    if (!log.isOlderThan(alone.header())) return LogFound::none;
    const std::optional<fs::path> aside = setAside(logFile);
    if (!aside) return LogFound::none;
    fs::remove(_file.string() + "-shm", absent);
    std::clog << "velkoqz: " << _name << "'s log is older than the file, and was not played back\n";
    _recovery.logSetAside = true;
    return LogFound::older;
}

Database::Check Database::check() {
    if (!_connection) return Check::whole;
    const auto verdict = attempt("PRAGMA quick_check(1)", [](sqlite3_stmt*) { return SQLITE_OK; });
    if (!verdict.rows.empty())
        return verdict.rows.front().text("quick_check") == "ok" ? Check::whole : Check::damaged;
    switch (sqlite3_errcode(_connection.get()) & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return Check::damaged;
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_FULL: return Check::unreadable;
        default: return Check::whole;
    }
}

// A full disk or a read-only one refuses the file that the log's index lives in, and with it every read.
// Holding the file alone, a connection keeps that index in its own memory; on a disk that takes no writes at
// all the file is read as it stands, without the log.
void Database::openForReading() {
    _connection.reset();
    open();
    if (_connection)
        sqlite3_exec(_connection.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (check() != Check::unreadable) return;
    _connection.reset();
    std::error_code absent;
    if (!fs::exists(_file, absent)) return;
    sqlite3* connection = nullptr;
    const std::string uri = "file:" + uriPath(_file) + "?immutable=1";
    const int status =
        sqlite3_open_v2(uri.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    if (status != SQLITE_OK) {
        failure("opening the file to read");
        _connection.reset();
    }
}

void Database::rebuild() {
    // The engine would copy into the file what it can read of the log, and remove the log, whose frames
    // beyond a damaged one the salvage reads too.
    if (_connection) sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _connection.reset();
    const std::optional<fs::path> damaged = setAside(_file);
    if (!damaged) return;
    setAsideWithJournal(_file, *damaged);
    _recovery.setAside = true;
    open();
    if (!_connection) {
        ++_recovery.unread;
        return;
    }
    makeTables();
}

void Database::makeTables() {
    // A file that is only read keeps the tables it has.
    if (isReadOnly()) return;
    if (!writeAhead(*_connection)) {
        // Another program holds the file, or its disk takes no log beside it: the commits still reach the
        // disk before they return, but a journal damaged after a crash may now cost what it held.
        const std::string message = _name + " keeps its rollback journal, and is not logged ahead";
        if (message != _lastFailure) std::clog << "velkoqz: " << message << '\n';
        _lastFailure = message;
    }
    // Without its tables a file would refuse every row, which would then be lost; while it cannot take them,
    // it counts as closed.
    if (sqlite3_exec(_connection.get(), (_schema + ";\n" + SET_ASIDE_TABLE).c_str(), nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
        const int status = sqlite3_errcode(_connection.get()) & 0xff;
        failure("making the tables");
        // A disk that takes no writes now leaves the file to be read as it is, with no write refused.
        if (status == SQLITE_FULL || status == SQLITE_IOERR || status == SQLITE_READONLY) {
            _tablesMissing = true;
            return;
        }
        _connection.reset();
        return;
    }
    const Recovered recovered = readSetAside(*_connection, _file);
    for (const auto& [table, rows] : recovered.kept) _recovery.kept[table] += rows;
    _recovery.unread = recovered.unread;
}

void Database::open() {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_file.c_str(), &connection);
    _connection.reset(connection);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(connection, static_cast<int>(_options.busyTimeout.count()));
        // For the user's eyes only, whoever made the file; its journals take the same rights. A file on a
        // read-only disk keeps its own.
        std::error_code ignored;
        fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write, ignored);
        return;
    }
    failure("opening the file");
    _connection.reset();
}

bool Database::isReadOnly() const {
    return _connection && (_tablesMissing || sqlite3_db_readonly(_connection.get(), "main") == 1);
}

Database::Result Database::run(const std::string& sql, const Parameters& parameters) {
    return execute(sql, [&parameters](sqlite3_stmt* statement) {
        for (const auto& [name, value] : parameters) {
            if (const int status =
                    bind(statement, sqlite3_bind_parameter_index(statement, name.c_str()), value))
                return status;
        }
        return SQLITE_OK;
    });
}

Database::Result Database::run(const std::string& sql, const Values& values) {
    return execute(sql, [&values](sqlite3_stmt* statement) {
        for (std::size_t place = 0; place < values.size(); ++place) {
            if (const int status = bind(statement, static_cast<int>(place + 1), values[place])) return status;
        }
        return SQLITE_OK;
    });
}

Database::Result Database::execute(const std::string& sql, const std::function<int(sqlite3_stmt*)>& bindAll) {
    Result result = attempt(sql, bindAll);
    if (result.done() || !_connection) return result;
    const int status = sqlite3_errcode(_connection.get()) & 0xff;
    if (status != SQLITE_CORRUPT && status != SQLITE_NOTADB) return result;
    const bool inTransaction = sqlite3_get_autocommit(_connection.get()) == 0;
    rebuild();
    if (inTransaction) return {.outcome = Outcome::unavailable, .failure = std::move(result.failure)};
    return attempt(sql, bindAll);
}

Database::Result Database::attempt(const std::string& sql, const std::function<int(sqlite3_stmt*)>& bindAll) {
    sqlite3_stmt* prepared = nullptr;
    if (!_connection) return {.outcome = Outcome::unavailable, .failure = _name + ": cannot open"};
    if (sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK)
        return failure(sql);
    const Statement statement(prepared, sqlite3_finalize);
    if (bindAll(prepared) != SQLITE_OK) return failure(sql);

    Result result;
    int status = SQLITE_OK;
    const int columns = sqlite3_column_count(prepared);
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = result.rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const char* name = sqlite3_column_name(prepared, column);
            // Its type first: once read as another type, a column's type is no longer told.
            Value value = valueOf(prepared, column);
            const std::int64_t number = sqlite3_column_int64(prepared, column);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row._names.emplace_back(name);
            row._cells[name] = {std::move(value), number, text ? text : ""};
        }
    }
    if (status != SQLITE_DONE) return failure(sql);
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
    if (_connection && !sqlite3_get_autocommit(_connection.get())) run("ROLLBACK");
}

Database::Result Database::failure(const std::string& sql) {
    const int status = _connection ? sqlite3_extended_errcode(_connection.get()) : SQLITE_CANTOPEN;
    std::string message =
        text::printable(_name + ": " + (_connection ? sqlite3_errmsg(_connection.get()) : "cannot open") +
                        " (" + sql.substr(0, QUOTED_SQL) + ")");
    if (message != _lastFailure) std::clog << "velkoqz: " << message << '\n';
    _lastFailure = message;
    return {.outcome = isRefusal(status) && !_tablesMissing ? Outcome::refused : Outcome::unavailable,
            .failure = std::move(message)};
}

}  // namespace velko::storage
