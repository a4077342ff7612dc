#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/display/Shape.h"

namespace velko::make13 {
namespace {

constexpr int PYRAMID_HEIGHT = 416;
/// The table's wooden rim: how far its inner edge lies from the screen's sides, and how thick it is. It runs
/// on above the top edge, and its near rail stands a little under the lowest cards.
constexpr double TABLE_INSET = 150;
constexpr double RIM = 24;
constexpr double RIM_UNDER_CARDS = 22;
constexpr double SMALL_TABLE_INSET = 340;
/// The room under the rim that shows the dunes.
constexpr double DUNES_ROOM = 60;
/// The least room between the lowest cards and a near rail that stands on the bottom edge.
constexpr double RIM_UNDER_CARDS_LEAST = 10;
constexpr double FELT_ALPHA = 0.2;
constexpr Color NIGHT_TOP = 0x101b3d;
constexpr Color NIGHT_LOW = 0x2a3a66;
constexpr int DECK_PADDING = 16;
constexpr int BUTTON_SIZE = 64;
constexpr Size DECK_SIZE{2 * CARD_WIDTH + BUTTON_SIZE + 4 * DECK_PADDING, CARD_HEIGHT + 2 * DECK_PADDING};
/// From a removal to the look at whether the pyramid is empty.
constexpr Seconds CHECK_DELAY = 1s;

}  // namespace

Ptr<Node> makeTable() {
    auto table = make<Image>("table");
    table->setSize(stageRect().size());
    return table;
}

void Game::build() {
    addChild(makeTable());
    const Rect area = belowDashboard();
    const Rect deck =
        Rect::around({area.width / 2, std::trunc((PYRAMID_HEIGHT + area.height) / 2)}, DECK_SIZE);
    addTableFrame(*this, area.y + deck.bottom());

    _playground = add<Node>({.at = area.origin()});
    const Rect places = deck.inflated(-DECK_PADDING);
    const Point wastePlace{places.right() - CARD_WIDTH, places.y};
    _playground->add<Shape>()->fill(Path::rect(deck, 8), {.color = 0x004040, .alpha = 0.8});
    _playground->add<Image>({.at = wastePlace}, "placeholder");
    _btnDeal =
        _playground->add<Button>({.at = places.at(TOP_CENTER), .anchor = TOP_CENTER}, texture("btn_deal"));
    _pyramid = _playground->add<Pyramid>(places.origin());

    listen(*_pyramid, CARDS_REMOVED, [this] { onCardsRemoved(); });
    listen(*_btnDeal, TRIGGERED, [this, wastePlace] { onDealButton(wastePlace); });
}

// The cloth is framed by a wooden rim, and the desert night lies beside it and, on a tall screen, below it.
// Where the screen leaves no room for the dunes under the near rail, the rail stands on the bottom edge, at
// the player's seat; where it leaves no room for the rail either, the table runs on past the bottom edge.
Rect addTableFrame(Node& view, double cardsBottom, TableWidth width) {
    const Rect stage = stageRect();
    const bool nearRail = cardsBottom + RIM_UNDER_CARDS + RIM + DUNES_ROOM <= stage.bottom();
    const bool seatRail = !nearRail && cardsBottom + RIM_UNDER_CARDS_LEAST + RIM <= stage.bottom();
    const double clothBottom = nearRail   ? cardsBottom + RIM_UNDER_CARDS
                               : seatRail ? stage.bottom() - RIM
                                          : stage.bottom() + RIM;
    const double rimBottom = clothBottom + RIM;
    const bool small = width == TableWidth::small;
    const double inset = small ? SMALL_TABLE_INSET : TABLE_INSET;
    const double side = inset - RIM;
    const std::string sides = small ? "wide_" : "side_";
    const Fill sky{.gradient = Gradient{{0, 0}, {0, stage.height}, {{NIGHT_TOP}, {NIGHT_LOW}}}};
    // Beside the small table the screen's own paper is the evening sky.
    if (!small) {
        view.add<Shape>({.touchable = false})
            ->fill(Path::rect({0, 0, side, stage.height}), sky)
            .fill(Path::rect({stage.right() - side, 0, side, stage.height}), sky);
    }
    view.add<Image>({.at = {0, belowDashboard().y}, .touchable = false}, sides + "sky_left");
    view.add<Image>({.at = {stage.right() - side, belowDashboard().y}, .touchable = false},
                    sides + "sky_right");
    // The side rails run from above the top to the bottom edge, and the night below the near rail hides
    // their ends.
    const Rect inner{inset, -RIM, stage.width - 2 * inset, clothBottom + RIM};
    view.add<Shape>({.touchable = false})
        ->fill(Path::rect(inner), {.alpha = FELT_ALPHA, .texture = texture("felt")});
    view.add<Image>({.at = {side, 0}, .touchable = false}, "rim_side")->setSize({RIM, stage.height});
    view.add<Image>({.at = {inner.right(), 0}, .touchable = false}, "rim_side")->setSize({RIM, stage.height});
    if (nearRail) {
        view.add<Shape>({.touchable = false})
            ->fill(Path::rect({0, rimBottom, stage.width, stage.bottom() - rimBottom}), sky);
        view.add<Image>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                        "desert_foot");
    }
    view.add<Image>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                    sides + "foot_left");
    view.add<Image>({.at = stage.at(BOTTOM_RIGHT), .anchor = BOTTOM_RIGHT, .touchable = false},
                    sides + "foot_right");
    view.add<Shape>({.touchable = false})
        ->stroke(Path::rect(inner.inflated(-4)), {.color = BLACK, .width = 10, .alpha = 0.25});
    if (nearRail || seatRail) {
        view.add<Image>({.at = {side, clothBottom}, .touchable = false}, "rim_foot")
            ->setSize({inner.width + 2 * RIM, RIM});
    }
    return {inner.x, 0, inner.width, clothBottom};
}

void Game::prepare(int /*level*/) {
    _playground->setTouchable(false);
    _pyramid->stack({shuffleDeck(rng()), ROWS});
}

void Game::init(int /*level*/) {
    playSound(SOUND_SHUFFLE);
    _pyramid->deal();
    _btnDeal->setEnabled(true);
    _playground->setTouchable(true);
}

void Game::onCardsRemoved() {
    _playground->setTouchable(false);
    reportStep(SUCCESS);
    after(CHECK_DELAY, [this] {
        _pyramid->solitaire().isPyramidEmpty() ? report(SUCCESS) : _playground->setTouchable(true);
    });
}

void Game::onDealButton(Point wastePlace) {
    const Solitaire& solitaire = _pyramid->solitaire();
    if (solitaire.stock().empty() && solitaire.waste().empty()) return _btnDeal->setEnabled(false);
    _playground->setTouchable(false);
    after(_pyramid->turnStock(wastePlace), [this] { _playground->setTouchable(true); });
}

}  // namespace velko::make13
