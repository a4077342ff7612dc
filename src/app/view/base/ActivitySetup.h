#pragma once

#include <optional>

#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseLevelOut.h"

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

struct Flow {
    /// In seconds; 0 for a game without a countdown.
    int timeLimit = 0;
    Countdown countdown = Countdown::perPlay;
    /// The play ends after this many; 0 for no such end.
    int levels = 0;
    int trials = 0;
    Pauses pauses;
    bool timeOutStopsSounds = true;
    /// For games that put a screen between levels; see `showLevelOut`.
    std::optional<LevelOutTexts> levelOut;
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

/// All that sets a game's frame apart from the others', as values.
struct Setup {
    Backdrop backdrop;
    Paper paper;
    /// Without its veils, the title shows its picture clearly on the whole screen.
    bool titleVeils = true;
    DashBoardLayout dashboard;
    Flow flow;
    Scoring scoring;
};

}  // namespace velko
