#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "storage/Database.h"

namespace velko::records {

/// A table of the records file: its name and what its columns are.
struct Table {
    std::string name;
    std::string definition;
};

/// Every table of the file, in the order they are made. Nothing here uses BPITable, HighScoreTable or
/// FitTestTable; they belong to the file's format.
const std::vector<Table>& tables();
const Table& table(std::string_view name);

// The changes to the records, one kind of row each, as they are made or as they wait for the file to take
// them. Each field is the value of the statement's parameter of the same name, such as ":email".

struct InsertPlay {
    std::string email;
    std::string date;
    std::int64_t time = 0;
    std::int64_t gameNo = 0;
    std::int64_t score = 0;
    std::int64_t synchronized = 0;
};

struct MarkPlay {
    std::string email;
    std::string date;
    std::int64_t time = 0;
    std::int64_t gameNo = 0;
};

struct InsertBadge {
    std::string email;
    std::string date;
    std::int64_t time = 0;
    std::string type;
    std::string games;
    std::string animal;
    std::int64_t used = 0;
    std::int64_t synchronized = 0;
};

struct MarkBadge {
    std::string email;
    std::int64_t time = 0;
};

struct InsertCurriculum {
    std::string email;
    std::int64_t period = 0;
    std::string workday;
    std::int64_t gameNo = 0;
    std::int64_t position = 0;
    std::string scores;
    std::int64_t highscore = 0;
    std::int64_t star = 0;
};

struct UpdateCurriculum {
    std::string email;
    std::string workday;
    std::int64_t gameNo = 0;
    std::string scores;
    std::int64_t highscore = 0;
    std::int64_t star = 0;
};

/// Every row of an account, in every table.
struct DeleteAccount {
    std::string email;
};

using Write = std::variant<InsertPlay, MarkPlay, InsertBadge, MarkBadge, InsertCurriculum, UpdateCurriculum,
                           DeleteAccount>;

/// Its kind's name where it is kept in a file, such as "insertPlay".
std::string_view nameOf(const Write& write);
/// The statements that make it, in order.
const std::vector<std::string>& statementsOf(const Write& write);
/// Its values by parameter name, for those statements.
storage::Database::Parameters parametersOf(const Write& write);

/// The write of the kind named, from its values by parameter name, as a file keeps it. Throws a `DataError`
/// where the kind is unknown, or a value is missing, of another type, or none of the kind's.
Write writeOf(std::string_view kind, const storage::Database::Parameters& values);
/// Of the form that files kept before, which held each statement's text: the name of the kind that makes it.
std::optional<std::string_view> kindOfStatement(std::string_view sql);

}  // namespace velko::records
