/*
 * Keeps a running count, sum and sum of squares of each game's scores, and turns them into a ready
 * JSON reply. Within the caller's transaction, count marks the stored play and forget reads the
 * rows about to go, and both note their changes in _pending alone. commit moves these into _sums
 * and publishes, while discard drops them, so the sums in memory follow only what the database has
 * kept. Only the reply is guarded by a lock; callers of the other methods must take turns.
 */
#include "backend/ReferenceFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "backend/Fields.h"

namespace velko::backend {
namespace {

/// Beyond this many deviations of the mean a score is taken for one there.
constexpr double WIDEST_DEVIATIONS = 4;

// Year first and padded with zeros, so that the order of the texts is the order of the dates,
// which the BETWEEN in count relies on.
std::string dateText(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

/// Plays stored before the figures were kept as sums count with their scores, as they did. Once.
void countEarlierPlays(Database& database, const Catalogue& catalogue, int64_t highestShare) {
    Json fullscores = Json::array();
    for (const auto& [gameNo, game] : catalogue) fullscores.push_back({gameNo, game.fullscore});
    // Adding and filling the column share a transaction: were the column kept without its values,
    // the next start would find it there and skip the filling.
    database.transaction([&] {
        if (!database.addColumn("Plays", "counted REAL")) return;
        // Each element of the array is a pair of game and full score, read by the indices 0 and 1.
        // Plays above the limit or of games outside the catalogue keep NULL, which count() and
        // total() pass over.
        database.run(
            "UPDATE Plays SET counted = Score FROM json_each(?) AS game WHERE game.value ->> 0 = GameNo AND "
            "Score <= ? * (game.value ->> 1)",
            {fullscores.dump(), highestShare});
    });
}

}  // namespace

void ReferenceFigures::Sums::add(const Sums& other, int sign) {
    plays += sign * other.plays;
    sum += sign * other.sum;
    sumOfSquares += sign * other.sumOfSquares;
}

ReferenceFigures::ReferenceFigures(Database& database, const Catalogue& catalogue, Clock now)
    : _database(database), _catalogue(catalogue), _now(std::move(now)) {
    // Has to come first, since the query below reads the column that this adds.
    countEarlierPlays(_database, _catalogue, HIGHEST_TYPICAL_SCORE_SHARE);
    // total() gives 0.0 where sum() would give NULL, so a game with no counted play still reads as
    // numbers.
    for (const Json& row : _database.run("SELECT GameNo, count(counted) AS plays, total(counted) AS sum, "
                                         "total(counted * counted) AS squares FROM Plays GROUP BY GameNo")) {
        _sums[row["GameNo"].get<int>()] = {row["plays"], row["sum"], row["squares"]};
    }
    publish();
}

void ReferenceFigures::takeBounds(std::chrono::sys_days today) {
    _boundsDay = today;
    _bounds.clear();
    const std::string day = dateText(today);
    // Bounds already kept for today win over the current sums, which may hold plays of today by
    // now.
    const Json kept = _database.run("SELECT bounds FROM DayBounds WHERE day = ?", {day});
    if (!kept.empty()) {
        const Json games = Json::parse(kept.at(0)["bounds"].get<std::string>());
        for (const auto& [game, bounds] : games.items())
            _bounds[std::stoi(game)] = {bounds.at(0).get<double>(), bounds.at(1).get<double>()};
        return;
    }
    Json bounds = Json::object();
    for (const auto& [game, sums] : _sums) {
        const auto entry = _catalogue.find(game);
        if (entry == _catalogue.end() || sums.plays < MIN_PLAYS) continue;
        const double mean = sums.sum / sums.plays;
        // The mean of the squares less the square of the mean; rounding can bring it just below
        // zero, where the root would be NaN. With a mean of 80, a deviation of 5 and a full score
        // of 100, the width is 20 and the bounds are 60 and 100.
        const double deviation = std::sqrt(std::max(sums.sumOfSquares / sums.plays - mean * mean, 0.0));
        const double width =
            std::min(WIDEST_DEVIATIONS * deviation, static_cast<double>(entry->second.fullscore));
        _bounds[game] = {mean - width, mean + width};
        bounds[std::to_string(game)] = {mean - width, mean + width};
    }
    _database.run("DELETE FROM DayBounds WHERE day <> ?", {day});
    // Stored even when no game has figures, so that a game reaching MIN_PLAYS later today stays
    // without bounds until tomorrow.
    _database.run("INSERT INTO DayBounds (day, bounds) VALUES (?, ?)", {day, bounds.dump()});
    _boundsPending = true;
}

double ReferenceFigures::counted(int gameNo, int64_t score) {
    if (const auto today = std::chrono::floor<std::chrono::days>(_now()); today != _boundsDay)
        takeBounds(today);
    const auto bounds = _bounds.find(gameNo);
    if (bounds == _bounds.end()) {
        // Only the top is cut here: with a full score of 100, 130 counts as 100 and 10 as 10. The
        // game must be in the catalogue, which count has checked.
        return static_cast<double>(std::min(score, int64_t{_catalogue.at(gameNo).fullscore}));
    }
    return std::clamp(static_cast<double>(score), bounds->second.first, bounds->second.second);
}

void ReferenceFigures::count(int64_t account, int64_t playTime, int gameNo, int64_t score,
                             const std::string& calendarDate) {
    const auto game = _catalogue.find(gameNo);
    if (game == _catalogue.end() || score > HIGHEST_TYPICAL_SCORE_SHARE * game->second.fullscore) return;
    const std::chrono::sys_days day = parseDate(calendarDate).value();
    // Weekdays subtract modulo seven, so this goes back 0 days from a Monday and 6 from a Sunday.
    const std::chrono::sys_days monday = day - (std::chrono::weekday(day) - std::chrono::Monday);
    const Json week = _database.run(
        "SELECT count(counted) AS plays FROM Plays WHERE account = ? AND GameNo = ? AND CalendarDate BETWEEN "
        "? "
        "AND ?",
        {account, gameNo, dateText(monday), dateText(monday + std::chrono::days(6))});
    // The new play has no counted value yet: after 59 it becomes the 60th, after 60 it stays out
    // of the figures.
    if (week.at(0)["plays"].get<int64_t>() >= PLAYS_A_WEEK) return;
    const double value = counted(gameNo, score);
    // The row keeps the very value that enters the sums, so that forget can later take out exactly
    // what was put in.
    _database.run("UPDATE Plays SET counted = ? WHERE account = ? AND PlayTime = ? AND GameNo = ?",
                  {value, account, playTime, gameNo});
    _pending[gameNo].add({1, value, value * value}, 1);
}

void ReferenceFigures::forget(int64_t account) {
    for (const Json& row : _database.run("SELECT GameNo, count(counted) AS plays, total(counted) AS sum, "
                                         "total(counted * counted) AS squares FROM Plays WHERE account = ? "
                                         "GROUP BY GameNo",
                                         {account})) {
        _pending[row["GameNo"].get<int>()].add({row["plays"], row["sum"], row["squares"]}, -1);
    }
}

void ReferenceFigures::commit() {
    _boundsPending = false;
    if (_pending.empty()) return;
    // The exchange leaves _pending empty for the next transaction.
    for (const auto& [gameNo, change] : std::exchange(_pending, {})) _sums[gameNo].add(change, 1);
    publish();
}

void ReferenceFigures::discard() {
    _pending.clear();
    // The bounds went with the transaction; the next play takes them again, from the same figures.
    if (std::exchange(_boundsPending, false)) _boundsDay = {};
}

// The lock covers only the copying of the pointer; the caller's copy keeps its reply alive when
// publish puts a new one in place.
std::shared_ptr<const Json> ReferenceFigures::reply() const {
    const std::scoped_lock lock(_replyLock);
    return _reply;
}

void ReferenceFigures::publish() {
    Json games = Json::object();
    for (const auto& [gameNo, sums] : _sums) {
        const auto game = _catalogue.find(gameNo);
        if (game == _catalogue.end() || sums.plays < MIN_PLAYS) continue;
        const double mean = sums.sum / sums.plays;
        // Fifteen plays of 60 and fifteen of 100 give a mean of 80 and a variance of 6800 - 6400 =
        // 400, hence a deviation of 20.
        const double variance = sums.sumOfSquares / sums.plays - mean * mean;
        // Rounding leaves a trace of variance where all plays scored alike.
        if (variance > 1e-9 * std::max(1.0, mean * mean)) {
            games[game->second.name] = {{"mean", mean}, {"stddev", std::sqrt(variance)}};
        }
    }
    auto reply = std::make_shared<const Json>(Json{{"bpiData", std::move(games)}});
    const std::scoped_lock lock(_replyLock);
    _reply = std::move(reply);
}

}  // namespace velko::backend
