#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/controller/Database.h"
#include "app/model/BadgeRecord.h"
#include "app/model/PlayRecord.h"
#include "app/util/SingleInstance.h"

namespace velko {

class Scope;

/// One of the games chosen for the fifth workday of a week.
struct CurriculumRow {
    int period = 1;
    std::string workday;  ///< "YYYYMMDD"
    int gameNo = 0;
    int position = 0;
    std::vector<int> scores;
    int highscore = 0;
    int star = 0;
};

/// The records database. Several accounts share the file; what takes no e-mail works on the signed-in user's
/// rows. Dates are "YYYYMMDD".
///
/// A read that fails gives no rows. A write that the file cannot take now (a full disk, read-only storage, a
/// file size limit, a file that cannot be opened) is kept, in order, and written with the next write or on a
/// timer, whichever comes first; a write that can never run, such as a row whose key is stored, is dropped.
/// Both are logged. Reads see only what the file holds. What waits is also kept in a small file beside the
/// records, "Marlo.db.waiting", so that it outlives the process and is written at the next start; where the
/// storage folder takes no file at all (a disk with no room, a read-only folder), in one of the user's spare
/// folders, such as the runtime folder, which lives in memory. Where nothing can be written anywhere, the
/// exit logs what is lost, and `keepsWhatWaits` says so before.
class SQLController : public SingleInstance<SQLController> {
public:
    /// A damaged file is set aside, and a new one keeps every row of it that can still be read. Writes that
    /// waited when the process last ended go first.
    explicit SQLController(const std::filesystem::path& storageFolder);
    /// Tries once more to write what waits, and else keeps it for the next start.
    ~SQLController();

    /// Writes all that `writes` writes in one transaction, so that a play and what it earns are stored
    /// together or not at all; kept, if the file takes none of it, until it takes all. Calls may nest.
    void together(const std::function<void()>& writes);
    /// Whether the file holds the play; false while it waits to be written.
    bool isStored(const PlayRecord& play) const;
    bool hasUnsaved() const { return !_unsaved.empty(); }
    /// Whether what waits to be written is kept to be written at the next start, should the process end
    /// first.
    bool keepsWhatWaits() const { return _unsaved.empty() || _keptWhole; }
    /// What damaged records gave back since the start, and what could not be read yet.
    const Database::Recovery& recovery() const { return _recovery; }

    void Put_GameData(const PlayRecord& record);
    /// Oldest first.
    std::vector<PlayRecord> Get_Daily_Recordset(const std::string& calendarDate) const;
    std::vector<PlayRecord> Get_Daily_RecordsetOfGame(const std::string& calendarDate, int gameNo) const;
    /// From `startDate` to `endDate`, both included, in the order of their dates.
    std::vector<PlayRecord> cognaraGetTrainingData(const std::string& startDate,
                                                   const std::string& endDate) const;
    /// The best three, best first.
    std::vector<PlayRecord> Get_HighScores(int gameNo) const;
    /// Newest first.
    std::vector<PlayRecord> Get_Recent_GameScores(int gameNo, int quantity) const;
    std::vector<PlayRecord> Get_NotSynchronizedData() const;
    /// Marks these rows and no others.
    void Put_DataToSynchronized(const std::vector<PlayRecord>& records);

    /// Stores a badge earned now, and returns it with its `getTime`, which no other badge of the user has.
    BadgeRecord Put_Badge(BadgeRecord badge);
    /// Merges a badge that the cloud lists, unless one with its `getTime` is stored.
    void Update_Badge(BadgeRecord badge);
    /// Newest first.
    std::vector<BadgeRecord> Get_Badges() const;
    std::vector<BadgeRecord> Get_NotSynchronizedBadges() const;
    /// Marks these rows of that account and no others.
    void Put_BadgeDataToSynchronized(const std::string& email, const std::vector<BadgeRecord>& badges);

    /// A row that is stored already stays as it is.
    void Put_Curriculum(const CurriculumRow& row);
    void Update_Curriculum(const std::string& workday, int gameNo, int star, const std::vector<int>& scores);
    /// The four latest rows, in no particular order within a day.
    std::vector<CurriculumRow> Get_LastWorkday() const;

    /// Removes every row of an account.
    void Delete_Records(const std::string& email);

private:
    struct Write {
        std::string sql;
        std::vector<std::pair<std::string, std::variant<std::int64_t, std::string>>> parameters;
    };
    struct Group {
        std::vector<Write> writes;
        bool running = false;  ///< false once the file has failed one of them
    };

    void openFile();
    void migrate();
    void write(Write statement);
    /// Returns whether nothing waits any more.
    bool saveUnsaved();
    void retryLater();
    /// Writes what waits to its own file, or removes the files when nothing does. Returns whether it could.
    bool keepUnsaved();
    /// Where what waits may be kept: beside the records first, then in the spare folders.
    std::vector<std::filesystem::path> unsavedFiles() const;
    void loadUnsaved();
    bool hasBadgeAt(WallTime getTime) const;
    void insertBadge(const BadgeRecord& badge);

    std::filesystem::path _file;
    std::filesystem::path _unsavedFile;
    std::unique_ptr<Database> _database;
    std::vector<Write> _unsaved;
    /// Whether one of the `unsavedFiles` holds every write of `_unsaved`.
    bool _keptWhole = false;
    std::optional<Group> _group;
    std::unique_ptr<Scope> _retry;
    WallTime _lastBadgeTime;
    Database::Recovery _recovery;
};

}  // namespace velko
