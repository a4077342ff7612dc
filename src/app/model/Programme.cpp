/*
 * Lays out a training week and keeps its game slots in step with the plays. The constructor sets
 * dates and games first, since all else depends on them, then replays the stored plays of the days
 * before the last. Once those days are complete, the last day is filled with the games that rank
 * weakest, or with the choice stored earlier. enterPlay() feeds a new play into the same slots,
 * hands out badges and may itself trigger that preparation.
 */
#include "app/model/Programme.h"

#include <algorithm>
#include <cmath>

#include "app/ResourceManager.h"
#include "app/controller/SQLController.h"

namespace velko {
namespace {

using Constants::GAMES_PER_DAY;

constexpr int LAST_WORKDAY = Constants::WORKDAYS_PER_PERIOD - 1;
constexpr int GAMES_PER_WEEK = 2 * GAMES_PER_DAY;
/// So many counted plays of a game in a day earn its badge.
constexpr std::size_t GAME_PLAYS_BADGE_NUMBER = 3;

/// A game's data file may name another full score than its catalogue entry.
int starByOwnFullscore(const PlayRecord& play) {
    // The tenth is an integer division: with a full score of 95 the limit is 9, so 8 earns nothing
    // and 9 earns at least one star, whatever starsFor() gives.
    return play.score < play.fullscore / 10 ? 0 : std::max(1, starsFor(play.score, play.fullscore));
}

bool isComplete(const Workday& workday) {
    return workday.progress() == GAMES_PER_DAY;
}

}  // namespace

Programme::Programme(ResourceManager& resources, SQLController& records)
    : _resources(resources), _records(records) {
    layOutWeek();
    _resources.editUser([this](User& user) { user.period = _period; });
    for (int day = 0; day < LAST_WORKDAY; ++day) {
        readPlays(_workdays[day]);
        _open[day] = _workdays[day].calendarDate <= today();
    }
    if (firstDaysComplete()) prepareLastDay();
}

void Programme::layOutWeek() {
    const User& user = _resources.user();
    const Date start = getDateFromString(user.startDate).value_or(today());
    // A start date in the future counts as week 0. This also keeps the count from being negative,
    // which the unsigned remainder below relies on.
    const auto weeks = std::chrono::floor<std::chrono::weeks>(std::max(today(), start) - start);
    // Periods count from 1 and wrap around: with 4 curricula, 5 full weeks after the start give 5
    // % 4 + 1 = 2. An empty list is treated as one entry to avoid a division by zero.
    _period = static_cast<int>(weeks.count() % std::max<std::size_t>(user.curriculum.list.size(), 1)) + 1;
    _gameList = _resources.getCurriculum(_period);
    // A short list is padded with 0, which stands for an empty slot, so that the spans taken below
    // stay within it.
    _gameList.resize(GAMES_PER_WEEK);

    const std::vector<Date> dates = getWorkdays(start + weeks);
    for (int day = 0; day <= LAST_WORKDAY; ++day) _workdays[day].calendarDate = dates[day];
    for (int day = 0; day < LAST_WORKDAY; ++day) {
        // The two halves of the list alternate: days 0 and 2 get the first, days 1 and 3 the
        // second.
        _workdays[day].init(std::span(_gameList).subspan(day % 2 * GAMES_PER_DAY, GAMES_PER_DAY));
    }
}

std::vector<PlayRecord> Programme::storedPlays(const Workday& workday) const {
    return _records.Get_Daily_Recordset(getDateString(workday.calendarDate));
}

// Every stored play counts, with or without a star, and also one from the all-games list.
void Programme::readPlays(Workday& workday) const {
    for (const PlayRecord& play : storedPlays(workday)) {
        const auto slot = std::ranges::find(workday.games, play.gameNo, &model::Game::no);
        // Without the test for 0, a play with game number 0 would be counted in an empty slot.
        if (slot == workday.games.end() || slot->no() == 0) continue;
        slot->addPlay(play.score, _resources.getStar(play.gameNo, play.score));
    }
}

int Programme::currentDay() const {
    int day = LAST_WORKDAY;
    while (day > 0 && !_open[day]) --day;
    // The latest open day, or day 0 even when that is not open yet.
    return day;
}

std::vector<BadgeRecord> Programme::enterPlay(int day, const PlayRecord& play) {
    const int star = _resources.getStar(play.gameNo, play.score);
    // The catalogue's rating is the gate: a play without a star there enters no slot and earns no
    // badge.
    if (star == 0) return {};

    const int ownStar = starByOwnFullscore(play);
    Workday& workday = _workdays.at(day);
    model::Game& slot = workday.games.at(play.index);
    slot.addPlay(play.score, std::max(star, ownStar));

    std::vector<BadgeRecord> badges;
    const auto earn = [&](BadgeType type, std::string games) {
        badges.push_back(awardBadge(_resources, _records, type, workday.calendarDate, std::move(games)));
    };
    // Evaluated after the play was added. Only the first play of a slot can bring the day to
    // completion, so repeating a game on a finished day does not earn the day's badge again.
    const bool completesDay = slot.scores().size() == 1 && isComplete(workday);
    // Tested for equality so that the third play earns the badge and the fourth does not.
    if (slot.scores().size() == GAME_PLAYS_BADGE_NUMBER) earn(BadgeType::game, std::to_string(slot.no()));
    if (completesDay) earn(BadgeType::day, getWorkdayGameList(workday));

    if (ownStar == 0) return badges;
    if (day == LAST_WORKDAY) {
        _records.Update_Curriculum(play.calendarDate, slot.no(), ownStar, slot.scores());
        if (completesDay) earn(BadgeType::week, getWorkdayGameList(workday));
    } else if (!_lastDayPrepared && firstDaysComplete()) {
        prepareLastDay();
    }
    return badges;
}

bool Programme::firstDaysComplete() const {
    return std::ranges::all_of(std::span(_workdays).first(LAST_WORKDAY), isComplete);
}

void Programme::prepareLastDay() {
    std::vector<int> games = storedLastDay();
    // Must be noted before the list is filled, because it also decides whether stored plays are
    // read below. Using the stored choice first keeps the last day's games the same after a
    // restart.
    const bool chosenBefore = !games.empty();
    if (!chosenBefore) games = chooseLastDay();
    games.resize(GAMES_PER_DAY);

    Workday& lastDay = _workdays[LAST_WORKDAY];
    lastDay.init(games);
    if (chosenBefore) readPlays(lastDay);
    _lastDayPrepared = true;
    _open[LAST_WORKDAY] = lastDay.calendarDate <= today();
}

std::vector<Performance> Programme::weakestFirst() const {
    std::vector<Performance> performances;
    const auto find = [&](int gameNo) {
        return std::ranges::find(performances, gameNo, &Performance::gameNo);
    };
    for (const int gameNo : _gameList) {
        // A game listed twice in the week gets a single entry. The list is complete before any
        // plays are added up, so the iterators that find() returns later stay valid.
        if (find(gameNo) == performances.end()) performances.push_back({.gameNo = gameNo});
    }
    for (const Workday& workday : std::span(_workdays).first(LAST_WORKDAY)) {
        for (const PlayRecord& play : storedPlays(workday)) {
            const auto performance = find(play.gameNo);
            if (performance == performances.end()) continue;
            performance->totalScore += play.score;
            ++performance->numPlay;
        }
    }
    for (Performance& each : performances) {
        // Rounds to one decimal: 250 points in 3 plays give 2500 / 3 = 833.3, rounded to 833, thus
        // 83.3. A game without plays gets a mean of 0.
        each.mean = std::round(each.totalScore * 10.0 / std::max(each.numPlay, 1)) / 10;
        each.bpi = _resources.getBPI(each.gameNo, each.mean);
    }
    // The highest bpi comes first and so counts as the weakest. The stable sort leaves ties in the
    // order of the week's game list.
    std::ranges::stable_sort(performances, std::greater(), &Performance::bpi);
    return performances;
}

std::vector<int> Programme::chooseLastDay() const {
    const std::string date = getDateString(_workdays[LAST_WORKDAY].calendarDate);
    std::vector<int> games;
    for (const Performance& performance : weakestFirst()) {
        const int position = static_cast<int>(games.size());
        if (position == GAMES_PER_DAY) break;
        // The position is stored with each game because storedLastDay() sorts by it to restore
        // this order.
        _records.Put_Curriculum(
            {.period = _period, .workday = date, .gameNo = performance.gameNo, .position = position});
        games.push_back(performance.gameNo);
    }
    return games;
}

std::vector<int> Programme::storedLastDay() const {
    const std::string date = getDateString(_workdays[LAST_WORKDAY].calendarDate);
    std::vector<CurriculumRow> rows = _records.Get_LastWorkday();
    std::ranges::sort(rows, {}, &CurriculumRow::position);
    std::vector<int> games;
    for (const CurriculumRow& row : rows) {
        // Rows of other dates are passed over. A game that the catalogue no longer has becomes 0
        // instead of being left out, so the games after it keep their slots.
        if (row.workday == date) games.push_back(_resources.catalogue().find(row.gameNo) ? row.gameNo : 0);
    }
    return games;
}

BadgeRecord awardBadge(ResourceManager& resources, SQLController& records, BadgeType type, Date workday,
                       std::string games) {
    // The time is left at its default here, and the caller receives the record that Put_Badge()
    // returns.
    return records.Put_Badge({.calendarDate = getDateString(workday),
                              .type = type,
                              .games = std::move(games),
                              .animal = resources.getBadgeNumber(type)});
}

}  // namespace velko
