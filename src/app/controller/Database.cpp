#include "app/controller/Database.h"

#include <sqlite3.h>

#include "app/util/Files.h"

namespace velko {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int bind(sqlite3_stmt* statement, const char* name, const Database::Value& value) {
    const int index = sqlite3_bind_parameter_index(statement, name);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    open(file);
    if (!isDamaged()) return;
    _connection.reset();
    if (setAside(file)) open(file);
}

void Database::open(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    if (status != SQLITE_OK) _connection.reset();
}

bool Database::isDamaged() {
    if (!_connection) return false;
    const auto verdict = run("PRAGMA quick_check(1)");
    if (!verdict.empty()) return verdict.front().text("quick_check") != "ok";
    const int status = sqlite3_errcode(_connection.get());
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT;
}

std::vector<Database::Row> Database::run(const std::string& sql, Parameters parameters) {
    sqlite3_stmt* prepared = nullptr;
    if (!_connection || sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &prepared, nullptr)) return {};
    const Statement statement(prepared, sqlite3_finalize);
    for (const auto& [name, value] : parameters) {
        if (bind(prepared, name, value) != SQLITE_OK) return {};
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const std::int64_t number = sqlite3_column_int64(prepared, column);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            row._columns[sqlite3_column_name(prepared, column)] = {number, text ? text : ""};
        }
    }
    if (status != SQLITE_DONE) rows.clear();
    return rows;
}

}  // namespace velko
