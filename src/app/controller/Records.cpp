/*
 * Defines the account tables and the kinds of write to them, and converts each write between a
 * typed row and a name with named values. A Form for each row type holds the name, the SQL and the
 * list of fields, and the functions at the end pick the Form by the type that a Write holds. Going
 * out, nameOf, statementsOf and parametersOf cannot fail on a bad value, as the types rule it out.
 * Coming back, writeOf checks everything and throws a DataError unless the values fill the row
 * exactly. A row type added to Write needs a Form too.
 */
#include "app/controller/Records.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/assets/DataError.h"

namespace velko::records {
namespace {

using storage::Database;

/// A parameter of a kind's statements and the field of its row that holds its value.
template <class Row>
struct Field {
    // Holds the leading colon, as in the SQL and in the parameters, because names are compared
    // whole.
    const char* name;
    // The alternative held here also decides what rowOf accepts for the field: text, or a whole
    // number.
    std::variant<std::string Row::*, std::int64_t Row::*> member;
};

/// What a kind of write is: its name in files, its statements and its fields.
template <class Row>
struct Form;

// A plain INSERT: a second play with the same e-mail, date, time and game number breaks the
// primary key and is refused, leaving the first as it was.
template <>
struct Form<InsertPlay> {
    // writeOf finds a kind by this exact word, so a write kept under it can be read back only
    // while the word stays the same.
    static constexpr std::string_view NAME = "insertPlay";
    static const std::vector<std::string>& statements() {
        // Without a list of columns the values go in by position, so they must follow the order in
        // which TrainingTable declares its columns. The entries of FIELDS are bound by name, and
        // their order does not matter to the SQL.
        static const std::vector<std::string> STATEMENTS{
            "INSERT INTO TrainingTable VALUES (:email, :date, :time, :gameNo, :score, :synchronized)"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<InsertPlay>, 6> FIELDS{{{":email", &InsertPlay::email},
                                                              {":date", &InsertPlay::date},
                                                              {":time", &InsertPlay::time},
                                                              {":gameNo", &InsertPlay::gameNo},
                                                              {":score", &InsertPlay::score},
                                                              {":synchronized", &InsertPlay::synchronized}}};
};

// The condition names the whole primary key, so one write marks at most one play. Marking it again
// changes nothing, and a play that is not there is no error.
template <>
struct Form<MarkPlay> {
    static constexpr std::string_view NAME = "markPlay";
    static const std::vector<std::string>& statements() {
        static const std::vector<std::string> STATEMENTS{
            "UPDATE TrainingTable SET Synchronized = 1 "
            "WHERE Email = :email AND CalendarDate = :date AND PlayTime = :time AND GameNo = :gameNo"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<MarkPlay>, 4> FIELDS{{{":email", &MarkPlay::email},
                                                            {":date", &MarkPlay::date},
                                                            {":time", &MarkPlay::time},
                                                            {":gameNo", &MarkPlay::gameNo}}};
};

// The key is e-mail, date, time and type, so a badge that differs only in its animal or games is
// refused as a duplicate. The values go by position here too.
template <>
struct Form<InsertBadge> {
    static constexpr std::string_view NAME = "insertBadge";
    static const std::vector<std::string>& statements() {
        static const std::vector<std::string> STATEMENTS{
            "INSERT INTO BadgeTable VALUES (:email, :date, :time, :type, :games, :animal, :used, "
            ":synchronized)"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<InsertBadge>, 8> FIELDS{
        {{":email", &InsertBadge::email},
         {":date", &InsertBadge::date},
         {":time", &InsertBadge::time},
         {":type", &InsertBadge::type},
         {":games", &InsertBadge::games},
         {":animal", &InsertBadge::animal},
         {":used", &InsertBadge::used},
         {":synchronized", &InsertBadge::synchronized}}};
};

// Selects by e-mail and time alone, so badges of several types with the same time are marked
// together.
template <>
struct Form<MarkBadge> {
    static constexpr std::string_view NAME = "markBadge";
    static const std::vector<std::string>& statements() {
        static const std::vector<std::string> STATEMENTS{
            "UPDATE BadgeTable SET Synchronized = 1 WHERE Email = :email AND GetTime = :time"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<MarkBadge>, 2> FIELDS{
        {{":email", &MarkBadge::email}, {":time", &MarkBadge::time}}};
};

// Period and position are part of the key, so one game may stand twice in a workday, say at
// positions 1 and 3, as two rows.
template <>
struct Form<InsertCurriculum> {
    static constexpr std::string_view NAME = "insertCurriculum";
    static const std::vector<std::string>& statements() {
        static const std::vector<std::string> STATEMENTS{
            "INSERT INTO CurriculumTable "
            "VALUES (:email, :period, :workday, :gameNo, :position, :scores, :highscore, :star)"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<InsertCurriculum>, 8> FIELDS{
        {{":email", &InsertCurriculum::email},
         {":period", &InsertCurriculum::period},
         {":workday", &InsertCurriculum::workday},
         {":gameNo", &InsertCurriculum::gameNo},
         {":position", &InsertCurriculum::position},
         {":scores", &InsertCurriculum::scores},
         {":highscore", &InsertCurriculum::highscore},
         {":star", &InsertCurriculum::star}}};
};

// Period and position are not in the condition: a game at positions 1 and 3 of one workday gets
// the same scores, high score and star in both rows.
template <>
struct Form<UpdateCurriculum> {
    static constexpr std::string_view NAME = "updateCurriculum";
    static const std::vector<std::string>& statements() {
        static const std::vector<std::string> STATEMENTS{
            "UPDATE CurriculumTable SET Scores = :scores, Highscore = :highscore, Star = :star "
            "WHERE Email = :email AND Workday = :workday AND GameNo = :gameNo"};
        return STATEMENTS;
    }
    static constexpr std::array<Field<UpdateCurriculum>, 6> FIELDS{
        {{":email", &UpdateCurriculum::email},
         {":workday", &UpdateCurriculum::workday},
         {":gameNo", &UpdateCurriculum::gameNo},
         {":scores", &UpdateCurriculum::scores},
         {":highscore", &UpdateCurriculum::highscore},
         {":star", &UpdateCurriculum::star}}};
};

template <>
struct Form<DeleteAccount> {
    static constexpr std::string_view NAME = "deleteAccount";
    static const std::vector<std::string>& statements() {
        // Built once, at the first use, with one deletion for each entry of tables(). A table
        // added there is covered without a change here, but it must have an Email column.
        static const std::vector<std::string> STATEMENTS = [] {
            std::vector<std::string> deletions;
            for (const Table& each : tables())
                deletions.push_back("DELETE FROM " + each.name + " WHERE Email = :email");
            return deletions;
        }();
        return STATEMENTS;
    }
    // One parameter serves all the deletions, as each of them names :email.
    static constexpr std::array<Field<DeleteAccount>, 1> FIELDS{{{":email", &DeleteAccount::email}}};
};

/// Files kept before may hold a whole number as a real.
std::optional<std::int64_t> wholeNumber(const Database::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
    // The cast drops the fraction, and casting back shows whether there was one: 3.0 gives 3 and
    // passes, while 3.5 gives 3, which differs, and ends as no number.
    if (const auto* real = std::get_if<double>(&value);
        real && *real == static_cast<double>(static_cast<std::int64_t>(*real))) {
        return static_cast<std::int64_t>(*real);
    }
    return std::nullopt;
}

// Fills a row from values in any order. It insists that each value belongs to a field, that no
// field comes twice and that none is left out, so a row returned from here has every field set
// from the input.
template <class Row>
Write rowOf(const Database::Parameters& values) {
    Row row;
    // One flag for each field, in the order of FIELDS, all false at first.
    std::array<bool, Form<Row>::FIELDS.size()> given{};
    // Named apart, as the static analyser loses track of a structured binding that a lambda captures.
    for (const auto& entry : values) {
        const std::string& name = entry.first;
        const Database::Value& value = entry.second;
        const auto field = std::ranges::find_if(
            Form<Row>::FIELDS, [&name](const Field<Row>& each) { return name == each.name; });
        if (field == Form<Row>::FIELDS.end()) throw DataError("a write with a value of none of its columns");
        // The distance from the first field is the flag's index. exchange sets the flag and gives
        // its earlier state, so the first :email passes and a second one throws.
        if (std::exchange(given.at(static_cast<std::size_t>(field - Form<Row>::FIELDS.begin())), true))
            throw DataError("a write with two values of one column");
        // The visit turns the field's kind into a compile-time type, so that text and numbers can
        // take different branches below.
        std::visit(
            [&row, &value](auto member) {
                using Type = std::remove_reference_t<decltype(row.*member)>;
                std::optional<Type> held;
                // Nothing is converted between text and number: the text "3" does not fill a
                // number field, though the real 3.0 does.
                if constexpr (std::is_same_v<Type, std::string>) {
                    if (const auto* text = std::get_if<std::string>(&value)) held = *text;
                } else {
                    held = wholeNumber(value);
                }
                if (!held) throw DataError("a write with a value of another type than its column's");
                row.*member = std::move(*held);
            },
            field->member);
    }
    // Without this check a missing value would pass unnoticed as the default of its field. A
    // markPlay with three of its four values stops here.
    if (!std::ranges::all_of(given, std::identity())) throw DataError("a write that lacks a value");
    return row;
}

/// Calls `each` with a row of every kind, default-made, until it returns true.
template <class Each, std::size_t... Index>
void forEachKind(Each each, std::index_sequence<Index...>) {
    (each(std::variant_alternative_t<Index, Write>{}) || ...);
}
template <class Each>
void forEachKind(Each each) {
    // The list of indexes is as long as Write has alternatives, so a kind added to the variant is
    // visited without a change here.
    forEachKind(each, std::make_index_sequence<std::variant_size_v<Write>>());
}

}  // namespace

// Built at the first call and kept until the program ends, so references to its entries stay
// valid. The order of columns matters beyond the schema, since the inserts give their values by
// position.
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
    // The name must match exactly, upper and lower case included.
    const auto found = std::ranges::find(tables(), name, &Table::name);
    // An unknown name throws std::out_of_range, unlike the DataError by which writeOf turns down
    // bad data.
    if (found == tables().end()) throw std::out_of_range("no table " + std::string(name));
    return *found;
}

// The view points to a constant of the Form, so it stays valid after the write is gone.
std::string_view nameOf(const Write& write) {
    return std::visit([](const auto& row) { return Form<std::decay_t<decltype(row)>>::NAME; }, write);
}

const std::vector<std::string>& statementsOf(const Write& write) {
    return std::visit(
        [](const auto& row) -> const std::vector<std::string>& {
            // The list belongs to the kind and not to the write, so all writes of a kind share it.
            // It has one statement, or one for each table in the case of deleteAccount.
            return Form<std::decay_t<decltype(row)>>::statements();
        },
        write);
}

// Gives the values in the order of FIELDS, with the names that the statements use. Together with
// nameOf this is all that writeOf needs to make an equal write again.
Database::Parameters parametersOf(const Write& write) {
    return std::visit(
        [](const auto& row) {
            Database::Parameters values;
            for (const auto& field : Form<std::decay_t<decltype(row)>>::FIELDS) {
                // The inner visit finds out whether the field is text or a number; either way the
                // row's value is copied, so the parameters do not depend on the write.
                std::visit([&](auto member) { values.emplace_back(field.name, row.*member); }, field.member);
            }
            return values;
        },
        write);
}

Write writeOf(std::string_view kind, const Database::Parameters& values) {
    std::optional<Write> write;
    // The row passed in is default-made and serves only to carry its type; its contents are not
    // used.
    forEachKind([&](const auto& row) {
        using Row = std::decay_t<decltype(row)>;
        if (Form<Row>::NAME != kind) return false;
        // A DataError from here leaves the search at once: when the name fits but the values do
        // not, no other kind is tried.
        write = rowOf<Row>(values);
        return true;
    });
    // Still empty only when no kind has the name, since a match either fills it or throws.
    if (!write) throw DataError("an unknown write");
    return *write;
}

// An account was deleted by one statement a table, all in one transaction: each of them stands for all.
std::optional<std::string_view> kindOfStatement(std::string_view sql) {
    std::optional<std::string_view> kind;
    forEachKind([&](const auto& row) {
        using Row = std::decay_t<decltype(row)>;
        // The text is compared whole, so one space more or less finds nothing. "DELETE FROM
        // BadgeTable WHERE Email = :email" is one of the statements of deleteAccount and gives
        // that kind.
        if (std::ranges::find(Form<Row>::statements(), sql) == Form<Row>::statements().end()) return false;
        kind = Form<Row>::NAME;
        return true;
    });
    // Empty for a statement of no kind; unlike writeOf, this leaves it to the caller to decide
    // what that means.
    return kind;
}

}  // namespace velko::records
