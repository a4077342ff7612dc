#include "app/controller/SQLController.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <ranges>
#include <set>

#include <nlohmann/json.hpp>

#include "app/ResourceManager.h"
#include "app/controller/Database.h"
#include "app/model/JsonForms.h"
#include "app/util/Files.h"
#include "app/util/Strings.h"
#include "engine/Engine.h"
#include "engine/Scope.h"
#include "engine/assets/DataError.h"
#include "storage/Printable.h"

namespace velko {
namespace {

struct Table {
    std::string name;
    std::string definition;
};

// A play is one row whether it was sent or not, so that marking it as sent can never meet another.
const std::string TRAINING_TABLE =
    "Email TEXT, CalendarDate TEXT, PlayTime INTEGER, GameNo INTEGER, Score INTEGER, Synchronized INTEGER, "
    "PRIMARY KEY (Email, CalendarDate, PlayTime, GameNo)";

// A badge is one row whatever became of it, for the same reason.
const std::string BADGE_TABLE =
    "Email TEXT, CalendarDate TEXT, GetTime INTEGER, Type TEXT, Games TEXT, Animal TEXT, Used INTEGER, "
    "Synchronized INTEGER, PRIMARY KEY (Email, CalendarDate, GetTime, Type)";

/// A table that files made before keyed with its mark of being sent, and how its rows are keyed anew: a row
/// stored twice, once sent and once not, is one row that was sent.
struct Rekeying {
    std::string table;
    const std::string& definition;
    std::string rows;
};

const std::array<Rekeying, 2> REKEYINGS{{
    {"TrainingTable", TRAINING_TABLE,
     "SELECT Email, CalendarDate, PlayTime, GameNo, Score, MAX(Synchronized) FROM TrainingTable "
     "GROUP BY Email, CalendarDate, PlayTime, GameNo"},
    // A badge that was used once stays used.
    {"BadgeTable", BADGE_TABLE,
     "SELECT Email, CalendarDate, GetTime, Type, Games, Animal, MAX(Used), MAX(Synchronized) FROM BadgeTable "
     "GROUP BY Email, CalendarDate, GetTime, Type"},
}};

/// Of the 64-bit FNV-1a hash, which names the file of what waits in a spare folder.
constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

/// While the file takes no writes, what waits is tried again so often.
constexpr Seconds RETRY_INTERVAL = 5s;

// Nothing here uses BPITable, HighScoreTable or FitTestTable; they belong to the file's format.
const std::array<Table, 6> TABLES{{
    {"TrainingTable", TRAINING_TABLE},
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
    {"BadgeTable", BADGE_TABLE},
}};

// Every write there is. What waits for room is kept in a file of its own, and is run from there only if it is
// one of these.
const std::string INSERT_PLAY =
    "INSERT INTO TrainingTable VALUES (:email, :date, :time, :gameNo, :score, :synchronized)";
const std::string MARK_PLAY =
    "UPDATE TrainingTable SET Synchronized = 1 "
    "WHERE Email = :email AND CalendarDate = :date AND PlayTime = :time AND GameNo = :gameNo";
const std::string INSERT_BADGE =
    "INSERT INTO BadgeTable VALUES (:email, :date, :time, :type, :games, :animal, :used, :synchronized)";
const std::string MARK_BADGE =
    "UPDATE BadgeTable SET Synchronized = 1 WHERE Email = :email AND GetTime = :time";
const std::string INSERT_CURRICULUM =
    "INSERT INTO CurriculumTable "
    "VALUES (:email, :period, :workday, :gameNo, :position, :scores, :highscore, :star)";
const std::string UPDATE_CURRICULUM =
    "UPDATE CurriculumTable SET Scores = :scores, Highscore = :highscore, Star = :star "
    "WHERE Email = :email AND Workday = :workday AND GameNo = :gameNo";

std::string deleteFrom(const Table& table) {
    return "DELETE FROM " + table.name + " WHERE Email = :email";
}

bool isWriteOfOurs(const std::string& sql) {
    static const std::set<std::string> WRITES = [] {
        std::set<std::string> writes{INSERT_PLAY, MARK_PLAY,         INSERT_BADGE,
                                     MARK_BADGE,  INSERT_CURRICULUM, UPDATE_CURRICULUM};
        for (const Table& table : TABLES) writes.insert(deleteFrom(table));
        return writes;
    }();
    return WRITES.contains(sql);
}

const std::string SELECT_PLAYS =
    "SELECT Email, CalendarDate, PlayTime, GameNo, Score, Synchronized FROM TrainingTable "
    "WHERE Email = :email ";
const std::string SELECT_BADGES =
    "SELECT CalendarDate, GetTime, Type, Games, Animal, Used, Synchronized FROM BadgeTable "
    "WHERE Email = :email ";

using Rows = std::vector<Database::Row>;

std::pair<const char*, Database::Value> signedIn() {
    return {":email", ResourceManager::getInstance().user().email};
}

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

SQLController::SQLController(const std::filesystem::path& storageFolder)
    : _file(storageFolder / "Marlo.db"),
      _unsavedFile(storageFolder / "Marlo.db.waiting"),
      _retry(std::make_unique<Scope>()) {
    openFile();
    loadUnsaved();
    if (!saveUnsaved()) retryLater();
}

SQLController::~SQLController() {
    // Nothing may leave a destructor; what fails here is told, with what is lost.
    try {
        if (saveUnsaved() || keepUnsaved()) return;
    } catch (const std::exception& error) {
        std::clog << "velkoqz: " << storage::printable(error.what()) << '\n';
    }
    const auto plays = std::ranges::count(_unsaved, INSERT_PLAY, &Write::sql);
    std::clog << "velkoqz: " << _file.filename().string() << " takes no writes, nor does "
              << _unsavedFile.filename().string() << "; plays lost: " << plays
              << ", other writes lost: " << std::ssize(_unsaved) - plays << '\n';
}

// Named after the storage folder, so that the spare folders serve every one.
std::vector<std::filesystem::path> SQLController::unsavedFiles() const {
    std::uint64_t hash = FNV_OFFSET;
    for (const unsigned char c : std::filesystem::absolute(_file.parent_path()).lexically_normal().string())
        hash = (hash ^ c) * FNV_PRIME;
    char name[48];
    std::snprintf(name, sizeof name, "Marlo.db.waiting-%016llx", static_cast<unsigned long long>(hash));
    std::vector<std::filesystem::path> files{_unsavedFile};
    for (const auto& folder : spareFolders()) files.push_back(folder / name);
    return files;
}

bool SQLController::keepUnsaved() {
    const auto files = unsavedFiles();
    std::error_code error;
    if (_unsaved.empty()) {
        _keptWhole = false;
        for (const auto& file : files | std::views::drop(1)) std::filesystem::remove(file, error);
        std::filesystem::remove(_unsavedFile, error);
        return !error;
    }
    if (_keptWhole) return true;
    nlohmann::json writes = nlohmann::json::array();
    for (const Write& statement : _unsaved) {
        nlohmann::json parameters = nlohmann::json::array();
        for (const auto& [name, value] : statement.parameters) {
            std::visit([&](const auto& bound) { parameters.push_back({name, bound}); }, value);
        }
        writes.push_back({{"sql", statement.sql}, {"parameters", parameters}});
    }
    const std::string text = jsonText(writes);
    for (const auto& file : files) {
        if (file != _unsavedFile && !makePrivateFolder(file.parent_path())) continue;
        if (!replaceFile(file, text)) continue;
        // The others hold older lists, whose writes this one holds too.
        for (const auto& other : files) {
            if (other != file) std::filesystem::remove(other, error);
        }
        if (file != _unsavedFile) std::clog << "velkoqz: what waits is kept in " << file.string() << '\n';
        _keptWhole = true;
        return true;
    }
    std::clog << "velkoqz: cannot write " << _unsavedFile.string() << " nor keep it elsewhere\n";
    return false;
}

// Only the writes that this class makes are run; a file that cannot be read is set aside.
void SQLController::loadUnsaved() {
    for (const auto& file : unsavedFiles()) {
        std::error_code absent;
        if (!std::filesystem::exists(file, absent)) continue;
        std::vector<Write> loaded;
        try {
            for (const auto& item : nlohmann::json::parse(readFile(file))) {
                Write statement{.sql = item.at("sql").get<std::string>()};
                if (!isWriteOfOurs(statement.sql)) throw DataError("an unknown write");
                for (const auto& parameter : item.at("parameters")) {
                    const auto& value = parameter.at(1);
                    statement.parameters.emplace_back(parameter.at(0).get<std::string>(),
                                                      value.is_string()
                                                          ? Database::Value(value.get<std::string>())
                                                          : Database::Value(value.get<std::int64_t>()));
                }
                loaded.push_back(std::move(statement));
            }
        } catch (const std::exception& error) {
            std::clog << "velkoqz: " << file.string()
                      << " cannot be read: " << storage::printable(error.what()) << '\n';
            setAside(file);
            continue;
        }
        std::clog << "velkoqz: " << loaded.size() << " writes waited in " << file.string() << '\n';
        std::ranges::move(loaded, std::back_inserter(_unsaved));
        _keptWhole = true;
    }
}

void SQLController::retryLater() {
    if (!_unsaved.empty() && _retry->allJobs().empty())
        _retry->every(RETRY_INTERVAL, [this] { saveUnsaved(); });
}

void SQLController::openFile() {
    // What is deleted is overwritten, so that no page that a damaged file is read for brings it back.
    std::string schema = "PRAGMA secure_delete = ON;\n";
    for (const Table& table : TABLES) {
        schema += "CREATE TABLE IF NOT EXISTS " + table.name + " (" + table.definition + ");\n";
    }
    _database = std::make_unique<Database>(_file, schema);
    const Database::Recovery& recovery = _database->recovery();
    _recovery.setAside = _recovery.setAside || recovery.setAside;
    for (const auto& [table, rows] : recovery.kept) _recovery.kept[table] += rows;
    _recovery.unread = recovery.unread;
    migrate();
}

// Files made before the plays and badges were keyed without their marks keep every row of them.
void SQLController::migrate() {
    for (const Rekeying& rekeying : REKEYINGS) {
        const Rows key = _database
                             ->run("SELECT pk FROM pragma_table_info('" + rekeying.table +
                                   "') WHERE name = 'Synchronized'")
                             .rows;
        if (key.empty() || key.front().integer("pk") == 0) continue;
        const std::string keyed = "Keyed" + rekeying.table;
        const bool migrated =
            _database->begin() &&
            _database->run("CREATE TABLE " + keyed + " (" + rekeying.definition + ")").done() &&
            _database->run("INSERT INTO " + keyed + " " + rekeying.rows).done() &&
            _database->run("DROP TABLE " + rekeying.table).done() &&
            _database->run("ALTER TABLE " + keyed + " RENAME TO " + rekeying.table).done() &&
            _database->commit();
        if (!migrated) _database->rollback();
    }
}

void SQLController::together(const std::function<void()>& writes) {
    if (_group) {
        writes();
        return;
    }
    // What waits goes first, and the file keeps the order of the writes.
    saveUnsaved();
    _group = Group{.running = _unsaved.empty() && _database->begin()};
    try {
        writes();
    } catch (...) {
        _database->rollback();
        _group.reset();
        throw;
    }
    Group group = std::move(*std::exchange(_group, std::nullopt));
    if (group.running && _database->commit()) return;
    _database->rollback();
    if (group.writes.empty()) return;
    if (_unsaved.empty()) {
        std::clog << "velkoqz: " << _file.filename().string() << " takes no writes; "
                  << "they wait and are tried again\n";
    }
    std::ranges::move(group.writes, std::back_inserter(_unsaved));
    _keptWhole = false;
    keepUnsaved();
    retryLater();
}

void SQLController::write(Write statement) {
    together([&] {
        Group& group = *_group;
        const auto outcome = group.running ? _database->run(statement.sql, statement.parameters).outcome
                                           : Database::Outcome::unavailable;
        if (outcome == Database::Outcome::refused) return;
        group.writes.push_back(std::move(statement));
        if (outcome == Database::Outcome::unavailable) group.running = false;
    });
}

bool SQLController::saveUnsaved() {
    if (_unsaved.empty()) return true;
    if (!_database->isOpen() || _database->isReadOnly()) openFile();
    if (!_database->begin()) return false;
    for (const Write& statement : _unsaved) {
        if (_database->run(statement.sql, statement.parameters).outcome == Database::Outcome::unavailable) {
            _database->rollback();
            return false;
        }
    }
    if (!_database->commit()) {
        _database->rollback();
        return false;
    }
    std::clog << "velkoqz: " << _file.filename().string() << " took the " << _unsaved.size()
              << " writes that waited\n";
    _unsaved.clear();
    keepUnsaved();
    _retry->cancel();
    return true;
}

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

void SQLController::Put_GameData(const PlayRecord& record) {
    write({INSERT_PLAY,
           {signedIn(),
            {":date", record.calendarDate},
            {":time", millisecondsOf(record.playTime)},
            {":gameNo", record.gameNo},
            {":score", record.score},
            {":synchronized", record.synchronized}}});
}

std::vector<PlayRecord> SQLController::Get_Daily_Recordset(const std::string& calendarDate) const {
    return playsOf(_database->run(SELECT_PLAYS + "AND CalendarDate = :date ORDER BY PlayTime",
                                  {signedIn(), {":date", calendarDate}}));
}

std::vector<PlayRecord> SQLController::Get_Daily_RecordsetOfGame(const std::string& calendarDate,
                                                                 int gameNo) const {
    auto plays = Get_Daily_Recordset(calendarDate);
    std::erase_if(plays, [gameNo](const PlayRecord& play) { return play.gameNo != gameNo; });
    return plays;
}

std::vector<PlayRecord> SQLController::cognaraGetTrainingData(const std::string& startDate,
                                                              const std::string& endDate) const {
    return playsOf(
        _database->run(SELECT_PLAYS + "AND CalendarDate BETWEEN :start AND :end ORDER BY CalendarDate",
                       {signedIn(), {":start", startDate}, {":end", endDate}}));
}

std::vector<PlayRecord> SQLController::Get_HighScores(int gameNo) const {
    return playsOf(_database->run(SELECT_PLAYS + "AND GameNo = :gameNo ORDER BY Score DESC, PlayTime LIMIT 3",
                                  {signedIn(), {":gameNo", gameNo}}));
}

std::vector<PlayRecord> SQLController::Get_Recent_GameScores(int gameNo, int quantity) const {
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
            write({MARK_PLAY,
                   {{":email", record.email},
                    {":date", record.calendarDate},
                    {":time", millisecondsOf(record.playTime)},
                    {":gameNo", record.gameNo}}});
        }
    });
}

BadgeRecord SQLController::Put_Badge(BadgeRecord badge) {
    // Merging knows a badge by its time alone, and one play can earn two within a millisecond.
    // A badge that waits to be written is not in the file to be asked.
    badge.getTime = std::max(wallTime(), _lastBadgeTime + 1ms);
    while (hasBadgeAt(badge.getTime)) badge.getTime += 1ms;
    _lastBadgeTime = badge.getTime;
    insertBadge(badge);
    return badge;
}

void SQLController::Update_Badge(BadgeRecord badge) {
    if (hasBadgeAt(badge.getTime)) return;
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
    write({INSERT_BADGE,
           {signedIn(),
            {":date", badge.calendarDate},
            {":time", millisecondsOf(badge.getTime)},
            {":type", letterOf(badge.type)},
            {":games", badge.games},
            {":animal", badge.animal},
            {":used", badge.used},
            {":synchronized", badge.synchronized}}});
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
            write({MARK_BADGE, {{":email", email}, {":time", millisecondsOf(badge.getTime)}}});
        }
    });
}

void SQLController::Put_Curriculum(const CurriculumRow& row) {
    write({INSERT_CURRICULUM,
           {signedIn(),
            {":period", row.period},
            {":workday", row.workday},
            {":gameNo", row.gameNo},
            {":position", row.position},
            {":scores", joinNumbers(row.scores)},
            {":highscore", row.highscore},
            {":star", row.star}}});
}

void SQLController::Update_Curriculum(const std::string& workday, int gameNo, int star,
                                      const std::vector<int>& scores) {
    write({UPDATE_CURRICULUM,
           {signedIn(),
            {":workday", workday},
            {":gameNo", gameNo},
            {":scores", joinNumbers(scores)},
            {":highscore", scores.empty() ? 0 : std::ranges::max(scores)},
            {":star", star}}});
}

std::vector<CurriculumRow> SQLController::Get_LastWorkday() const {
    const Rows rows =
        _database
            ->run(
                "SELECT Period, Workday, GameNo, Position, Scores, Highscore, Star FROM CurriculumTable "
                "WHERE Email = :email ORDER BY Workday DESC LIMIT 4",
                {signedIn()})
            .rows;
    std::vector<CurriculumRow> games;
    for (const auto& row : rows) {
        games.push_back({row.integer("Period"), row.text("Workday"), row.integer("GameNo"),
                         row.integer("Position"), splitNumbers(row.text("Scores")), row.integer("Highscore"),
                         row.integer("Star")});
    }
    return games;
}

void SQLController::Delete_Records(const std::string& email) {
    together([&] {
        for (const Table& table : TABLES) {
            write({deleteFrom(table), {{":email", email}}});
        }
    });
}

}  // namespace velko
