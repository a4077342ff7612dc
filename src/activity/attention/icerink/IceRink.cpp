#include "IceRink.h"

#include "activity/common/Areas.h"

namespace velko::icerink {
namespace {

constexpr int TIME_LIMIT = 240;
constexpr int SUCCESS_SCORE = 100;
constexpr int WRONG_SCORE = -5;  // for each move beyond the fewest
constexpr int FAIL_SCORE = -20;
constexpr Color BG_COLOR = 0x008080;

}  // namespace

Setup IceRink::setup() {
    return {
        .backdrop = {.texture = "icerink_bg", .fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .levels = NO_LEVELS, .pauses = {.initAfter = 1.5s}},
    };
}

void IceRink::arrangeTitle(Node& picture) {
    constexpr int HOLES = 3;
    constexpr int FIRST_HOLE_COL = 2;
    constexpr int HOLE_COLS = 10;
    const Rect area = titleArea();
    const double rows = std::ceil(area.height / TILE_SIZE);
    picture.add<Image>({.at = {0, area.bottom() - rows * TILE_SIZE}}, "ground_ice")
        ->tile({area.width, rows * TILE_SIZE});

    const double y = area.bottom() - TILE_SIZE;
    picture.add<Image>({.at = {0, y}, .anchor = BOTTOM_LEFT}, "title_hedge");
    const std::vector<int> cols = rng().shuffledIndices(HOLE_COLS);
    for (int hole = 0; hole < HOLES; ++hole) {
        picture.add<Image>({.at = {(FIRST_HOLE_COL + cols[hole]) * TILE_SIZE, y}}, "ground_hole");
    }
    picture.add<Penguin>({.at = {TILE_SIZE, y}});
}

void IceRink::onLevelComplete(const LevelResult& level) {
    // A slide runs on when the time is out, but it solves nothing any more.
    if (state() != State::gamePlay) return;
    if (level.result == SUCCESS) return onSolved();
    playSound(SOUND_WRONG);
    award(FAIL_SCORE);
    nextBoard({.prepareAfter = 0s, .initAfter = 1s});
}

void IceRink::onSolved() {
    playSound(SOUND_CORRECT);
    const int points = SUCCESS_SCORE + WRONG_SCORE * game().playground().extraMoves();
    points > 0 ? award(points) : showBonusScore("0");
    if (_currLevel == NO_LEVELS) return finishWithTimeBonus();
    advanceLevel();
    updateDashboard();
}

void IceRink::finishWithTimeBonus() {
    stopCountdown();
    game().stop();
    game().setTouchable(false);
    const int seconds = remainedTime();
    addScore(seconds);
    after(1s, [this, seconds] {
        showBonusScore("+" + std::to_string(seconds));
        addTime(-seconds);
    });
    after(2s, [this] { showGameOver(); });
}

}  // namespace velko::icerink
