#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace velko {

/// An SQLite file that tells what failed: each failing statement is logged, changes nothing, gives no rows
/// and says whether it could ever run.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// Values by parameter name, such as ":email".
    using Parameters = std::vector<std::pair<std::string, Value>>;

    /// Gives each column as whichever type is asked for.
    class Row {
    public:
        const std::string& text(const std::string& column) const { return _columns.at(column).text; }
        std::int64_t wide(const std::string& column) const { return _columns.at(column).number; }
        int integer(const std::string& column) const { return static_cast<int>(wide(column)); }

    private:
        friend class Database;
        struct Cell {
            std::int64_t number;
            std::string text;
        };
        std::map<std::string, Cell> _columns;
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

        bool done() const { return outcome == Outcome::done; }
    };

    /// What the damaged files set aside beside this one gave back at this start.
    struct Recovery {
        /// Whether the file was found damaged at this start, and set aside.
        bool setAside = false;
        /// Rows given back, by table.
        std::map<std::string, int> kept;
        /// Files set aside whose rows could not be written; they are read again at the next start.
        int unread = 0;
    };

    /// Makes the file with the tables of `schema` when it is missing. A damaged file is set aside, and a new
    /// one keeps every row of it that can still be read. A file set aside is read again at each start until
    /// its rows could be written, and once more by each newer reader of damaged files: the file keeps, in a
    /// table of its own, which reader read each of them.
    Database(const std::filesystem::path& file, const std::string& schema);

    const Recovery& recovery() const { return _recovery; }

    Result run(const std::string& sql, const Parameters& parameters = {});
    bool isOpen() const { return _connection != nullptr; }
    bool isReadOnly() const;

    /// A transaction that writes at once, or fails at once where the file takes no writes.
    bool begin();
    bool commit();
    /// If a transaction is open.
    void rollback();

private:
    void open(const std::filesystem::path& file);
    bool isDamaged();
    Outcome failure(const std::string& sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::string _name;
    std::string _lastFailure;  ///< logged already; a failure that repeats is logged once
    Recovery _recovery;
};

}  // namespace velko
