/*
 * Shows a solitaire's state with one card node per face, where a card's index is the same in the
 * node list and in the rules. A new deal is stacked first and then dealt; after that, touches and
 * stock turns go to the rules, and the nodes are moved, framed and shaded by what the rules then
 * say. Removed cards keep their slot in the list, so the indices hold until the next stack.
 */
#include "Pyramid.h"

#include <ranges>

#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::make13 {
namespace {

constexpr Seconds DEAL_TIME = 0.5s;
constexpr Seconds DEAL_DELAY = 0.02s;
constexpr double CIRCLE_RADIUS = 100;
constexpr int ROW_STEP = 48;
constexpr int COL_STEP = CARD_WIDTH * 3 / 2;
constexpr Color PLACES_COLOR = 0xE8FFE8;
constexpr double PLACES_ALPHA = 0.07;
constexpr double PLACE_CORNER = 10;
constexpr double PLACES_LINE = 3;
constexpr double PLACES_LINE_ALPHA = 0.35;

// Rows are centred, and a card is 135 from its neighbour, which leaves a gap of 45. Row 2 is 90 +
// 2 * 135 = 360 wide.
Point cornerOf(Cell place) {
    const int rowWidth = CARD_WIDTH + COL_STEP * place.row;
    return {std::trunc((stageRect().width - rowWidth) / 2) + COL_STEP * place.col, ROW_STEP * place.row};
}

}  // namespace

Pyramid::Pyramid(Point stockPlace) : _stockPlace(stockPlace) {
    add<Image>({.at = stockPlace + Point{CARD_WIDTH, CARD_HEIGHT} / 2, .anchor = CENTER}, "stock_ring");
}

void Pyramid::stack(Solitaire solitaire) {
    for (const auto& card : std::exchange(_cards, {})) card->dispose();
    _solitaire = std::move(solitaire);
    for (const Face face : _solitaire.faces()) {
        const auto card = make<Card>(face);
        card->setPosition(_stockPlace);
        // The size before the card is pushed is the index that it is about to get.
        card->listen(TOUCH_ENDED, [this, index = _cards.size()] { onTouch(index); });
        _cards.push_back(card);
    }
    // Later children lie on top, so adding in reverse leaves the first face uppermost.
    for (const auto& card : _cards | std::views::reverse) addChild(card);
}

// Each place shows as much of its outline as the row below leaves in sight, as the dealt cards will.
void Pyramid::markPlaces(int rows) {
    const auto marks = add<Shape>({.touchable = false});
    for (int row = 0; row < rows; ++row) {
        // A row shows 48 of its height above the next one; the last row shows all 128, and only
        // its outlines are closed.
        const double seen = row + 1 < rows ? ROW_STEP : CARD_HEIGHT;
        for (int col = 0; col <= row; ++col) {
            const Rect place{cornerOf({.col = col, .row = row}), Size{CARD_WIDTH, CARD_HEIGHT}};
            marks->fill(Path::rect(place, PLACE_CORNER), {.color = PLACES_COLOR, .alpha = PLACES_ALPHA});
            Path outline;
            outline.moveTo(place.origin() + Point{0, seen})
                .lineTo(place.origin() + Point{0, PLACE_CORNER})
                .quadTo(place.origin(), place.origin() + Point{PLACE_CORNER, 0})
                .lineTo(place.at(TOP_RIGHT) - Point{PLACE_CORNER, 0})
                .quadTo(place.at(TOP_RIGHT), place.at(TOP_RIGHT) + Point{0, PLACE_CORNER})
                .lineTo(place.at(TOP_RIGHT) + Point{0, seen});
            if (seen == CARD_HEIGHT) outline.close();
            marks->stroke(outline, {.color = PLACES_COLOR, .width = PLACES_LINE, .alpha = PLACES_LINE_ALPHA});
        }
    }
    // Keeps the marks under the cards, whether those were stacked before or after.
    marks->sendToBack();
}

void Pyramid::deal() {
    showCovered();
    for (int index = 0; index < _solitaire.pyramidSize(); ++index) {
        // Raised in index order, so each card lies over those dealt before it. The sixth starts
        // after 5 * 0.02 = 0.1 s and lands at 0.6 s.
        _cards[index]->bringToFront();
        tween(*_cards[index], DEAL_TIME)
            .moveTo(cornerOf(Solitaire::placeOf(index)))
            .delay(index * DEAL_DELAY);
    }
}

Seconds Pyramid::turnStock(Point wastePlace) {
    _solitaire.turnStock();
    showSelection();
    // A waste that is still empty after the turn means that the cards went back to the stock, so
    // they all slide home instead of one sliding out.
    if (!_solitaire.waste().empty()) {
        Card& card = *_cards[_solitaire.waste().back()];
        card.bringToFront();
        tween(card, DEAL_TIME).moveTo(wastePlace);
        return DEAL_TIME;
    }
    // Starts one step below zero so that the first card leaves without delay. Three cards start at
    // 0, 0.02 and 0.04 s, and the result is 0.04 + 0.25 = 0.29 s.
    Seconds delay = -DEAL_DELAY;
    for (const int index : _solitaire.stock()) {
        Card& card = *_cards[index];
        delay += DEAL_DELAY;
        // Raised on landing, one after another, so the pile ends up in the stock's order with its
        // last card on top.
        tween(card, DEAL_TIME / 2).moveTo(_stockPlace).delay(delay).then([&card] { card.bringToFront(); });
    }
    return delay + DEAL_TIME / 2;
}

void Pyramid::onTouch(int index) {
    const std::vector<int> removed = _solitaire.touch(index);
    showSelection();
    // The touch may still have changed the selection, which is why that is shown first.
    if (removed.empty()) return;
    showCovered();

    playSound(SOUND_CORRECT);
    Card& first = *_cards[removed.front()];
    Card& last = *_cards[removed.back()];
    const bool isPair = removed.size() == 2;
    // The two cards of a pair part to opposite sides, the left one leftward; a single card flies
    // toward the side of the screen's middle on which it lies.
    const bool firstLeftward = first.x() < (isPair ? last.x() : stageCenter().x);
    flyAway(first, firstLeftward);
    if (isPair) flyAway(last, !firstLeftward);
    emit(CARDS_REMOVED);
}

void Pyramid::flyAway(Card& card, bool leftward) {
    const Point toCenter{CIRCLE_RADIUS, 0};
    // Half a circle that begins at the card's own position and ends 200 to the side at the same
    // height. The leftward centre lies 100 left of the card, so the arc starts at angle 0; the
    // rightward one starts at PI.
    const Arc arc = leftward ? Arc{card.position() - toCenter, CIRCLE_RADIUS, 0, -PI}
                             : Arc{card.position() + toCenter, CIRCLE_RADIUS, PI, 2 * PI};
    // It may still be on its way into the pyramid.
    card.killTweens();
    card.bringToFront();
    // A card in flight must not reach the rules again with an index that they have already
    // removed.
    card.setTouchable(false);
    tween(card, DEAL_TIME).along(arc).to(ALPHA, 0).then([&card] { card.removeFromParent(); });
}

void Pyramid::showCovered() {
    for (int index = 0; index < _solitaire.pyramidSize(); ++index)
        _cards[index]->setCovered(_solitaire.isInPyramid(index) && !_solitaire.isFree(index));
}

void Pyramid::showSelection() {
    for (int index = 0; index < std::ssize(_cards); ++index)
        _cards[index]->setSelected(_solitaire.selected() == index);
}

}  // namespace velko::make13
