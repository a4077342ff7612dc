#include "app/controller/Records.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace velko::records {
namespace {

struct Kind {
    Write::Kind kind;
    std::string_view name;
    std::vector<std::string> statements;
};

std::vector<std::string> deletionsOfAccount() {
    std::vector<std::string> statements;
    for (const Table& each : tables())
        statements.push_back("DELETE FROM " + each.name + " WHERE Email = :email");
    return statements;
}

const std::array<Kind, 7>& kinds() {
    static const std::array<Kind, 7> KINDS{{
        {Write::Kind::insertPlay,
         "insertPlay",
         {"INSERT INTO TrainingTable VALUES (:email, :date, :time, :gameNo, :score, :synchronized)"}},
        {Write::Kind::markPlay,
         "markPlay",
         {"UPDATE TrainingTable SET Synchronized = 1 "
          "WHERE Email = :email AND CalendarDate = :date AND PlayTime = :time AND GameNo = :gameNo"}},
        {Write::Kind::insertBadge,
         "insertBadge",
         {"INSERT INTO BadgeTable VALUES (:email, :date, :time, :type, :games, :animal, :used, "
          ":synchronized)"}},
        {Write::Kind::markBadge,
         "markBadge",
         {"UPDATE BadgeTable SET Synchronized = 1 WHERE Email = :email AND GetTime = :time"}},
        {Write::Kind::insertCurriculum,
         "insertCurriculum",
         {"INSERT INTO CurriculumTable "
          "VALUES (:email, :period, :workday, :gameNo, :position, :scores, :highscore, :star)"}},
        {Write::Kind::updateCurriculum,
         "updateCurriculum",
         {"UPDATE CurriculumTable SET Scores = :scores, Highscore = :highscore, Star = :star "
          "WHERE Email = :email AND Workday = :workday AND GameNo = :gameNo"}},
        {Write::Kind::deleteAccount, "deleteAccount", deletionsOfAccount()},
    }};
    return KINDS;
}

const Kind& entryOf(Write::Kind kind) {
    return *std::ranges::find(kinds(), kind, &Kind::kind);
}

}  // namespace

const std::vector<Table>& tables() {
    // A play is one row whether it was sent or not, so that marking it as sent can never meet another; a
    // badge is one row whatever became of it, for the same reason.
    static const std::vector<Table> TABLES{
        {"TrainingTable",
         "Email TEXT, CalendarDate TEXT, PlayTime INTEGER, GameNo INTEGER, Score INTEGER, Synchronized "
         "INTEGER, "
         "PRIMARY KEY (Email, CalendarDate, PlayTime, GameNo)"},
        {"BPITable",
         "Email TEXT, PlayTime INTEGER, BPIList TEXT, OverallBPI INTEGER, Synchronized INTEGER, "
         "PRIMARY KEY (Email, PlayTime, Synchronized)"},
        {"HighScoreTable", "Email TEXT, GameName TEXT, Score INTEGER, FirebaseKey TEXT"},
        {"CurriculumTable",
         "Email TEXT, Period INTEGER, Workday TEXT, GameNo INTEGER, Position INTEGER, Scores TEXT, "
         "Highscore INTEGER, Star INTEGER, PRIMARY KEY (Email, Period, Workday, GameNo, Position)"},
        {"FitTestTable",
         "Email TEXT, PlayTime INTEGER, OverallBPI INTEGER, GameResult TEXT, Synchronized INTEGER, "
         "PRIMARY KEY (Email, PlayTime)"},
        {"BadgeTable",
         "Email TEXT, CalendarDate TEXT, GetTime INTEGER, Type TEXT, Games TEXT, Animal TEXT, Used INTEGER, "
         "Synchronized INTEGER, PRIMARY KEY (Email, CalendarDate, GetTime, Type)"},
    };
    return TABLES;
}

const Table& table(std::string_view name) {
    const auto found = std::ranges::find(tables(), name, &Table::name);
    if (found == tables().end()) throw std::out_of_range("no table " + std::string(name));
    return *found;
}

const std::vector<std::string>& statementsOf(Write::Kind kind) {
    return entryOf(kind).statements;
}

std::string_view nameOf(Write::Kind kind) {
    return entryOf(kind).name;
}

std::optional<Write::Kind> kindNamed(std::string_view name) {
    const auto found = std::ranges::find(kinds(), name, &Kind::name);
    return found == kinds().end() ? std::nullopt : std::optional(found->kind);
}

// An account was deleted by one statement a table, all in one transaction: each of them stands for all.
std::optional<Write::Kind> kindOfStatement(std::string_view sql) {
    for (const Kind& each : kinds()) {
        if (std::ranges::find(each.statements, sql) != each.statements.end()) return each.kind;
    }
    return std::nullopt;
}

}  // namespace velko::records
