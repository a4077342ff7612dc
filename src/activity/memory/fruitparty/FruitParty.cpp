#include "FruitParty.h"

#include "activity/common/Areas.h"

namespace velko::fruitparty {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 10;  // times the level
constexpr int FAIL_SCORE = -5;
constexpr Color BG_COLOR = 0x032608;

}  // namespace

Setup FruitParty::setup() {
    return {
        .backdrop = {.texture = "meadow_bg", .fit = Fit::bottom},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT},
    };
}

void FruitParty::arrangeTitle(Node& picture) {
    const Rect area = titleArea();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "buffet");
    const std::vector<Texture> fruits = textures("fruit_");
    for (std::size_t i = 0; i < fruits.size(); ++i) {
        const double x = i * std::trunc(area.width / fruits.size());
        picture.add<Image>({.at = {x, area.bottom()}, .anchor = BOTTOM_LEFT}, fruits[i]);
    }
}

void FruitParty::newLevel() {
    game().prepare(1);
    Activity::newLevel();
}

void FruitParty::onUpdateScore(const LevelResult& step) {
    Activity::onUpdateScore({step.result, step.result == SUCCESS ? SUCCESS_SCORE * _currLevel : FAIL_SCORE});
}

}  // namespace velko::fruitparty
