#include "Game.h"

#include "activity/common/Areas.h"
#include "engine/display/Shape.h"

namespace velko::make13 {
namespace {

constexpr int PYRAMID_HEIGHT = 416;
/// How much open ground between the cards and the oasis calls for the far dunes, and how far they rise above
/// it.
constexpr double FAR_DUNES_ROOM = 60;
constexpr double FAR_DUNES_OVER = 90;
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
    add<Image>("night_sky");
    const Rect area = belowDashboard();
    const auto oasis = make<Image>(texture("oasis"));
    oasis->place({.at = stageRect().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT});
    // Far dunes fill the open ground that a tall screen leaves between the cards and the oasis.
    const double oasisTop = stageRect().bottom() - oasis->height();
    if (oasisTop - (area.y + PYRAMID_HEIGHT) >= FAR_DUNES_ROOM) {
        add<Image>({.at = {0, oasisTop - FAR_DUNES_OVER}, .touchable = false}, "desert_far");
    }
    addChild(oasis);

    _playground = add<Node>({.at = area.origin()});
    const Rect deck =
        Rect::around({area.width / 2, std::trunc((PYRAMID_HEIGHT + area.height) / 2)}, DECK_SIZE);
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
