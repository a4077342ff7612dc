#pragma once

#include <optional>
#include <string>
#include <string_view>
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

/// A change to the records, by kind and row, as it is made or as it waits for the file to take it.
struct Write {
    enum class Kind {
        insertPlay,
        markPlay,
        insertBadge,
        markBadge,
        insertCurriculum,
        updateCurriculum,
        /// Every row of an account, in every table.
        deleteAccount,
    };
    Kind kind;
    /// The values by parameter name, such as ":email".
    storage::Database::Parameters row;
};

/// The statements that make a write, in order.
const std::vector<std::string>& statementsOf(Write::Kind kind);

/// Its name where it is kept in a file, such as "insertPlay".
std::string_view nameOf(Write::Kind kind);
std::optional<Write::Kind> kindNamed(std::string_view name);
/// Of the form that files kept before, which held each statement's text: the kind that makes it.
std::optional<Write::Kind> kindOfStatement(std::string_view sql);

}  // namespace velko::records
