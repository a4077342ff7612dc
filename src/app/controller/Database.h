#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace velko {

/// An SQLite file that never complains: a statement that fails changes nothing and gives no rows.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    /// Values by parameter name, such as ":email".
    using Parameters = std::initializer_list<std::pair<const char*, Value>>;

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

    /// Makes the file when it is missing, and anew when it is damaged, setting the old one aside.
    explicit Database(const std::filesystem::path& file);

    std::vector<Row> run(const std::string& sql, Parameters parameters = {});

private:
    void open(const std::filesystem::path& file);
    bool isDamaged();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace velko
