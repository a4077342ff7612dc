/*
 * Deals a random pattern on a grid of cards and judges the player's picks. A touch locks the board
 * and turns the card; `onResult` follows when the flip is over and either unlocks the board or
 * ends the level. Cards are kept from board to board, and the delayed steps share `_round`, so
 * that dealing or clearing drops them.
 */
#include "PlayGround.h"

#include <array>
#include <numeric>

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::brainpatterns {
namespace {

constexpr Seconds FLIP_TIME = 0.5s;
constexpr Seconds RESULT_DELAY = 1s;

}  // namespace

Pattern::Pattern(const Layout& layout, Random& random) {
    std::vector<int> cards(layout.cells());
    // Shuffling all the card numbers and taking the first few gives targets without duplicates.
    std::iota(cards.begin(), cards.end(), 0);
    random.shuffle(cards);
    _targets.assign(cards.begin(), cards.begin() + std::min(layout.targets, layout.cells()));
}

bool Pattern::pick(int card) {
    if (!isTarget(card)) return false;
    // A card is counted once, since `isComplete` compares sizes alone.
    if (!isFound(card)) _found.push_back(card);
    return true;
}

void PlayGround::build() {
    _floor = add<Quad>({.alpha = 0, .touchable = false}, Size{}, BLACK);
    _cardLayer = add<Node>();
}

FlipCard& PlayGround::addCard() {
    const int index = std::ssize(_cards);
    FlipCard& card = *_cards.emplace_back(make<FlipCard>());
    // Stones of a beach differ a little in colour; the gold of a turned one is far from all of them.
    constexpr std::array<Color, 4> STONES{WHITE, 0xFFE2CF, 0xE2EBF4, 0xFFF0D0};
    constexpr std::array SCATTER{0, 2, 3, 1, 3, 0, 2, 1, 0, 3, 1, 2, 3};
    // The front is the unturned side. Card 15 takes entry 15 % 13 = 2 of the scatter, which is 3,
    // the last tint.
    card.front().add<Image>({.anchor = CENTER, .tint = STONES.at(SCATTER.at(index % SCATTER.size()))},
                            "tile_flip");
    card.back().add<Image>({.anchor = CENTER}, "tile_normal");
    // A touch counts for the card on which it began, wherever it ends.
    listen(card, TOUCH_ENDED, [this, index] { onTouch(index); });
    return card;
}

void PlayGround::init(const Layout& layout) {
    _round.cancel();
    _layout = layout;
    _floor->setSize({layout.cols * CARD_SIZE, layout.rows * CARD_SIZE});
    _cardLayer->removeChildren();
    for (int index = 0; index < layout.cells(); ++index) {
        // After 9 cards, a board of 16 reuses those and makes 7; an index never changes, so the
        // listener's copy stays right.
        FlipCard& card = index < std::ssize(_cards) ? *_cards[index] : addCard();
        card.show(FlipCard::Side::front);
        card.place({.at = {(index % layout.cols + 0.5) * CARD_SIZE, (index / layout.cols + 0.5) * CARD_SIZE},
                    .touchable = true});
        _cardLayer->addChild(_cards[index]);
    }
    _pattern = Pattern(layout, rng());
}

void PlayGround::turn(FlipCard& card) {
    card.flip(FLIP_TIME).ease(ease::linear);
}

void PlayGround::show() {
    for (const int target : _pattern.targets()) turn(*_cards[target]);
}

void PlayGround::onTouch(int index) {
    FlipCard& card = *_cards[index];
    playSound(SOUND_SELECT);
    setTouchable(false);
    turn(card);
    if (card.side() == FlipCard::Side::front) return;
    const bool found = _pattern.pick(index);
    if (found) card.setTouchable(false);
    _round.after(FLIP_TIME, [this, found] { onResult(found); });
}

void PlayGround::onResult(bool found) {
    bubble(UPDATE_SCORE, {resultOf(found)});
    // A wrong card or the last target leaves the board locked until the level's result is out.
    if (found && !_pattern.isComplete()) return setTouchable(true);
    _round.after(RESULT_DELAY, [this, found] { bubble(LEVEL_COMPLETE, {resultOf(found)}); });
}

void PlayGround::clearGame() {
    _round.cancel();
    _cardLayer->removeChildren();
}

}  // namespace velko::brainpatterns
