#include "FindingNemo.h"

#include "activity/common/Areas.h"

namespace velko::findingnemo {
namespace {

constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x27AAE1;

}  // namespace

Setup FindingNemo::setup() {
    return {
        .backdrop = {.texture = "bg2"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT, .timeOutStopsSounds = false},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
    };
}

// Fish ride one period of a wave.
void FindingNemo::arrangeTitle(Node& picture) {
    constexpr int STEPS = 12;
    constexpr double AMPLITUDE = 0.8;
    const Rect area = titleArea();
    picture.add<Image>({.at = area.at(BOTTOM_RIGHT), .anchor = BOTTOM_RIGHT}, "title_reef");
    Ring<Texture> species = game().species();
    for (int i = 0; i <= STEPS; ++i) {
        const Point at{i * std::floor(area.width / STEPS),
                       area.height * (1 - AMPLITUDE * std::sin(2 * PI * i / STEPS))};
        picture.add<Image>({.at = at, .anchor = CENTER}, species.next());
    }
}

void FindingNemo::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS) ++_currLevel;
    updateDashboard();
    game().prepare(_currLevel);
}

}  // namespace velko::findingnemo
