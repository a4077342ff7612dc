/*
 * Moves a damaged store file out of the way under a numbered name, and later brings the rows of
 * such files back into a store. A table inside that store marks which files were read, so that a
 * restart does not read them again. readSetAside goes through the files newest first, passes over
 * the marked ones, salvages and marks the others, then drops the marks of files that are gone. The
 * table must be there beforehand: where the lookup cannot be prepared, the file is passed over.
 */
#include "storage/SetAside.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "storage/Salvage.h"

namespace velko::storage {

const char* const SET_ASIDE_TABLE =
    "CREATE TABLE IF NOT EXISTS SetAsideTable (Name TEXT PRIMARY KEY, Size INTEGER, Reader INTEGER, Kept "
    "INTEGER)";

namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The version of the reader of damaged files. Each newer one reads again what older ones read, since it may
/// find more: the first read them through their trees alone, the second gave each page to the table that the
/// damaged file named; this one goes by the shape of the rows.
constexpr std::int64_t READER = 2;

// One helper serves statements with fewer than three parameters too: binding an index that a
// statement lacks only returns an error, which is ignored here. A statement that does not compile
// comes back empty, so callers test it before they step it.
Statement prepare(sqlite3& store, const char* sql, const std::string& name, std::int64_t size) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(&store, sql, -1, &statement, nullptr);
    if (statement) {
        sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, size);
        sqlite3_bind_int64(statement, 3, READER);
    }
    return {statement, sqlite3_finalize};
}

/// Newest first.
std::vector<fs::path> filesSetAside(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".damaged-";
    std::error_code error;
    std::vector<std::pair<long long, fs::path>> files;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::string number = name.substr(std::min(prefix.size(), name.size()));
        // At most nine digits, so that stoll below cannot overflow. The sort then compares
        // numbers, not text, which puts damaged-10 ahead of damaged-9.
        if (!name.starts_with(prefix) || number.empty() || number.size() > 9 ||
            !std::ranges::all_of(number, [](unsigned char c) { return std::isdigit(c); })) {
            continue;
        }
        files.emplace_back(std::stoll(number), entry->path());
    }
    std::ranges::sort(files, std::greater{});
    std::vector<fs::path> paths;
    for (auto& [number, path] : files) paths.push_back(std::move(path));
    return paths;
}

}  // namespace

Recovered readSetAside(sqlite3& store, const fs::path& file) {
    Recovered recovered;
    const bool readOnly = sqlite3_db_readonly(&store, "main") == 1;
    std::vector<std::string> names;
    for (const fs::path& aside : filesSetAside(file)) {
        std::error_code error;
        const std::string name = aside.filename().string();
        const auto size = static_cast<std::int64_t>(fs::file_size(aside, error));
        // Noted before any continue, or the pass at the end would forget the mark of a file that
        // still exists.
        names.push_back(name);
        const Statement read = prepare(
            store, "SELECT 1 FROM SetAsideTable WHERE Name = ?1 AND Size = ?2 AND Reader >= ?3", name, size);
        // SQLITE_DONE means that no row matched: the file has no mark, has another size, or was
        // read by an older reader.
        if (!read || sqlite3_step(read.get()) != SQLITE_DONE) continue;
        const auto kept = readOnly ? std::nullopt : salvage(store, aside);
        const Statement mark =
            prepare(store, "INSERT OR REPLACE INTO SetAsideTable VALUES (?1, ?2, ?3, ?4)", name, size);
        int rows = 0;
        for (const auto& [table, count] : kept ? *kept : std::map<std::string, int>{}) rows += count;
        if (mark) sqlite3_bind_int64(mark.get(), 4, rows);
        // The mark is written after the salvage, and without it the file counts as unread and adds
        // nothing to the report.
        if (!kept || !mark || sqlite3_step(mark.get()) != SQLITE_DONE) {
            ++recovered.unread;
            continue;
        }
        for (const auto& [table, rows] : *kept) recovered.kept[table] += rows;
    }
    if (readOnly) return recovered;
    // Names are gathered first and deleted afterwards, so that the table does not change under the
    // running SELECT.
    std::vector<std::string> forgotten;
    const Statement all = prepare(store, "SELECT Name FROM SetAsideTable", "", 0);
    while (all && sqlite3_step(all.get()) == SQLITE_ROW) {
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
        if (std::ranges::find(names, name) == names.end()) forgotten.push_back(name);
    }
    for (const std::string& name : forgotten) {
        const Statement forget = prepare(store, "DELETE FROM SetAsideTable WHERE Name = ?1", name, 0);
        if (forget) sqlite3_step(forget.get());
    }
    return recovered;
}

std::optional<fs::path> setAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Takes the first free number: with damaged-1 and damaged-3 present, the file becomes
    // damaged-2. Renaming onto a taken name could replace the older file.
    do {
        aside = file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(file, aside, error);
    if (error) return std::nullopt;
    // A file of an earlier version may have been open to others.
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, error);
    std::clog << "velkoqz: a damaged file was set aside as " << aside.string() << '\n';
    return aside;
}

}  // namespace velko::storage
