/*
 * Keeps a ring of strips as a list and the index of its middle card. Cards are added hidden,
 * shuffled, then shown. A slide moves two strips, and its end shifts the index, lays the row out
 * afresh and emits the event.
 */
#include "CardSet.h"

#include "engine/Random.h"
#include "engine/display/Image.h"

namespace velko::devururez {
namespace {

constexpr Seconds MOVE_TIME = 0.5s;

}  // namespace

void CardSet::build() {
    setClipRect(Rect{{}, SLIDE_SIZE});
    add<Image>({.touchable = false}, "paper")->tile(SLIDE_SIZE);
}

void CardSet::add(Card card) {
    card.view->setVisible(false);
    addChild(card.view);
    _cardList.push_back(std::move(card));
}

const std::string& CardSet::shuffle(Random& random) {
    random.shuffle(_cardList);
    _centerIndex = 0;
    return getCenterCardName();
}

const CardSet::Card& CardSet::card(int offset) const {
    const int count = static_cast<int>(_cardList.size());
    // Adding `count` folds a negative remainder back: of three cards, index 0 with offset -1 gives
    // 2.
    return _cardList.at(((_centerIndex + offset) % count + count) % count);
}

void CardSet::show() {
    for (const Card& each : _cardList) each.view->setVisible(false);
    // A ring of two shows its other card on both sides: the slide's way decides where.
    for (const int offset : {-1, 1, 0}) {
        // Offset 0 comes last, so a lone card, placed three times, ends in the middle.
        card(offset).view->place({.at = {offset * SLIDE_SIZE.width, 0}, .visible = true});
    }
}

void CardSet::slide(Direction way) {
    const int step = way == Direction::right ? -1 : 1;
    Node& incoming = *card(step).view;
    incoming.place({.at = {step * SLIDE_SIZE.width, 0}, .visible = true});
    // A swipe right gives step -1: the newcomer starts at x = -500 and both move by +500.
    const Point move{-step * SLIDE_SIZE.width, 0};
    tween(*card(0).view, MOVE_TIME).moveBy(move);
    tween(incoming, MOVE_TIME).moveBy(move).then([this, step] {
        const int count = static_cast<int>(_cardList.size());
        _centerIndex = ((_centerIndex + step) % count + count) % count;
        show();
        emit(ANIMATION_FINISH);
    });
}

std::vector<std::string> CardSet::ring() const {
    std::vector<std::string> names;
    for (int offset = 0; offset < std::ssize(_cardList); ++offset) names.push_back(card(offset).name);
    return names;
}

void CardSet::clearCards() {
    // A slide's end callback on an emptied ring would take a remainder by zero.
    cancel();
    for (const Card& each : _cardList) each.view->dispose();
    _cardList.clear();
    _centerIndex = 0;
}

}  // namespace velko::devururez
