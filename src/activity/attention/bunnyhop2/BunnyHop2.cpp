#include "BunnyHop2.h"

#include "activity/common/Areas.h"

namespace velko::bunnyhop2 {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 40;
constexpr int CORRECT_SCORE = 10;
constexpr int TIME_BONUS = 3;
constexpr Seconds RESUME_DELAY = 1s;
constexpr Color TOP_COLOR = 0x90CAF9;
constexpr Color BOTTOM_COLOR = 0xE3F2FD;
constexpr Color BG_COLOR = 0x95D0F2;

}  // namespace

Setup BunnyHop2::setup() {
    return {
        .backdrop = {.gradient = Corners::vertical({TOP_COLOR}, {BOTTOM_COLOR})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .trials = NO_TRIALS},
        .scoring = {.label = BonusLabel::fresh},
    };
}

void BunnyHop2::arrangeTitle(Node& picture) {
    const auto addIsland = [&picture](double across) {
        const auto island = picture.add<Island>({.at = titleArea().at({across, 1})});
        island->moveBy({0, -island->height() / 2});
        return island;
    };
    addIsland(0.25)->hold(PUMPKIN);
    addIsland(0.5)->add<Froggy>({.at = {0, Froggy::OFFSET_Y}});
    addIsland(0.75)->hold(FOODS.front());
}

void BunnyHop2::initGame() {
    Activity::initGame();
    listen(game(), FOOD_EATEN, [this] { addTime(TIME_BONUS); });
}

void BunnyHop2::onUpdateScore(const LevelResult& /*hop*/) {
    award(CORRECT_SCORE);
}

void BunnyHop2::onTimeOut() {
    playSound(SOUND_FAIL);
    endTrial();
}

void BunnyHop2::endTrial() {
    game().suspend();
    if (!loseTrial()) return;
    startCountdown();
    boardScope().after(RESUME_DELAY, [this] { game().resume(); });
}

}  // namespace velko::bunnyhop2
