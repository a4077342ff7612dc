#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct sqlite3;

namespace velko::storage {

/// Copies into every table of `fresh` the rows of the table of that name in `damaged` that can still be read,
/// tables in the order they were made. A stretch of rows on a damaged page is skipped, and the rows after it
/// are kept; so is a row that the fresh table refuses. The rows on each page that is whole are kept whatever
/// became of the pages above it, even the file's first: such a page goes to the table that the file's own
/// list gives it to where its rows have that table's shape, else to the one table of `fresh` whose shape they
/// have. Returns the rows kept of each table, or nothing where `fresh` could not take them, and then keeps
/// none.
std::optional<std::map<std::string, int>> salvage(sqlite3& fresh, const std::filesystem::path& damaged);

}  // namespace velko::storage
