#include "GrowVelko.h"

#include "activity/common/Areas.h"

namespace velko::growvelko {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 180;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = -2;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup GrowVelko::setup() {
    return {
        .backdrop = {.texture = "alien_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s}},
        .scoring = {.label = BonusLabel::fresh},
    };
}

void GrowVelko::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleArea().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "alien_sky");
}

void GrowVelko::onUpdateScore(const LevelResult& /*pass*/) {
    award(CORRECT_SCORE);
}

void GrowVelko::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS) {
        playSound(SOUND_CORRECT);
        award(SUCCESS_SCORE);
        ++_currLevel;
    } else if (loseTrial()) {
        award(WRONG_SCORE);
        nextBoard();
    }
}

}  // namespace velko::growvelko
