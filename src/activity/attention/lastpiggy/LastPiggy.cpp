#include "LastPiggy.h"

#include "activity/common/Areas.h"

namespace velko::lastpiggy {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 20;
constexpr int CORRECT_SCORE = 10;
constexpr int BONUS_SCORE = 50;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup LastPiggy::setup() {
    return {
        .backdrop = {.fit = Fit::top},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perTrial,
                 .levels = NO_LEVELS,
                 .trials = NO_TRIALS},
        .scoring = {.correct = CORRECT_SCORE, .playsSounds = false},
    };
}

void LastPiggy::arrangeTitle(Node& picture) {
    constexpr std::array<std::pair<int, Kind>, 5> ROW{
        {{288, Kind::jump}, {384, Kind::sleep}, {576, Kind::sleep}, {768, Kind::sleep}, {864, Kind::jump}}};
    const Rect area = titleArea();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_farm");
    for (const auto& [x, kind] : ROW) picture.add<Piggy>({.at = {x, area.bottom() - TILE_SIZE / 2}}, kind);
}

void LastPiggy::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS) {
        awardTimeLeft();
        if (_currLevel == NO_LEVELS) awardTrialsLeft();
        advanceLevel();
        updateDashboard();
    } else if (loseTrial()) {
        nextBoard({.prepareAfter = 0s, .initAfter = 1s});
    }
}

void LastPiggy::onTimeOut() {
    // A deciding move that was made in time ends the try by its own result.
    if (!game().isDeciding()) Activity::onTimeOut();
}

void LastPiggy::awardTrialsLeft() {
    const int bonus = (NO_TRIALS - _currTrial) * BONUS_SCORE;
    if (bonus == 0) return;
    addScore(bonus);
    after(1s, [this, bonus] { showBonusScore("+" + std::to_string(bonus)); });
}

}  // namespace velko::lastpiggy
