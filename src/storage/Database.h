#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velko::storage {

/// An SQLite file of the application's or of the back end's, which tells what failed in one way: each
/// statement gives its outcome, and one that fails is logged, changes nothing and gives no rows.
///
/// A damaged file is set aside at the start, and a new one keeps every row of it that can still be read; a
/// file set aside is read again at each start until its rows could be written, and once more by each newer
/// reader of damaged files (see `readSetAside`). Damage that the check at the start does not see, such as a
/// page of an index, is set aside in the same way by the first statement that finds it.
///
/// A file on a disk that is full, or that takes no writes, is read as it is, and takes its writes once it
/// can.
class Database {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string>;
    /// Values by parameter name, such as ":email".
    using Parameters = std::vector<std::pair<std::string, Value>>;
    /// Values by place, for the statement's "?" in order.
    using Values = std::vector<Value>;

    /// Gives each column as whichever type is asked for.
    class Row {
    public:
        const std::string& text(const std::string& column) const { return cell(column).text; }
        std::int64_t wide(const std::string& column) const { return cell(column).number; }
        int integer(const std::string& column) const { return static_cast<int>(wide(column)); }
        /// As stored: null, integer, real or text.
        const Value& value(const std::string& column) const { return cell(column).value; }
        /// In the order of the statement.
        const std::vector<std::string>& columns() const { return _names; }

    private:
        friend class Database;
        struct Cell {
            Value value;
            std::int64_t number = 0;
            std::string text;
        };
        const Cell& cell(const std::string& column) const { return _cells.at(column); }

        std::vector<std::string> _names;
        std::map<std::string, Cell> _cells;
    };

    enum class Outcome {
        done,
        /// The statement is at fault, such as a row that the table refuses; it will never run.
        refused,
        /// The file does not take it now: it is full, read-only, locked or cannot be opened.
        unavailable,
    };
    struct Result {
        Outcome outcome = Outcome::done;
        std::vector<Row> rows;
        /// What failed, as logged.
        std::string failure;

        bool done() const { return outcome == Outcome::done; }
        /// The rows; throws std::runtime_error with what failed where the statement did not run.
        const std::vector<Row>& rowsOrThrow() const;
    };

    /// What the damaged files set aside beside this one gave back since the start.
    struct Recovery {
        /// Whether the file was found damaged since the start, and set aside.
        bool setAside = false;
        /// Rows given back, by table.
        std::map<std::string, int> kept;
        /// Files set aside whose rows could not be written; they are read again at the next start.
        int unread = 0;
        /// Whether a log older than the file was found beside it, and set aside unread, which would have put
        /// older rows over newer ones.
        bool logSetAside = false;
    };

    struct Options {
        /// How long a statement waits for another connection's lock before it counts as unavailable.
        std::chrono::milliseconds busyTimeout{0};
    };

    /// Makes the file with the tables of `schema` when it is missing. A file that cannot be opened, or that
    /// takes no tables, counts as closed: every statement on it is unavailable.
    ///
    /// A statement that finds the file damaged sets it aside, and the new file keeps what can be read of it;
    /// then the statement runs once more on the new file, unless a transaction was open, whose statements
    /// went with the old one: then it is unavailable.
    Database(const std::filesystem::path& file, const std::string& schema, Options options);
    Database(const std::filesystem::path& file, const std::string& schema) : Database(file, schema, {}) {}

    const Recovery& recovery() const { return _recovery; }

    Result run(const std::string& sql, const Parameters& parameters = {});
    Result run(const std::string& sql, const Values& values);
    bool isOpen() const { return _connection != nullptr; }
    bool isReadOnly() const;

    /// A transaction that writes at once, or fails at once where the file takes no writes.
    bool begin();
    bool commit();
    /// If a transaction is open.
    void rollback();

private:
    void open();
    enum class LogFound {
        none,
        /// Damaged, with commits beyond the damage that the engine would drop: the file is set aside with it.
        dropsCommits,
        /// Older than the file, and set aside.
        older,
    };
    LogFound checkLog();
    enum class Check {
        whole,
        damaged,
        /// The disk refuses what reading needs, as a full one or one that takes no writes does.
        unreadable,
    };
    Check check();
    void openForReading();
    /// Sets the file aside, and reads it into a new one.
    void rebuild();
    void makeTables();
    /// Runs the statement, and once more on a new file where it found this one damaged.
    Result execute(const std::string& sql, const std::function<int(sqlite3_stmt*)>& bind);
    Result attempt(const std::string& sql, const std::function<int(sqlite3_stmt*)>& bind);
    Result failure(const std::string& sql);

    std::filesystem::path _file;
    std::string _schema;
    Options _options;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::string _name;
    std::string _lastFailure;  ///< logged already; a failure that repeats is logged once
    Recovery _recovery;
    /// The disk took none of the tables that the file lacked: a statement that fails waits for a new file.
    bool _tablesMissing = false;
};

}  // namespace velko::storage
