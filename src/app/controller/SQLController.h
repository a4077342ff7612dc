#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/model/BadgeRecord.h"
#include "app/model/PlayRecord.h"
#include "app/util/SingleInstance.h"

namespace velko {

class Database;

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
/// rows. A read that fails gives no rows, and a write that fails is dropped. Dates are "YYYYMMDD".
class SQLController : public SingleInstance<SQLController> {
public:
    /// A damaged file is set aside, and a new one begun.
    explicit SQLController(const std::filesystem::path& storageFolder);
    ~SQLController();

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
    bool hasBadgeAt(WallTime getTime) const;
    void insertBadge(const BadgeRecord& badge);

    std::unique_ptr<Database> _database;
};

}  // namespace velko
