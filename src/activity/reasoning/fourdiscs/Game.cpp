#include "Game.h"

#include "activity/common/Areas.h"
#include "activity/common/Sign.h"
#include "activity/common/SunlitGround.h"

namespace velko::fourdiscs {
namespace {

/// The stand's posts beside the wall.
constexpr double STAND_WIDTH = 36;
/// Between the stand's feet and the bottom edge.
constexpr double FLOOR_MARGIN = 6;
/// The narrowest room beside the stand that still shows a flower bed.
constexpr double LEAST_BED = 80;
/// How much of the garden's own colours shows over the game's green.
constexpr double SUNLIT_GARDEN = 0.7;
/// The foot of a tutorial's band of messages, two lines of 48, which the stand's posts start below.
constexpr double MESSAGE_BAND = 96;

}  // namespace

void Game::build() {
    // The garden in the sun, seen also through the openings; the tutorial's is the green garden of its paper.
    if (!isInstruction()) addSunlitGround(*this, "garden_sunlit", SUNLIT_GARDEN);
    // Flower beds on the lawn either side of the stand, clear of the openings.
    _beds = {add<Image>({.anchor = BOTTOM_RIGHT, .touchable = false}, "flower_bed"),
             add<Image>({.anchor = BOTTOM_LEFT, .touchable = false}, "flower_bed_right")};
    _playground = add<PlayGround>();
    _playground->setPivot(Point{BOARD_SIZE.width / 2, BOARD_SIZE.height / 2});
    // The sign reads the same in both languages.
    _thinking = addSign(*this, "생각 중", {.clip = "thinking_"});
    listen(*_playground, AI_THINKING, [this](bool flag) { _thinking->setVisible(flag); });
}

void Game::prepare(int level) {
    _playground->init(level);
    const double height = scaledHeight() - BaseDashBoard::BOARD_HEIGHT;
    _playground->setScale(BOARD_SIZE.height > height ? height / BOARD_SIZE.height : 1);
    _playground->setPosition({stageCenter().x, BaseDashBoard::BOARD_HEIGHT + std::floor(height / 2)});
    const double scale = _playground->scaleX();
    const double top = _playground->y() - BOARD_SIZE.height / 2 * scale;
    const double ceiling = isInstruction() ? MESSAGE_BAND : BaseDashBoard::BOARD_HEIGHT;
    _playground->standOn((top - ceiling) / scale, (scaledHeight() - FLOOR_MARGIN - top) / scale);
    const double reach = (BOARD_SIZE.width / 2 + STAND_WIDTH) * scale;
    // Whole between the stand and the screen's side, as large as that room allows; none where it is too
    // narrow.
    const double room = stageCenter().x - reach;
    for (const Ptr<Image>& bed : _beds) {
        bed->setScale(std::min(1.0, room / bed->texture().size().width));
        bed->setVisible(room >= LEAST_BED);
    }
    _beds[0]->setPosition({stageCenter().x - reach, scaledHeight()});
    _beds[1]->setPosition({stageCenter().x + reach, scaledHeight()});
    _thinking->setVisible(false);
}

void Game::init(int /*level*/) {
    _playground->setTouchable(true);
}

}  // namespace velko::fourdiscs
