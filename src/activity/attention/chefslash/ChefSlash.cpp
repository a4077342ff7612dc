#include "ChefSlash.h"

#include "activity/common/Areas.h"

namespace velko::chefslash {
namespace {

constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x6369C7;

}  // namespace

Setup ChefSlash::setup() {
    return {
        .backdrop = {.texture = "ChefSlash_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS},
        .scoring = {.wrong = WRONG_SCORE, .playsSounds = false},
    };
}

void ChefSlash::arrangeTitle(Node& picture) {
    for (const auto& [name, x] : {std::pair{"knife", 256}, {"food_pizza2", 640}, {"food_cheese2", 1024}}) {
        picture.add<Image>({.at = {x, titleArea().bottom()}, .anchor = CENTER}, name);
    }
}

void ChefSlash::onLevelComplete(const LevelResult& level) {
    const int points = level.score.value();
    showBonusScore(std::to_string(points));
    addScore(points);
    advanceLevel();
    updateDashboard();
}

}  // namespace velko::chefslash
