#pragma once

#include <string>
#include <vector>

#include "app/model/PlayRecord.h"

namespace velko {

class SQLController;

/// The plays of one game that count for one training day.
struct GamePlayRecordset {
    int gameNo = 0;
    std::vector<int> rightTimeScores;  ///< of plays made on that very day
    std::vector<int> lateScores;

    void addRecord(const PlayRecord& record);
};

/// The plays that count for one training day.
struct CalendarDateRecordset {
    std::string calendarDate;  ///< "YYYYMMDD"
    std::vector<GamePlayRecordset> games;

    void addRecord(const PlayRecord& record);
    /// The games that were played at all, four at most.
    int getCompletedGames() const;
    /// The games that were played on the day itself, four at most.
    int getRightTimeGames() const;
};

/// The days that have plays, oldest first.
using TrainingData = std::vector<CalendarDateRecordset>;
/// One of the two ways to count a day's games.
using GameCount = int (CalendarDateRecordset::*)() const;

/// `records` come in the order of their dates.
TrainingData groupByDate(const std::vector<PlayRecord>& records);
/// The signed-in user's plays in `records` of the latest workdays, as far back as the programme's start,
/// "YYYYMMDD".
TrainingData getTrainingData(const SQLController& records, const std::string& startDate, int workdays);
/// The counted share of the days' games, from 0 to 1 in whole percent.
double completionRate(const TrainingData& days, GameCount count);

}  // namespace velko
