#include "ArrowSwipe.h"

namespace velko::arrowswipe {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x4DB8FF;

}  // namespace

Setup ArrowSwipe::setup() {
    return {
        .backdrop = {.tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::time, .separator = " "}},
        .flow = {.timeLimit = TIME_LIMIT},
    };
}

void ArrowSwipe::arrangeTitle(Node& picture) {
    constexpr int PANEL_COLS = 3;
    constexpr std::array FACINGS{Direction::left, Direction::up, Direction::right};
    for (int row = 0; row * TILE_SIZE < scaledHeight() / 2; ++row) {
        for (int col = 0; col < PANEL_COLS * std::ssize(FACINGS); ++col) {
            const int panel = col / PANEL_COLS;
            picture.add<Fish>(Cell{col, row})->update(static_cast<Kind>(panel), FACINGS[panel]);
        }
    }
}

void ArrowSwipe::onLevelComplete(const LevelResult& level) {
    award(level.result == SUCCESS ? CORRECT_SCORE : -WRONG_SCORE);
    nextBoard({.prepareAfter = 0s, .initAfter = 1s});
}

}  // namespace velko::arrowswipe
