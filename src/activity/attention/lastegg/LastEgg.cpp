#include "LastEgg.h"

namespace velko::lastegg {
namespace {

constexpr int TIME_LIMIT = 180;
constexpr int NO_LEVELS = 10;
constexpr int EGGS_PER_LEVEL = 10;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = -1;
constexpr int SUCCESS_SCORE = 20;
constexpr Seconds LEVEL_DELAY = 0.5s;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup LastEgg::setup() {
    return {
        .backdrop = {.fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .pauses = {.prepareAfter = 0.5s, .initAfter = 1s}},
        .scoring = {.label = BonusLabel::fresh},
    };
}

void LastEgg::newLevel() {
    _numEggsCollect = 0;
    Activity::newLevel();
}

void LastEgg::onUpdateScore(const LevelResult& egg) {
    if (egg.result != SUCCESS) return award(WRONG_SCORE);
    award(CORRECT_SCORE);
    if (++_numEggsCollect < EGGS_PER_LEVEL) return;
    _numEggsCollect = 0;
    game().stop();
    after(LEVEL_DELAY, [this] { raiseLevel(); });
}

void LastEgg::raiseLevel() {
    _currLevel = std::min(_currLevel + 1, NO_LEVELS);
    award(SUCCESS_SCORE);
    nextBoard();
}

}  // namespace velko::lastegg
