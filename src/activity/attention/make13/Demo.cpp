#include "Demo.h"

#include "Game.h"

namespace velko::make13 {
namespace {

constexpr int DEMO_ROWS = 3;
/// The top of the pyramid.
constexpr double DEMO_TOP = 64;
/// Under the stock.
constexpr double BOTTOM_MARGIN = 64;

}  // namespace

void Demo::build() {
    const double top = DEMO_TOP;
    const Point stock{stageCenter().x - CARD_WIDTH / 2, scaledHeight() - BOTTOM_MARGIN - CARD_HEIGHT - top};
    addTableFrame(*this, top + stock.y + CARD_HEIGHT, TableWidth::small);
    _pyramid = add<Pyramid>({.at = {0, top}}, stock);
    _pyramid->markPlaces(DEMO_ROWS);
    listen(*_pyramid, CARDS_REMOVED, [this] {
        if (_pyramid->solitaire().isPyramidEmpty()) after(0.5s, [this] { report(SUCCESS); });
    });
}

void Demo::prepare(int /*level*/) {
    using enum Suit;
    const std::vector<Face> order{{diamond, 13}, {spade, 12}, {clover, 1}, {heart, 5}, {diamond, 7},
                                  {clover, 11},  {heart, 8},  {spade, 2},  {clover, 6}};
    _pyramid->stack({order, DEMO_ROWS});
}

}  // namespace velko::make13
