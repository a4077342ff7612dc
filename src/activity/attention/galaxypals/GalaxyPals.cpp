#include "GalaxyPals.h"

#include "activity/common/Areas.h"

namespace velko::galaxypals {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 1;
constexpr Color BG_COLOR = 0x031E31;

}  // namespace

Setup GalaxyPals::setup() {
    return {
        .backdrop = {.texture = "stars", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.center = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.levels = NO_LEVELS, .pauses = {.prepareAfter = 0s, .initAfter = 1s}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .playsSounds = false},
    };
}

// A worked sum: 3 + 7 = 10.
void GalaxyPals::arrangeTitle(Node& picture) {
    const Rect area = titleArea();
    picture.add<Image>({.at = area.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_sky");
    const auto fuelCell = picture.add<FuelCell>(area.bottom());
    fuelCell->setValue(10);

    const auto cannon = picture.add<Cannon>();
    cannon->setPosition({3 * fuelCell->width() + cannon->width() / 2, area.bottom() - Cannon::ELEVATION});
    cannon->init({3});
    cannon->rotate(PI / 2);

    int colorNum = 0;
    for (const int value : {7, 8, 1}) {
        const auto ship = picture.add<SpaceShip>(value, colorNum++);
        ship->setPosition({area.right() - colorNum * ship->width(), area.bottom()});
    }
}

void GalaxyPals::onLevelComplete(const LevelResult& level) {
    level.result == SUCCESS ? advanceLevel() : showGameOver();
}

}  // namespace velko::galaxypals
