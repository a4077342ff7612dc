#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/controller/SoundManager.h"
#include "engine/Time.h"

// How a game's play goes, as values: what its countdown covers, how its levels, trials and results follow
// one another, and what its points are worth. `Play` holds a play to them.

namespace velko {

/// What one countdown covers.
enum class Countdown {
    perPlay,   ///< it runs on between boards, and its end is the end of the play
    perLevel,  ///< it halts at a result and starts over with each board; its end is the end of the play
    perTrial,  ///< like `perLevel`, but its end costs a trial and the board starts over
};

/// The way from a result to the next board. Both count from the result.
struct Pauses {
    /// Without one, the board that is there starts again as it is.
    std::optional<Seconds> prepareAfter = 1s;
    Seconds initAfter = 2s;
};

/// What a level's result brings where `onLevelComplete` is not overridden.
struct Outcome {
    /// Gained, or lost if negative, unless the game reports a score of its own.
    int points = 0;
    /// Empty for none.
    std::string_view sound;
};

/// What follows a failed level where `onLevelComplete` is not overridden.
struct Retry {
    /// The failure costs a trial: after the last the play ends, and it brings its points only if one is left.
    bool costsTrial = false;
    /// From the failure to the board dealt again; without them, the flow's.
    std::optional<Pauses> pauses;
};

/// What the dashboard's time shows once the seconds that were left have become points.
enum class ClockAfterBonus { stands, emptied };

/// What the dashboard's score shows once they have: with them, or still without, for a play whose curtain
/// comes before.
enum class ScoreAfterBonus { risen, stands };

/// The seconds left on the clock, turned into points when the last level is done.
struct TimeBonus {
    int pointsPerSecond = 1;
    /// From the last result to the points.
    Seconds pointsAfter = 1s;
    /// From the last result to their label and, if it is emptied, the clock's change; by default with the
    /// points.
    std::optional<Seconds> labelAfter;
    /// From the last result to the dashboard's showing them, with the level and score as they then stand; by
    /// default once both the points and their label have come.
    std::optional<Seconds> shownAfter;
    ClockAfterBonus clock = ClockAfterBonus::stands;
    ScoreAfterBonus score = ScoreAfterBonus::risen;
};

/// How a play ends after its last level.
struct Finish {
    std::optional<TimeBonus> timeBonus;
    /// From the last result to the curtain.
    Seconds curtainAfter = 0s;
    /// Whether the game stops and takes no touches from the last result on, rather than at the curtain.
    bool haltsGame = false;
    bool stopsSounds = false;
};

/// What becomes of a level's result that arrives once the play has ended, before its record is written.
enum class LateResults {
    /// `onLevelComplete` hears it, marked as late: it may bring points, but starts and finishes no level.
    points,
    /// Nobody hears it.
    ignored,
};

/// A countdown that each level makes longer than the one before.
struct LongerEachLevel {
    int seconds = 0;
    /// The longest it gets.
    std::optional<int> most;
};

/// When the dashboard shows the level that `advanceLevel` goes on to, or a time bonus shown before.
enum class LevelShown {
    /// With the result, or with the screen between levels.
    atOnce,
    /// With the first step of the next board that comes after a pause.
    withBoard,
    /// As the next board starts.
    withStart,
    /// With the countdown's next second, or as the next board starts if that comes first.
    withTick,
};

/// A value that every game states, having no default.
template <class T>
struct Stated {
    Stated(T value) : value(value) {}     // NOLINT(google-explicit-constructor): written as the value itself
    operator T() const { return value; }  // NOLINT(google-explicit-constructor)
    T value;
};

/// A screen between levels, for games that have one.
struct LevelOut {
    /// The headline for the level just finished.
    std::function<std::string(int level)> title;
    std::string button = "Next";
    /// From the level's result to the screen's arrival.
    Seconds delay = 0s;
};

struct Flow {
    /// In seconds, for the first level; 0 for a game without a countdown.
    int timeLimit = 0;
    std::optional<LongerEachLevel> longerEachLevel;
    Countdown countdown = Countdown::perPlay;
    /// The play ends after this many, as `finish` says; 0 for no such end.
    int levels = 0;
    int trials = 0;
    Pauses pauses;
    bool timeOutStopsSounds = true;
    /// For games that put a screen between levels: `advanceLevel` shows it.
    std::optional<LevelOut> levelOut;
    /// Every game states its own: when a new level shows differs from game to game.
    Stated<LevelShown> levelShown;

    Outcome onSuccess{.sound = SOUND_SUCCESS};
    Outcome onFail;
    /// Without one, a failed level leaves the board as it is.
    std::optional<Retry> retry;
    Finish finish;
    LateResults lateResults = LateResults::points;
    /// Played as a board starts with a full countdown (see `newLevel`); empty for none.
    std::string_view startSound;
};

/// Whether floating points replace those still rising, or rise beside them.
enum class BonusLabel { shared, fresh };

struct Scoring {
    /// Gained for a right step and lost for a wrong one, where `onUpdateScore` is not overridden.
    int correct = 0;
    int wrong = 0;
    BonusLabel label = BonusLabel::shared;
    bool floorsAtZero = true;
    /// False where the game itself plays the right and wrong sounds, so that its demo has them too.
    bool playsSounds = true;
};

}  // namespace velko
