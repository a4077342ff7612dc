#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "backend/Catalogue.h"
#include "backend/Database.h"
#include "backend/Options.h"

namespace velko::backend {

/// How each game is usually played: the mean and the deviation of its plays, kept as running sums, so that
/// asking costs the same however many plays are stored, and never waits for a write.
///
/// A stored play counts with the score that it brought into the sums (`Plays.counted`), or not at all. One
/// account counts with at most `PLAYS_A_WEEK` plays of a game in a calendar week, so that nobody weighs more
/// than a child who plays every day. A score counts within the day's bounds of its game, taken from the
/// figures as they stood when the server's day began, so that no play of the day moves them: four deviations
/// of the mean, and never more than the game's full score away from it; for a game without figures, up to the
/// full score. Plays that are all made up then move a mean by a full score a day at the most. The day's
/// bounds are kept with the figures, so that a start of the server in the day takes them as they were.
class ReferenceFigures {
public:
    static constexpr int PLAYS_A_WEEK = 60;
    /// Fewer plays of a game than this say too little about how it is usually played.
    static constexpr int MIN_PLAYS = 30;
    /// Scores above this multiple of the full score are kept, but say nothing of how the game is played.
    static constexpr int64_t HIGHEST_TYPICAL_SCORE_SHARE = 25;

    /// Reads the sums from the stored plays.
    ReferenceFigures(Database& database, const Catalogue& catalogue, Clock now);

    /// A play that has just been stored. Part of the caller's transaction; its change to the figures takes
    /// effect with `commit`.
    void count(int64_t account, int64_t playTime, int gameNo, int64_t score, const std::string& calendarDate);
    /// Before the account's plays are deleted, in the same transaction.
    void forget(int64_t account);
    /// After the transaction has been kept; a transaction that was undone takes `discard`.
    void commit();
    void discard();

    /// The reply of `Get_BPIData`. Any thread.
    std::shared_ptr<const Json> reply() const;

private:
    struct Sums {
        int64_t plays = 0;
        double sum = 0;
        double sumOfSquares = 0;

        void add(const Sums& other, int sign);
    };

    /// The score as it counts, within the day's bounds.
    double counted(int gameNo, int64_t score);
    /// The day's bounds as they were kept, or else from the figures now, which are then kept with the
    /// transaction under way.
    void takeBounds(std::chrono::sys_days today);
    void publish();

    Database& _database;
    const Catalogue& _catalogue;
    std::map<int, Sums> _sums;
    std::map<int, Sums> _pending;  ///< Signed changes of the transaction under way.
    Clock _now;
    std::chrono::sys_days _boundsDay;
    std::map<int, std::pair<double, double>> _bounds;  ///< Of the games with figures on `_boundsDay`.
    bool _boundsPending = false;  ///< Taken in the transaction under way, and kept only with it.
    mutable std::mutex _replyLock;
    std::shared_ptr<const Json> _reply;
};

}  // namespace velko::backend
