#include "storage/Salvage.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velko::storage {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using RowId = std::int64_t;

constexpr RowId LAST = std::numeric_limits<RowId>::max();

Statement prepare(sqlite3& database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(&database, sql.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string quoted(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

std::vector<std::string> texts(sqlite3& database, const std::string& sql, int column) {
    std::vector<std::string> texts;
    const Statement statement = prepare(database, sql);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)));
    }
    return texts;
}

/// One table of the damaged file, read in the order of its row ids.
class TableCopy {
public:
    TableCopy(sqlite3& database, const std::string& table) : _database(database), _table(quoted(table)) {
        std::string columns;
        std::string places;
        for (const std::string& column : texts(database, "PRAGMA main.table_info(" + _table + ")", 1)) {
            columns += (columns.empty() ? "" : ", ") + quoted(column);
            places += places.empty() ? "?" : ", ?";
        }
        _columns = columns;
        _insert = "INSERT OR IGNORE INTO main." + _table + " (" + columns + ") VALUES (" + places + ")";
    }

    int run() {
        const Statement insert = prepare(_database, _insert);
        if (!insert) return 0;
        int kept = 0;
        std::optional<RowId> from;
        for (;;) {
            const auto [status, last] = copyFrom(from, *insert, kept);
            if (status == SQLITE_DONE) break;
            // A row whose id can be read may still lie on a damaged page of its own.
            const RowId unread = last ? *last : from.value_or(0);
            if (unread == LAST) break;
            from = nextReadable(unread + 1);
            if (!from) break;
        }
        return kept;
    }

private:
    enum class Probe { unreadable, end, row };

    /// Copies from the row `from`, or the first, until the end or an unreadable page. Returns the status and
    /// the id of the last row that was read.
    std::pair<int, std::optional<RowId>> copyFrom(std::optional<RowId> from, sqlite3_stmt& insert,
                                                  int& kept) {
        const Statement select =
            prepare(_database, "SELECT rowid, " + _columns + " FROM damaged." + _table +
                                   (from ? " WHERE rowid >= ?" : "") + " ORDER BY rowid");
        if (!select) return {SQLITE_DONE, std::nullopt};
        if (from) sqlite3_bind_int64(select.get(), 1, *from);
        std::optional<RowId> last;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
            last = sqlite3_column_int64(select.get(), 0);
            for (int column = 1; column < sqlite3_column_count(select.get()); ++column) {
                sqlite3_bind_value(&insert, column, sqlite3_column_value(select.get(), column));
            }
            if (sqlite3_step(&insert) == SQLITE_DONE && sqlite3_changes(&_database) > 0) ++kept;
            sqlite3_reset(&insert);
            sqlite3_clear_bindings(&insert);
        }
        return {status, last};
    }

    std::pair<Probe, RowId> probe(RowId from) {
        const Statement select = prepare(
            _database, "SELECT rowid FROM damaged." + _table + " WHERE rowid >= ? ORDER BY rowid LIMIT 1");
        if (!select) return {Probe::unreadable, 0};
        sqlite3_bind_int64(select.get(), 1, from);
        switch (sqlite3_step(select.get())) {
            case SQLITE_ROW: return {Probe::row, sqlite3_column_int64(select.get(), 0)};
            case SQLITE_DONE: return {Probe::end, 0};
            default: return {Probe::unreadable, 0};
        }
    }

    /// The first row id from `from` on whose page can be read: found by leaps that double, then halved back,
    /// since a damaged page spans a range of ids.
    std::optional<RowId> nextReadable(RowId from) {
        RowId unreadable = from - 1;
        RowId readable = from;
        for (RowId leap = 1; probe(readable).first == Probe::unreadable;
             leap = std::min(leap, LAST / 2) * 2) {
            if (readable == LAST) return std::nullopt;
            unreadable = readable;
            readable = readable > LAST - leap ? LAST : readable + leap;
        }
        while (readable - unreadable > 1) {
            const RowId middle = unreadable + (readable - unreadable) / 2;
            (probe(middle).first == Probe::unreadable ? unreadable : readable) = middle;
        }
        const auto [found, id] = probe(readable);
        return found == Probe::row ? std::optional(id) : std::nullopt;
    }

    sqlite3& _database;
    std::string _table;
    std::string _columns;
    std::string _insert;
};

}  // namespace

int salvage(sqlite3& fresh, const std::filesystem::path& damaged) {
    const Statement attach = prepare(fresh, "ATTACH ? AS damaged");
    const std::string file = damaged.string();
    if (!attach) return 0;
    sqlite3_bind_text(attach.get(), 1, file.c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(attach.get()) != SQLITE_DONE) return 0;

    int kept = 0;
    const auto tables = texts(fresh,
                              "SELECT name FROM main.sqlite_schema WHERE type = 'table' "
                              "AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                              0);
    for (const std::string& table : tables) {
        const int rows = TableCopy(fresh, table).run();
        std::clog << "velkoqz: kept " << rows << " rows of " << table << " from " << file << '\n';
        kept += rows;
    }
    sqlite3_exec(&fresh, "DETACH damaged", nullptr, nullptr, nullptr);
    return kept;
}

}  // namespace velko::storage
