/*
 * Plays its clip only while a game index is set, and derives a card's position from its current
 * bounds and the side and level that its place prescribes.
 */
#include "app/view/challenge/Animal.h"

namespace velko {
namespace {

constexpr double CARD_GAP = 16;

}  // namespace

Animal::Animal(const Catalogue::Place& place)
    : Clip(place.name, {.fps = ANIMAL_FPS, .playing = false}), _place(place) {}

void Animal::setIndex(std::optional<int> index) {
    _index = index;
    setTouchable(index.has_value());
    stop();
    if (index) play();
}

Point Animal::cardPosition(Size card) const {
    using Level = Catalogue::Place::Level;
    const Rect body = bounds();
    const double x = _place.cardOnLeft ? body.x - card.width - CARD_GAP : body.right() + CARD_GAP;
    if (_place.cardLevel == Level::top) return {x, body.y};
    if (_place.cardLevel == Level::center) return {x, body.y + std::floor((body.height - card.height) / 2)};
    // What is left is the level above: a body at y = 400 and a card 320 high give y = 80, so the
    // card's bottom edge meets the body's top.
    return {x, body.y - card.height};
}

}  // namespace velko
