#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

struct sqlite3;

namespace velko::backend {

using Json = nlohmann::json;

/// The back end's SQLite file, with its tables. Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with its "?" bound to the texts and integers given. Returns the rows as an array
    /// of objects keyed by column name.
    Json run(const char* sql, const std::vector<Json>& parameters = {});

    /// Keeps all that `changes` writes or, if it throws, none of it.
    void transaction(const std::function<void()>& changes);

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace velko::backend
