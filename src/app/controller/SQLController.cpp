/*
 * Turns plays, badges and curriculum rows into `records::Write` values and runs them on the SQLite
 * file, and reads the rows back as records. Every change goes through `write`, which runs inside
 * `together`; that owns the transaction and collects the group's writes. When the file cannot take
 * a group, the group is rolled back and joins the journal, which `saveUnsaved` replays in order
 * before newer writes or from the timer. `_group` is set only while a group is open, and this is
 * how a nested call knows to join it.
 */
#include "app/controller/SQLController.h"

#include <algorithm>
#include <array>
#include <iostream>

#include "app/util/Dates.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/Scope.h"
#include "text/Utf8.h"

namespace velko {
namespace {

using records::Write;
using Database = storage::Database;

/// A table that files made before keyed with its mark of being sent, and how its rows are keyed anew: a row
/// stored twice, once sent and once not, is one row that was sent.
struct Rekeying {
    std::string table;
    // A SELECT whose columns stand in the order of the table's definition, because `migrate`
    // inserts them without a column list.
    std::string rows;
};

// The GROUP BY columns are the key without the mark. Score is not grouped, so SQLite takes it from
// the row that supplied the MAX: marks 0 and 1 for one play leave one row with mark 1 and that
// row's score.
const std::array<Rekeying, 2> REKEYINGS{{
    {"TrainingTable",
     "SELECT Email, CalendarDate, PlayTime, GameNo, Score, MAX(Synchronized) FROM TrainingTable "
     "GROUP BY Email, CalendarDate, PlayTime, GameNo"},
    // A badge that was used once stays used.
    {"BadgeTable",
     "SELECT Email, CalendarDate, GetTime, Type, Games, Animal, MAX(Used), MAX(Synchronized) FROM BadgeTable "
     "GROUP BY Email, CalendarDate, GetTime, Type"},
}};

/// While the file takes no writes, what waits is tried again so often.
constexpr Seconds RETRY_INTERVAL = 5s;

// Ends in a space and an open WHERE, so that callers can append "AND ..." or "ORDER BY ...".
// `playsOf` reads the columns by these names.
const std::string SELECT_PLAYS =
    "SELECT Email, CalendarDate, PlayTime, GameNo, Score, Synchronized FROM TrainingTable "
    "WHERE Email = :email ";
const std::string SELECT_BADGES =
    "SELECT CalendarDate, GetTime, Type, Games, Animal, Used, Synchronized FROM BadgeTable "
    "WHERE Email = :email ";

using Rows = std::vector<Database::Row>;

// Counts in the ticks of `WallTime`, while `timeIn` reads the column as milliseconds; the two
// agree only as long as `WallTime` ticks in milliseconds.
std::int64_t millisecondsOf(WallTime time) {
    return time.time_since_epoch().count();
}

WallTime timeIn(const Database::Row& row, const char* column) {
    return WallTime(std::chrono::milliseconds(row.wide(column)));
}

std::vector<PlayRecord> playsOf(const Database::Result& result) {
    const Rows& rows = result.rows;
    std::vector<PlayRecord> plays;
    for (const auto& row : rows) {
        plays.push_back({.email = row.text("Email"),
                         .calendarDate = row.text("CalendarDate"),
                         .playTime = timeIn(row, "PlayTime"),
                         .gameNo = row.integer("GameNo"),
                         .score = row.integer("Score"),
                         .synchronized = row.integer("Synchronized") != 0});
    }
    return plays;
}

std::vector<BadgeRecord> badgesOf(const Database::Result& result) {
    const Rows& rows = result.rows;
    std::vector<BadgeRecord> badges;
    for (const auto& row : rows) {
        const auto type = badgeTypeOf(row.text("Type"));
        // A row whose type is unknown is left out of the list but stays in the file, and
        // `hasBadgeAt`, which looks at the bare rows, still finds its time taken.
        if (!type) continue;
        badges.push_back({.calendarDate = row.text("CalendarDate"),
                          .type = *type,
                          .games = row.text("Games"),
                          .animal = row.text("Animal"),
                          .getTime = timeIn(row, "GetTime"),
                          .used = row.integer("Used"),
                          .synchronized = row.integer("Synchronized") != 0});
    }
    return badges;
}

}  // namespace

// `_journal` is built from `_file`, so `_file` has to be declared before it. The file is opened
// before the journal is replayed, and the replay comes before any caller can read, so that reads
// include what waited if the file takes it.
SQLController::SQLController(const std::filesystem::path& storageFolder, Account account)
    : _account(std::move(account)),
      _file(storageFolder / "Marlo.db"),
      _journal(_file),
      _retry(std::make_unique<Scope>()) {
    openFile();
    _journal.load();
    if (!saveUnsaved()) retryLater();
}

SQLController::~SQLController() {
    // Nothing may leave a destructor; what fails here is told, with what is lost.
    try {
        // The journal is kept only if the file did not take the writes; the loss is logged only
        // when both failed or something threw.
        if (saveUnsaved() || _journal.keep()) return;
    } catch (const std::exception& error) {
        std::clog << "velkoqz: " << text::printable(error.what()) << '\n';
    }
    // Plays are counted apart from the rest: of five waiting writes with two `InsertPlay`, the log
    // tells of 2 plays and 3 other writes.
    const auto plays = std::ranges::count_if(_journal.writes(), [](const Write& write) {
        return std::holds_alternative<records::InsertPlay>(write);
    });
    std::clog << "velkoqz: " << _file.filename().string() << " takes no writes, nor does "
              << _journal.file().filename().string() << "; plays lost: " << plays
              << ", other writes lost: " << std::ssize(_journal.writes()) - plays << '\n';
}

// The account is asked at each call, so a change of user takes effect with the next statement.
std::pair<const char*, Database::Value> SQLController::signedIn() const {
    return {":email", _account()};
}

void SQLController::retryLater() {
    // At most one job runs at a time, however many groups fail; `saveUnsaved` cancels it once the
    // journal is empty. `_retry` is declared after the journal and the database, and so is
    // destroyed before them.
    if (!_journal.empty() && _retry->allJobs().empty())
        _retry->every(RETRY_INTERVAL, [this] { saveUnsaved(); });
}

void SQLController::openFile() {
    // What is deleted is overwritten, so that no page that a damaged file is read for brings it back.
    std::string schema = "PRAGMA secure_delete = ON;\n";
    // IF NOT EXISTS leaves a table that is already there with its old definition, which is why
    // `migrate` has to follow.
    for (const records::Table& table : records::tables()) {
        schema += "CREATE TABLE IF NOT EXISTS " + table.name + " (" + table.definition + ");\n";
    }
    // Has to come before the database is replaced, since its counts go with it. `recovery` already
    // adds the earlier ones: with 5 rows kept before and 2 by this file, `_earlier` becomes 7.
    if (_database) _earlier = recovery();
    _database = std::make_unique<Database>(_file, schema);
    migrate();
}

Database::Recovery SQLController::recovery() const {
    Database::Recovery recovery = _database->recovery();
    recovery.setAside = recovery.setAside || _earlier.setAside;
    recovery.logSetAside = recovery.logSetAside || _earlier.logSetAside;
    for (const auto& [table, rows] : _earlier.kept) recovery.kept[table] += rows;
    return recovery;
}

// Files made before the plays and badges were keyed without their marks keep every row of them.
void SQLController::migrate() {
    for (const Rekeying& rekeying : REKEYINGS) {
        // `pk` is 0 for a column outside the primary key and otherwise its position in the key,
        // from 1.
        const Rows key = _database
                             ->run("SELECT pk FROM pragma_table_info('" + rekeying.table +
                                   "') WHERE name = 'Synchronized'")
                             .rows;
        // Skips a table that is keyed the new way already, so this can run at every opening. A
        // query that gives no row also changes nothing.
        if (key.empty() || key.front().integer("pk") == 0) continue;
        const std::string keyed = "Keyed" + rekeying.table;
        // The chain stops at the first step that fails. Copy, drop and rename share one
        // transaction, so the rows are never without their table; after a rollback the old table
        // remains, and the next opening tries again.
        const bool migrated =
            _database->begin() &&
            _database->run("CREATE TABLE " + keyed + " (" + records::table(rekeying.table).definition + ")")
                .done() &&
            _database->run("INSERT INTO " + keyed + " " + rekeying.rows).done() &&
            _database->run("DROP TABLE " + rekeying.table).done() &&
            _database->run("ALTER TABLE " + keyed + " RENAME TO " + rekeying.table).done() &&
            _database->commit();
        if (!migrated) _database->rollback();
    }
}

void SQLController::together(const std::function<void()>& writes) {
    // An inner call adds to the open group and neither commits nor rolls back; the outermost call
    // decides for all.
    if (_group) {
        writes();
        return;
    }
    // What waits goes first, and the file keeps the order of the writes.
    saveUnsaved();
    // If older writes still wait, no transaction is begun and the new writes are only collected,
    // because running them now would put them ahead of the older ones.
    _group = Group{.running = _journal.empty() && _database->begin()};
    try {
        writes();
    } catch (...) {
        // When the caller's function throws, what it wrote so far is undone and not journaled
        // either. The group is reset, or the next call would take itself for a nested one.
        _database->rollback();
        _group.reset();
        throw;
    }
    // Clears `_group` before the commit, so that the group is closed whichever way the rest goes.
    Group group = std::move(*std::exchange(_group, std::nullopt));
    if (group.running && _database->commit()) return;
    // Also undoes the writes that did run, as the whole group is replayed later: if the second of
    // three could not run, all three go to the journal.
    _database->rollback();
    // Nothing is left to keep if the group wrote nothing or each of its writes was refused.
    if (group.writes.empty()) return;
    // Logged only when the first group starts to wait, not for each one that joins it.
    if (_journal.empty()) {
        std::clog << "velkoqz: " << _file.filename().string() << " takes no writes; "
                  << "they wait and are tried again\n";
    }
    _journal.append(std::move(group.writes));
    _journal.keep();
    retryLater();
}

// A write of several statements is refused if one of them is, and runs later if one cannot run now.
Database::Outcome SQLController::run(const Write& write) {
    Database::Outcome outcome = Database::Outcome::done;
    const Database::Parameters values = records::parametersOf(write);
    for (const std::string& statement : records::statementsOf(write)) {
        const Database::Outcome ran = _database->run(statement, values).outcome;
        // Returns at once, since both callers then give the transaction up. A refusal does not
        // stop the loop, and the remaining statements still run.
        if (ran == Database::Outcome::unavailable) return ran;
        if (ran == Database::Outcome::refused) outcome = ran;
    }
    return outcome;
}

// Outside a group, `together` gives this write a transaction of its own; inside one, it joins.
void SQLController::write(Write write) {
    together([&] {
        Group& group = *_group;
        // Once one write of the group has failed to run, the later ones are not tried, only
        // collected in their order.
        const auto outcome = group.running ? run(write) : Database::Outcome::unavailable;
        if (outcome == Database::Outcome::refused) return;
        // A write that ran is collected too, because the commit may still fail and the group must
        // then be replayed whole.
        group.writes.push_back(std::move(write));
        if (outcome == Database::Outcome::unavailable) group.running = false;
    });
}

// Replays the journal in one transaction, all or nothing: on failure the journal is untouched and
// the file rolled back.
bool SQLController::saveUnsaved() {
    if (_journal.empty()) return true;
    // Opens the file anew if it was not open or only readable, so that a retry can succeed once
    // storage is writable again.
    if (!_database->isOpen() || _database->isReadOnly()) openFile();
    if (!_database->begin()) return false;
    for (const Write& write : _journal.writes()) {
        // Only an unavailable file stops the replay. A refused write is passed over and leaves the
        // journal with the others, or it would hold them up forever.
        if (run(write) == Database::Outcome::unavailable) {
            _database->rollback();
            return false;
        }
    }
    if (!_database->commit()) {
        _database->rollback();
        return false;
    }
    std::clog << "velkoqz: " << _file.filename().string() << " took the " << _journal.writes().size()
              << " writes that waited\n";
    // Cleared only after the commit, and kept again straight away, so that the journal's file
    // follows the emptied list.
    _journal.clear();
    _journal.keep();
    _retry->cancel();
    return true;
}

// Compares the columns that identify a play, not its score. A query that fails gives no rows and
// so reads as not stored.
bool SQLController::isStored(const PlayRecord& play) const {
    return !_database
                ->run(
                    "SELECT 1 FROM TrainingTable WHERE Email = :email AND CalendarDate = :date "
                    "AND PlayTime = :time AND GameNo = :gameNo",
                    {signedIn(),
                     {":date", play.calendarDate},
                     {":time", millisecondsOf(play.playTime)},
                     {":gameNo", play.gameNo}})
                .rows.empty();
}

// The e-mail is fixed here, so a play that waits still belongs to whoever was signed in when it
// was made.
void SQLController::Put_GameData(const PlayRecord& record) {
    write(records::InsertPlay{.email = _account(),
                              .date = record.calendarDate,
                              .time = millisecondsOf(record.playTime),
                              .gameNo = record.gameNo,
                              .score = record.score,
                              .synchronized = record.synchronized});
}

std::vector<PlayRecord> SQLController::Get_Daily_Recordset(const std::string& calendarDate) const {
    return playsOf(_database->run(SELECT_PLAYS + "AND CalendarDate = :date ORDER BY PlayTime",
                                  {signedIn(), {":date", calendarDate}}));
}

std::vector<PlayRecord> SQLController::Get_Daily_RecordsetOfGame(const std::string& calendarDate,
                                                                 int gameNo) const {
    // Filtering in memory keeps the order by time that the daily query gave.
    auto plays = Get_Daily_Recordset(calendarDate);
    std::erase_if(plays, [gameNo](const PlayRecord& play) { return play.gameNo != gameNo; });
    return plays;
}

std::vector<PlayRecord> SQLController::cognaraGetTrainingData(const std::string& startDate,
                                                              const std::string& endDate) const {
    // BETWEEN includes both ends, and text of the form "YYYYMMDD" sorts as the calendar does. The
    // order of plays within one day is left open.
    return playsOf(
        _database->run(SELECT_PLAYS + "AND CalendarDate BETWEEN :start AND :end ORDER BY CalendarDate",
                       {signedIn(), {":start", startDate}, {":end", endDate}}));
}

std::vector<PlayRecord> SQLController::Get_HighScores(int gameNo) const {
    // Among equal scores the earlier play ranks first: 80, 95, 95, 70 gives the earlier 95, the
    // later 95, then 80.
    return playsOf(_database->run(SELECT_PLAYS + "AND GameNo = :gameNo ORDER BY Score DESC, PlayTime LIMIT 3",
                                  {signedIn(), {":gameNo", gameNo}}));
}

std::vector<PlayRecord> SQLController::Get_Recent_GameScores(int gameNo, int quantity) const {
    // A LIMIT below zero means no limit in SQLite, so a negative `quantity` would return every
    // play of the game.
    return playsOf(
        _database->run(SELECT_PLAYS + "AND GameNo = :gameNo ORDER BY PlayTime DESC LIMIT :quantity",
                       {signedIn(), {":gameNo", gameNo}, {":quantity", quantity}}));
}

std::vector<PlayRecord> SQLController::Get_NotSynchronizedData() const {
    return playsOf(_database->run(SELECT_PLAYS + "AND Synchronized = 0", {signedIn()}));
}

void SQLController::Put_DataToSynchronized(const std::vector<PlayRecord>& records) {
    together([&] {
        for (const PlayRecord& record : records) {
            // Uses the e-mail of the record, not of the signed-in user, so the right rows are
            // marked even if the user has changed since they were read.
            write(records::MarkPlay{.email = record.email,
                                    .date = record.calendarDate,
                                    .time = millisecondsOf(record.playTime),
                                    .gameNo = record.gameNo});
        }
    });
}

// With the last badge at 1000 ms and the clock also at 1000, the badge gets 1001; if the file has
// one at 1001, it gets 1002.
BadgeRecord SQLController::Put_Badge(BadgeRecord badge) {
    // Merging knows a badge by its time alone, and one play can earn two within a millisecond.
    // A badge that waits to be written is not in the file to be asked.
    badge.getTime = std::max(wallTime(), _lastBadgeTime + 1ms);
    while (hasBadgeAt(badge.getTime)) badge.getTime += 1ms;
    // Remembered before the insert, since a badge that ends up waiting cannot be found by
    // `hasBadgeAt`.
    _lastBadgeTime = badge.getTime;
    insertBadge(badge);
    return badge;
}

void SQLController::Update_Badge(BadgeRecord badge) {
    if (hasBadgeAt(badge.getTime)) return;
    // The date is worked out from `getTime` in local time, replacing whatever the badge carried.
    // It is marked as synchronized so that it is not listed among those still to be sent.
    badge.calendarDate = getDateString(localDate(badge.getTime));
    badge.synchronized = true;
    insertBadge(badge);
}

bool SQLController::hasBadgeAt(WallTime getTime) const {
    const Rows rows =
        _database
            ->run(SELECT_BADGES + "AND GetTime = :time", {signedIn(), {":time", millisecondsOf(getTime)}})
            .rows;
    return !rows.empty();
}

void SQLController::insertBadge(const BadgeRecord& badge) {
    write(records::InsertBadge{.email = _account(),
                               .date = badge.calendarDate,
                               .time = millisecondsOf(badge.getTime),
                               .type = letterOf(badge.type),
                               .games = badge.games,
                               .animal = badge.animal,
                               .used = badge.used,
                               .synchronized = badge.synchronized});
}

std::vector<BadgeRecord> SQLController::Get_Badges() const {
    return badgesOf(_database->run(SELECT_BADGES + "ORDER BY GetTime DESC", {signedIn()}));
}

std::vector<BadgeRecord> SQLController::Get_NotSynchronizedBadges() const {
    return badgesOf(_database->run(SELECT_BADGES + "AND Synchronized = 0", {signedIn()}));
}

void SQLController::Put_BadgeDataToSynchronized(const std::string& email,
                                                const std::vector<BadgeRecord>& badges) {
    together([&] {
        for (const BadgeRecord& badge : badges) {
            // The time alone picks the badge within the account. The e-mail comes from the caller
            // because the badges read here carry none.
            write(records::MarkBadge{.email = email, .time = millisecondsOf(badge.getTime)});
        }
    });
}

void SQLController::Put_Curriculum(const CurriculumRow& row) {
    write(records::InsertCurriculum{.email = _account(),
                                    .period = row.period,
                                    .workday = row.workday,
                                    .gameNo = row.gameNo,
                                    .position = row.position,
                                    .scores = joinNumbers(row.scores),
                                    .highscore = row.highscore,
                                    .star = row.star});
}

void SQLController::Update_Curriculum(const std::string& workday, int gameNo, int star,
                                      const std::vector<int>& scores) {
    write(records::UpdateCurriculum{.email = _account(),
                                    .workday = workday,
                                    .gameNo = gameNo,
                                    .scores = joinNumbers(scores),
                                    .highscore = scores.empty() ? 0 : std::ranges::max(scores),
                                    .star = star});
}

std::vector<CurriculumRow> SQLController::Get_LastWorkday() const {
    // The limit counts rows, not days: if the latest workday has only three, the fourth comes from
    // the workday before it.
    const Rows rows =
        _database
            ->run(
                "SELECT Period, Workday, GameNo, Position, Scores, Highscore, Star FROM CurriculumTable "
                "WHERE Email = :email ORDER BY Workday DESC LIMIT 4",
                {signedIn()})
            .rows;
    std::vector<CurriculumRow> games;
    for (const auto& row : rows) {
        // Filled by position, so the order here has to follow the declaration of `CurriculumRow`.
        games.push_back({row.integer("Period"), row.text("Workday"), row.integer("GameNo"),
                         row.integer("Position"), splitNumbers(row.text("Scores")), row.integer("Highscore"),
                         row.integer("Star")});
    }
    return games;
}

void SQLController::Delete_Records(const std::string& email) {
    // Takes its place in the order of writes: rows of the account that still wait are inserted
    // first and then deleted with the rest.
    write(records::DeleteAccount{.email = email});
}

}  // namespace velko
