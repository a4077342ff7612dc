#include "SpeedyBoats.h"

#include "River.h"

namespace velko::speedyboats {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int NO_TRIALS = 3;
constexpr int CORRECT_SCORE = 2;
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup SpeedyBoats::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .titleVeils = false,
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true},
                      .center = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .trials = NO_TRIALS},
    };
}

void SpeedyBoats::arrangeTitle(Node& picture) {
    Ring<Texture> trees = shuffledTrees();
    addWater(picture);
    addMiddleStream(picture);
    addBank(picture, UPPER_LANE, trees);
}

void SpeedyBoats::onUpdateScore(const LevelResult& /*step*/) {
    addScore(CORRECT_SCORE);
}

void SpeedyBoats::onLevelComplete(const LevelResult& level) {
    if (state() != State::gamePlay) return;
    level.result == SUCCESS ? speedUp() : chargeCrash();
}

void SpeedyBoats::speedUp() {
    if (++_currLevel > NO_LEVELS) {
        game().stop();
        return showGameOver();
    }
    playSound(SOUND_CORRECT);
    updateDashboard();
    // After a crash on the level's last tile, the run goes on only when that has been charged.
    if (game().playGround().crashed()) return;
    // Not by `nextBoard`: the river must not miss a frame.
    game().prepare(_currLevel);
    game().init(_currLevel);
}

void SpeedyBoats::chargeCrash() {
    if (!loseTrial()) return;
    award(WRONG_SCORE);
    nextBoard({.prepareAfter = 0s, .initAfter = 1s});
}

}  // namespace velko::speedyboats
