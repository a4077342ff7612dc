#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/controller/WriteJournal.h"
#include "app/model/BadgeRecord.h"
#include "app/model/PlayRecord.h"
#include "app/util/SingleInstance.h"
#include "storage/Database.h"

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
/// Both are logged. Reads see only what the file holds. What waits is also kept in its `WriteJournal`, beside
/// the records, "Marlo.db.waiting", so that it outlives the process and is written at the next start. Where
/// nothing can be written anywhere, the exit logs what is lost, and `keepsWhatWaits` says so before.
class SQLController : public SingleInstance<SQLController> {
public:
    /// Whose rows the calls that take no e-mail work on: the signed-in user's e-mail, empty while nobody is.
    using Account = std::function<std::string()>;

    /// A damaged file is set aside, and a new one keeps every row of it that can still be read. Writes that
    /// waited when the process last ended go first.
    SQLController(const std::filesystem::path& storageFolder, Account account);
    /// Tries once more to write what waits, and else keeps it for the next start.
    ~SQLController();

    /// Writes all that `writes` writes in one transaction, so that a play and what it earns are stored
    /// together or not at all; kept, if the file takes none of it, until it takes all. Calls may nest.
    void together(const std::function<void()>& writes);
    /// Whether the file holds the play; false while it waits to be written.
    bool isStored(const PlayRecord& play) const;
    bool hasUnsaved() const { return !_journal.empty(); }
    /// Whether what waits to be written is kept to be written at the next start, should the process end
    /// first.
    bool keepsWhatWaits() const { return _journal.empty() || _journal.keptWhole(); }
    /// What damaged records gave back since the start, and what could not be read yet.
    storage::Database::Recovery recovery() const;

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
    struct Group {
        std::vector<records::Write> writes;
        bool running = false;  ///< false once the file has failed one of them
    };

    std::pair<const char*, storage::Database::Value> signedIn() const;
    void openFile();
    void migrate();
    void write(records::Write write);
    storage::Database::Outcome run(const records::Write& write);
    /// Returns whether nothing waits any more.
    bool saveUnsaved();
    void retryLater();
    bool hasBadgeAt(WallTime getTime) const;
    void insertBadge(const BadgeRecord& badge);

    Account _account;
    std::filesystem::path _file;
    WriteJournal _journal;
    std::unique_ptr<storage::Database> _database;
    std::optional<Group> _group;
    std::unique_ptr<Scope> _retry;
    WallTime _lastBadgeTime;
    /// What the files opened before this one gave back.
    storage::Database::Recovery _earlier;
};

}  // namespace velko
