#include "BunnyHop.h"

#include "activity/common/Areas.h"

namespace velko::bunnyhop {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int INIT_TIME = 20;
constexpr int CARROT_TIME = 3;
constexpr Color BG_COLOR = 0x95D0F2;
constexpr Color FOREST_COLOR = 0x57B6E7;
constexpr Color GRASS_COLOR = 0x009AD9;

/// A picture repeated across the screen, whose tint goes on below it to the bottom.
void addBand(Node& picture, std::string_view name, double y, Color tint) {
    const auto strip = picture.add<Image>({.at = {0, y}, .tint = tint}, name);
    strip->tile({stageRect().width, strip->height()});
    const Rect below = Rect::between(strip->bounds().at(BOTTOM_LEFT), stageRect().at(BOTTOM_RIGHT));
    picture.add<Quad>({.at = below.origin()}, below.size(), tint);
}

}  // namespace

Setup BunnyHop::setup() {
    return {
        .backdrop = {.texture = "BunnyHop_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = INIT_TIME, .trials = NO_TRIALS},
        .scoring = {.label = BonusLabel::fresh},
    };
}

void BunnyHop::arrangeTitle(Node& picture) {
    const Rect top = titleArea();
    addBand(picture, "bg_forest1", 0, FOREST_COLOR);
    addBand(picture, "bg_grass1", top.bottom(), GRASS_COLOR);
    picture.add<Quad>({.at = top.at(BOTTOM_LEFT), .alpha = 0.3}, top.size(), BLACK);
    picture.add<Quad>({.at = {0, stageCenter().y}, .alpha = 0.5}, Size{top.width, stageCenter().y}, WHITE);
    picture.add<Bunny>({.at = top.at({0.25, 1})});
}

void BunnyHop::initGame() {
    Activity::initGame();
    listen(game(), FOOD_EATEN, [this] { addTime(CARROT_TIME); });
}

void BunnyHop::onTimeOut() {
    playSound(SOUND_FAIL);
    endTrial();
}

void BunnyHop::endTrial() {
    if (loseTrial()) startCountdown();
}

}  // namespace velko::bunnyhop
