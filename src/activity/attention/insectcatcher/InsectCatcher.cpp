#include "InsectCatcher.h"

#include "activity/common/Areas.h"

namespace velko::insectcatcher {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = 2;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x008080;

}  // namespace

Setup InsectCatcher::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = Corners::all({BLACK, 0.1})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .levels = NO_LEVELS, .pauses = {1s, 1.5s}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
    };
}

void InsectCatcher::initGame() {
    game().setPlumage(_plumages.next());
    game().prepare(1);
}

void InsectCatcher::arrangeTitle(Node& picture) {
    constexpr int BIRD_CELL = 5;
    const Rect area = titleArea();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_grass");
    for (int cell = 0; cell * TILE_SIZE < area.width; ++cell) {
        const Point at{(cell + 0.5) * TILE_SIZE, area.bottom() - TILE_SIZE / 2};
        if (cell == BIRD_CELL) {
            picture.add<Bird>({.at = at})->setFrames(_plumages.next());
        } else {
            picture.add<Insect>({.at = at}, cell % Insect::INSECT_TYPES + 1)->fly();
        }
    }
}

Ptr<BaseInstruction> InsectCatcher::makeInstruction(const Paper& paper) {
    auto instruction = make<Instruction>(paper);
    instruction->demo().setPlumage(_plumages.next());
    return instruction;
}

void InsectCatcher::onLevelComplete(const LevelResult& /*level*/) {
    playSound(SOUND_SUCCESS);
    award(SUCCESS_SCORE);
    if (_currLevel == NO_LEVELS) return endWithTimeBonus();
    advanceLevel();
    updateDashboard();
}

void InsectCatcher::endWithTimeBonus() {
    stopCountdown();
    after(1s, [this] {
        awardTimeLeft();
        addTime(-remainedTime());
    });
    after(2s, [this] { showGameOver(); });
}

}  // namespace velko::insectcatcher
