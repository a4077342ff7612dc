#include "Demo.h"

#include <numbers>

#include "Game.h"

namespace velko::make13 {
namespace {

constexpr int DEMO_ROWS = 3;
/// The top of the pyramid.
constexpr double DEMO_TOP = 64;
/// Under the stock.
constexpr double BOTTOM_MARGIN = 64;
/// The bottom of the pyramid's places, below its top.
constexpr double DEMO_PYRAMID_HEIGHT = (DEMO_ROWS - 1) * 48 + CARD_HEIGHT;
/// The gold print on the cloth between the pyramid and the stock: at most this wide, and this clear of both.
constexpr double EMBLEM_SIZE = 300;
constexpr double EMBLEM_MARGIN = 24;
/// The gold pinstripe printed round the cloth, this far inside its rim, with a flourish in each corner.
constexpr double STRIPE_INSET = 14;
constexpr double STRIPE_WIDTH = 3;

}  // namespace

// A card table's pinstripe: gilt lines down both sides of the cloth, running on under the message band where
// the pyramid's top card lies, and across under the stock, with a flourish turned into each lower corner.
void Demo::printStripe(const Rect& stripe) {
    const auto line = [this](const Rect& box) {
        add<Image>({.at = box.origin(), .touchable = false}, "felt_stripe")->setSize(box.size());
    };
    line({stripe.x, stripe.bottom() - STRIPE_WIDTH, stripe.width, STRIPE_WIDTH});
    line({stripe.x, stripe.y, STRIPE_WIDTH, stripe.height});
    line({stripe.right() - STRIPE_WIDTH, stripe.y, STRIPE_WIDTH, stripe.height});
    add<Image>({.at = stripe.at(BOTTOM_RIGHT), .rotation = std::numbers::pi, .touchable = false},
               "felt_corner");
    add<Image>({.at = stripe.at(BOTTOM_LEFT), .rotation = 1.5 * std::numbers::pi, .touchable = false},
               "felt_corner");
}

void Demo::build() {
    const double top = DEMO_TOP;
    const Point stock{stageCenter().x - CARD_WIDTH / 2, scaledHeight() - BOTTOM_MARGIN - CARD_HEIGHT - top};
    const Rect cloth = addTableFrame(*this, top + stock.y + CARD_HEIGHT, TableWidth::small);
    const Rect inside = cloth.inflated(-STRIPE_INSET);
    printStripe({inside.x, 0, inside.width, inside.bottom()});
    const double room = stock.y - DEMO_PYRAMID_HEIGHT - 2 * EMBLEM_MARGIN;
    const auto emblem = add<Image>({.anchor = CENTER, .touchable = false}, "felt_emblem");
    emblem->setScale(std::min(EMBLEM_SIZE, room) / emblem->width());
    emblem->setPosition({stageCenter().x, top + (DEMO_PYRAMID_HEIGHT + stock.y) / 2});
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
