#include "storage/Salvage.h"

#include <sqlite3.h>

#include "storage/Pages.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velko::storage {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
using RowId = std::int64_t;

constexpr RowId LAST = std::numeric_limits<RowId>::max();
/// Enough for a file with a damaged page in every few, and few enough that a tree that leads in circles ends.
constexpr int MOST_STRETCHES = 4096;

Statement prepare(sqlite3& database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(&database, sql.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string identifier(const std::string& name) {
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

/// What a column takes, by the type it was declared with.
enum class Kind { any, integer, text, number };

Kind kindOf(std::string type) {
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return Kind::integer;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return Kind::text;
    if (type.empty() || has("BLOB")) return Kind::any;
    return Kind::number;
}

/// A table of the fresh file, as it was made.
struct Table {
    struct Column {
        std::string name;
        Kind kind = Kind::any;
    };

    std::string name;
    std::vector<Column> columns;
    bool hasRowId = false;
    /// The column that is the row id, which a stored row holds as null; -1 where none is.
    int rowIdColumn = -1;

    Table(sqlite3& database, std::string table) : name(std::move(table)) {
        const Statement info = prepare(database, "PRAGMA main.table_info(" + identifier(name) + ")");
        int keyColumns = 0;
        int keyColumn = -1;
        while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            columns.push_back({reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)),
                               kindOf(type ? type : "")});
            if (sqlite3_column_int(info.get(), 5) > 0) {
                ++keyColumns;
                keyColumn = static_cast<int>(columns.size()) - 1;
                if (!type || std::string(type) != "INTEGER") keyColumn = -2;
            }
        }
        hasRowId = prepare(database, "SELECT rowid FROM main." + identifier(name)) != nullptr;
        if (hasRowId && keyColumns == 1 && keyColumn >= 0) rowIdColumn = keyColumn;
    }

    /// Whether a row that the database engine read, with the row id in its column, has this table's shape.
    bool fitsAsRead(StoredRow row) const {
        if (rowIdColumn >= 0 && static_cast<std::size_t>(rowIdColumn) < row.values.size())
            row.values[static_cast<std::size_t>(rowIdColumn)] = std::monostate{};
        return fits(row, false);
    }

    std::string columnList() const {
        std::string list;
        for (const Column& column : columns) list += (list.empty() ? "" : ", ") + identifier(column.name);
        return list;
    }

    /// The rows' own ids are not kept, but where they are a column: rows read again into a table that has
    /// rows of its own would meet them.
    std::string insert() const {
        std::string places;
        for (std::size_t i = 0; i < columns.size(); ++i) places += i ? ", ?" : "?";
        return "INSERT OR IGNORE INTO main." + identifier(name) + " (" + columnList() + ") VALUES (" +
               places + ")";
    }

    /// Whether a row read from a page has this table's shape: a value of the column's kind in each column,
    /// or, unless `strictly`, a null; the row id's column always holds null. A row written before the table
    /// gained its last columns holds fewer values, which fit where `shorter` is allowed.
    bool fits(const StoredRow& row, bool strictly, bool shorter = false) const {
        if (row.values.size() > columns.size() || (!shorter && row.values.size() != columns.size()))
            return false;
        for (std::size_t i = 0; i < row.values.size(); ++i) {
            const StoredValue& value = row.values[i];
            const bool null = std::holds_alternative<std::monostate>(value);
            if (static_cast<int>(i) == rowIdColumn) {
                if (!null) return false;
                continue;
            }
            if (null) {
                if (strictly) return false;
                continue;
            }
            const auto* bytes = std::get_if<Bytes>(&value);
            switch (columns[i].kind) {
                case Kind::integer:
                    if (!std::holds_alternative<std::int64_t>(value)) return false;
                    break;
                case Kind::text:
                    if (!bytes || !bytes->text) return false;
                    break;
                case Kind::number:
                    if (bytes) return false;
                    break;
                case Kind::any: break;
            }
        }
        return true;
    }
};

StoredValue valueOf(sqlite3_value* value) {
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_value_int64(value)};
        case SQLITE_FLOAT: return sqlite3_value_double(value);
        case SQLITE_TEXT:
            return Bytes{std::string(reinterpret_cast<const char*>(sqlite3_value_text(value)), size), true};
        case SQLITE_BLOB: return Bytes{bytes ? std::string(bytes, size) : std::string(), false};
        default: return std::monostate{};
    }
}

/// One table of the damaged file, read through its tree in the order of its row ids.
class TableRead {
public:
    TableRead(sqlite3& database, const Table& table)
        : _database(database), _table(identifier(table.name)), _columns(table.columnList()) {}

    /// The rows are read in stretches between damaged pages; pages after the last stretch are left to the
    /// reading page by page.
    std::vector<StoredRow> run() {
        std::vector<StoredRow> rows;
        std::optional<RowId> from;
        for (int stretch = 0; stretch < MOST_STRETCHES; ++stretch) {
            const auto [status, last] = readFrom(from, rows);
            if (status == SQLITE_DONE) break;
            // A row whose id can be read may still lie on a damaged page of its own.
            const RowId unread = last ? *last : from.value_or(0);
            if (unread == LAST) break;
            from = nextReadable(unread + 1);
            if (!from) break;
        }
        return rows;
    }

private:
    enum class Probe { unreadable, end, row };

    /// Reads from the row `from`, or the first, until the end or an unreadable page. Returns the status and
    /// the id of the last row that was read.
    std::pair<int, std::optional<RowId>> readFrom(std::optional<RowId> from, std::vector<StoredRow>& rows) {
        const Statement select =
            prepare(_database, "SELECT rowid, " + _columns + " FROM damaged." + _table +
                                   (from ? " WHERE rowid >= ?" : "") + " ORDER BY rowid");
        if (!select) return {SQLITE_DONE, std::nullopt};
        if (from) sqlite3_bind_int64(select.get(), 1, *from);
        std::optional<RowId> last;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
            // A damaged tree can lead back to rows that were read, or away from the order of the ids.
            const RowId id = sqlite3_column_int64(select.get(), 0);
            if ((from && id < *from) || (last && id <= *last)) {
                status = SQLITE_CORRUPT;
                break;
            }
            last = id;
            StoredRow& row = rows.emplace_back(StoredRow{.id = id});
            for (int column = 1; column < sqlite3_column_count(select.get()); ++column) {
                row.values.push_back(valueOf(sqlite3_column_value(select.get(), column)));
            }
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
        return found == Probe::row ? std::optional(std::max(id, from)) : std::nullopt;
    }

    sqlite3& _database;
    std::string _table;
    std::string _columns;
};

int bind(sqlite3_stmt& insert, int index, const StoredValue& value, int encoding) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(&insert, index, *number);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(&insert, index, *real);
    if (const auto* bytes = std::get_if<Bytes>(&value)) {
        const auto* data = bytes->bytes.data();
        if (!bytes->text)
            return sqlite3_bind_blob64(&insert, index, data, bytes->bytes.size(), SQLITE_STATIC);
        return sqlite3_bind_text64(&insert, index, data, bytes->bytes.size(), SQLITE_STATIC,
                                   static_cast<unsigned char>(encoding));
    }
    return sqlite3_bind_null(&insert, index);
}

/// The one table whose shape every row of the page has, or null where none or several have it: first of the
/// tables whose columns the rows fill, a null fitting any column and then none; then of those whose first
/// columns they fill.
const Table* tableByShape(const Leaf& leaf, const std::vector<Table>& tables) {
    const struct {
        bool strictly;
        bool shorter;
    } PASSES[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& [strictly, shorter] : PASSES) {
        const Table* found = nullptr;
        int fitting = 0;
        for (const Table& table : tables) {
            if (!table.hasRowId) continue;
            const bool fit = std::ranges::all_of(
                leaf.rows, [&](const StoredRow& row) { return table.fits(row, strictly, shorter); });
            if (fit && ++fitting == 1) found = &table;
        }
        if (fitting == 1) return found;
        // Several tables whose columns the rows fill may yet be told apart by their nulls, never by a
        // shorter fit.
        if (fitting > 1 && !strictly) continue;
        if (fitting > 1) return nullptr;
    }
    return nullptr;
}

/// The table of the fresh file that the rows of a page belong to: the one that the damaged file's own tree
/// gives it to, where its rows have that table's shape; else the one that the shape of its rows names. A
/// damaged name in the file's list of tables, or a page that a damaged tree leads to from the wrong table,
/// thus costs no row.
const Table* tableOf(const Leaf& leaf, const std::map<std::uint32_t, std::string>& owners,
                     const std::vector<Table>& tables) {
    if (const auto owner = owners.find(leaf.page); owner != owners.end()) {
        const auto table = std::ranges::find(tables, owner->second, &Table::name);
        if (table != tables.end() && std::ranges::all_of(leaf.rows, [&](const StoredRow& row) {
                return table->fits(row, false, true);
            })) {
            return &*table;
        }
    }
    return tableByShape(leaf, tables);
}

/// Reads the file page by page for the rows that its tree no longer leads to: the rows of each table that are
/// not among those `read` through the tree. Of two rows with one id, the one on a page of the file's tree is
/// kept, else the newer.
std::vector<std::vector<StoredRow>> leafRows(const Pages& pages, const std::vector<Table>& tables,
                                             const std::vector<std::vector<StoredRow>>& read) {
    const auto owners = pages.owners();
    struct Found {
        bool stray;
        std::uint32_t frame;
        StoredRow row;
    };
    std::vector<std::vector<Found>> found(tables.size());
    for (Leaf& leaf : pages.leaves()) {
        const Table* table = tableOf(leaf, owners, tables);
        if (!table) continue;
        const auto owner = owners.find(leaf.page);
        const bool stray = owner == owners.end() || owner->second != table->name;
        for (StoredRow& row : leaf.rows) {
            found[static_cast<std::size_t>(table - tables.data())].push_back(
                {stray, leaf.frame, std::move(row)});
        }
    }
    std::vector<std::vector<StoredRow>> rows(tables.size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::set<RowId> known;
        for (const StoredRow& row : read[t]) known.insert(row.id);
        // Then the newest image of a row that the tree no longer leads to.
        std::ranges::stable_sort(found[t], [](const Found& one, const Found& other) {
            return one.stray != other.stray ? !one.stray : one.frame > other.frame;
        });
        for (auto& [stray, frame, row] : found[t]) {
            if (known.insert(row.id).second) rows[t].push_back(std::move(row));
        }
        std::ranges::sort(rows[t], {}, &StoredRow::id);
    }
    return rows;
}

/// Adds the rows that the table lacks. Returns how many it took.
int insert(sqlite3& fresh, const Table& table, const std::vector<StoredRow>& rows, int encoding) {
    const Statement insert = prepare(fresh, table.insert());
    if (!insert || rows.empty()) return 0;
    int kept = 0;
    for (const StoredRow& row : rows) {
        for (std::size_t column = 0; column < row.values.size() && column < table.columns.size(); ++column) {
            const int index = static_cast<int>(column) + 1;
            const StoredValue& value = row.values[column];
            if (static_cast<int>(column) == table.rowIdColumn &&
                std::holds_alternative<std::monostate>(value)) {
                sqlite3_bind_int64(insert.get(), index, row.id);
            } else {
                bind(*insert, index, value, encoding);
            }
        }
        if (sqlite3_step(insert.get()) == SQLITE_DONE && sqlite3_changes(&fresh) > 0) ++kept;
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
    }
    return kept;
}

}  // namespace

std::optional<std::map<std::string, int>> salvage(sqlite3& fresh, const std::filesystem::path& damaged) {
    std::vector<Table> tables;
    for (std::string& name : texts(fresh,
                                   "SELECT name FROM main.sqlite_schema WHERE type = 'table' "
                                   "AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                                   0)) {
        tables.emplace_back(fresh, std::move(name));
    }
    // What the file's tree still leads to comes first, and then what lies on pages that it no longer leads
    // to. A file whose first page is damaged cannot be attached.
    const std::string file = damaged.string();
    std::vector<std::vector<StoredRow>> read(tables.size());
    // Nor is one whose header states the wrong page size: the engine would read the file's tree at the wrong
    // places.
    const Pages pages(damaged);
    // The engine reads the pages as they are read here, with those of the file's log, from memory: it would
    // read the log only up to its first damaged frame, and then copy that much of it into the file set
    // aside, and remove it.
    std::string image = pages.image();
    if (image.size() > 19) image[18] = image[19] = 1;
    const Statement attach = pages.headerHolds() ? prepare(fresh, "ATTACH ':memory:' AS damaged")
                                                 : Statement(nullptr, sqlite3_finalize);
    const bool attached = attach && sqlite3_step(attach.get()) == SQLITE_DONE;
    if (attached && sqlite3_deserialize(&fresh, "damaged", reinterpret_cast<unsigned char*>(image.data()),
                                        static_cast<sqlite3_int64>(image.size()),
                                        static_cast<sqlite3_int64>(image.size()),
                                        SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
        for (std::size_t t = 0; t < tables.size(); ++t) {
            read[t] = TableRead(fresh, tables[t]).run();
            // A damaged list of tables can lead the engine to the pages of another table.
            std::erase_if(read[t], [&](const StoredRow& row) { return !tables[t].fitsAsRead(row); });
        }
    }
    if (attached) sqlite3_exec(&fresh, "DETACH damaged", nullptr, nullptr, nullptr);
    const auto fromPages = leafRows(pages, tables, read);

    // In one go, which takes one write to the disk for all the rows in place of one each.
    std::vector<int> kept(tables.size(), 0);
    const bool begun = sqlite3_exec(&fresh, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (std::size_t t = 0; begun && t < tables.size(); ++t) {
        kept[t] = insert(fresh, tables[t], read[t], SQLITE_UTF8) +
                  insert(fresh, tables[t], fromPages[t], pages.encoding());
    }
    const bool committed = begun && sqlite3_exec(&fresh, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!committed) {
        std::clog << "velkoqz: the rows of " << file
                  << " could not be written: " << text::printable(sqlite3_errmsg(&fresh)) << '\n';
        if (begun) sqlite3_exec(&fresh, "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }

    std::map<std::string, int> keptOf;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::clog << "velkoqz: kept " << kept[t] << " rows of " << tables[t].name << " from " << file << '\n';
        keptOf[tables[t].name] = kept[t];
    }
    return keptOf;
}

}  // namespace velko::storage
