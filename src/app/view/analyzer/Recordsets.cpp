/*
 * Turns a flat list of plays into days, each with its games, and counts those games for the
 * charts. getTrainingData collects the plays day by day and hands them to groupByDate, whose days
 * completionRate then sums with the counting method it is given.
 */
#include "app/view/analyzer/Recordsets.h"

#include <algorithm>
#include <cmath>

#include "app/Constants.h"
#include "app/controller/SQLController.h"
#include "app/util/Dates.h"

namespace velko {

using Constants::GAMES_PER_DAY;

void GamePlayRecordset::addRecord(const PlayRecord& record) {
    const bool onTime = getDateString(localDate(record.playTime)) == record.calendarDate;
    (onTime ? rightTimeScores : lateScores).push_back(record.score);
}

void CalendarDateRecordset::addRecord(const PlayRecord& record) {
    auto game = std::ranges::find(games, record.gameNo, &GamePlayRecordset::gameNo);
    // A game gets its entry with its first play, so the games stand in the order in which they
    // were first met.
    if (game == games.end()) game = games.insert(game, {.gameNo = record.gameNo});
    game->addRecord(record);
}

int CalendarDateRecordset::getCompletedGames() const {
    return std::min<int>(games.size(), GAMES_PER_DAY);
}

int CalendarDateRecordset::getRightTimeGames() const {
    const auto onTime = [](const GamePlayRecordset& game) { return !game.rightTimeScores.empty(); };
    return std::min<int>(std::ranges::count_if(games, onTime), GAMES_PER_DAY);
}

TrainingData groupByDate(const std::vector<PlayRecord>& records) {
    TrainingData days;
    for (const PlayRecord& record : records) {
        // Only the last day is compared, so plays of one date must be adjacent; a date that came
        // back later would open a second entry.
        if (days.empty() || days.back().calendarDate != record.calendarDate)
            days.push_back({record.calendarDate});
        days.back().addRecord(record);
    }
    return days;
}

TrainingData getTrainingData(const SQLController& records, const std::string& startDate, int workdays) {
    std::vector<PlayRecord> plays;
    // Dates in the form YYYYMMDD sort as text in calendar order, so comparing the strings is
    // enough.
    for (Date date = today(); workdays > 0 && getDateString(date) >= startDate; --date) {
        if (!isWorkday(date)) continue;
        const auto day = records.Get_Daily_Recordset(getDateString(date));
        // The walk goes back in time, so each earlier day is put in front to keep the oldest
        // first.
        plays.insert(plays.begin(), day.begin(), day.end());
        // A workday uses up one of the count even if it has no plays.
        --workdays;
    }
    return groupByDate(plays);
}

double completionRate(const TrainingData& days, GameCount count) {
    if (days.empty()) return 0;
    int games = 0;
    for (const CalendarDateRecordset& day : days) games += (day.*count)();
    // Three days with 7 counted games of 12 give 58.33, rounded to 58, hence 0.58. Days without
    // plays have no entry and do not lower the rate.
    return std::round(100.0 * games / (days.size() * GAMES_PER_DAY)) / 100;
}

}  // namespace velko
