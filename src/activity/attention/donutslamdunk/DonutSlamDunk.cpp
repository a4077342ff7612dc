#include "DonutSlamDunk.h"

#include "activity/common/Areas.h"

namespace velko::donutslamdunk {
namespace {

constexpr int TIME_LIMIT = 90;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr Color BG_COLOR = 0xAC0940;

}  // namespace

Setup DonutSlamDunk::setup() {
    return {
        .backdrop = {.veil = std::nullopt},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .timeOutStopsSounds = false},
    };
}

void DonutSlamDunk::arrangeTitle(Node& picture) {
    constexpr Point HAND_OFFSET{0, -50};
    const Texture hand = texture("catching_hand");
    for (double left = 0; left < titleArea().width; left += hand.width()) {
        const Point spot{left + hand.width() / 2, titleArea().bottom()};
        picture.add<Image>({.at = spot, .anchor = BOTTOM_CENTER}, nextDonut());
        picture.add<Image>({.at = spot + HAND_OFFSET, .anchor = TOP_CENTER}, hand);
    }
}

void DonutSlamDunk::onLevelComplete(const LevelResult& level) {
    const bool caught = level.result == SUCCESS;
    playSound(caught ? SOUND_CORRECT : SOUND_FAIL);
    award(caught ? CORRECT_SCORE : WRONG_SCORE);
    caught ? advanceLevel() : nextBoard();
}

}  // namespace velko::donutslamdunk
