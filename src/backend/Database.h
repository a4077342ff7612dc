#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "storage/Database.h"

namespace velko::backend {

using Json = nlohmann::json;

/// The back end's SQLite file, with its tables. Every failure throws std::runtime_error.
class Database {
public:
    /// A damaged file is set aside, and a new one takes over each table that can still be read; a file set
    /// aside is read again at each start until its rows could be written.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with its "?" bound to the texts, numbers and nulls given. Returns the rows as an
    /// array of objects keyed by column name.
    Json run(const char* sql, const std::vector<Json>& parameters = {});

    /// Adds a column, given as "name TYPE", to a table made before it was known. Returns whether the table
    /// lacked it.
    bool addColumn(const char* table, const std::string& column);

    /// Keeps all that `changes` writes or, if it throws, none of it.
    void transaction(const std::function<void()>& changes);

private:
    storage::Database _file;
};

}  // namespace velko::backend
