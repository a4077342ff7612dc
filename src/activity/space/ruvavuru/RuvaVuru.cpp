#include "RuvaVuru.h"

#include "activity/common/Areas.h"

namespace velko::ruvavuru {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 100;
constexpr int STROKE_COST = 10;
constexpr Color BG_COLOR = 0x003643;

}  // namespace

Setup RuvaVuru::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::hole, [this] { return level(); }, [] { return NO_LEVELS; }},
                      .bottom = DashBox{Label::stroke, [this] { return game().strokes(); }}},
        .flow = {.timeLimit = TIME_LIMIT, .timeOutStopsSounds = false},
    };
}

void RuvaVuru::arrangeTitle(Node& picture) {
    picture.add<Image>({.at = titleArea().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title");
}

void RuvaVuru::initGame() {
    Activity::initGame();
    listen(game(), SOUND_SHOOT, [this] { updateDashboard(); });
}

void RuvaVuru::newLevel() {
    playSound(SOUND_SHUFFLE);
    Activity::newLevel();
}

void RuvaVuru::onLevelComplete(const LevelResult& /*level*/) {
    const int points = SUCCESS_SCORE - STROKE_COST * game().strokes();
    addScore(points);
    showBonusScore((points > 0 ? "+" : "") + std::to_string(points));
    boardScope().after(1s, [this] { prepareNextLevel(); });
}

void RuvaVuru::prepareNextLevel() {
    if (level() < NO_LEVELS) return advanceLevel({.prepareAfter = 0s, .initAfter = 1s});
    awardTimeLeft();
    showGameOver();
}

}  // namespace velko::ruvavuru
