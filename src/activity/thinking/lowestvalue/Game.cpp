/*
 * Deals a level's cards and judges each touch against the values still to come. prepare hides the
 * cards and draws the deal, and init puts it on the screen, so prepare has to run first. From then
 * on onSelectCard compares a touched card's value with the front of _candidates and reports the
 * result through events. Cards are kept from level to level and given new values; a card's own
 * HIDE_CARD event makes it spin away.
 */
#include "Game.h"

#include <algorithm>

#include "app/view/base/Feedback.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"
#include "engine/motion/Ease.h"

namespace velko::lowestvalue {
namespace {

constexpr double TILE_WIDTH = 1280.0 / COLS;
constexpr double DEALT_SCALE = 0.1;
constexpr Seconds POP_TIME = 1s;
constexpr Seconds POP_INTERVAL = 0.1s;
constexpr Seconds VANISH_TIME = 0.5s;

}  // namespace

void Game::build() {
    add<Quad>({.alpha = 0}, Size{stageRect().width, static_cast<double>(scaledHeight())}, BLACK);
    _itemContainer = add<Node>();
    _tileHeight = std::floor((scaledHeight() - TOP_STRIP) / ROWS);
}

void Game::prepare(int level) {
    for (const Ptr<Card>& card : _cards) card->setVisible(false);
    _accepting = false;
    _prevCard = nullptr;
    _deal = Deal::draw(level, rng());
}

void Game::init(int /*level*/) {
    playSound(SOUND_SHUFFLE);
    for (int i = 0; i < std::ssize(_deal.values); ++i) {
        // The store of cards grows only when a deal needs more than it holds, so each card gets
        // its picture and its two listeners once. Four cards after a level of three make one new
        // card.
        if (i == std::ssize(_cards)) {
            const auto card = _itemContainer->add<Card>(sharedByActivity<EggTextures>().pictures.next());
            listen(*card, TOUCH_ENDED, [this, &card = *card] { onSelectCard(card); });
            listen(*card, HIDE_CARD, [this, &card = *card] { onHideCard(card); });
            _cards.push_back(card);
        }
        Card& card = *_cards[i];
        // Stops a vanishing still under way, which would go on fading and shrinking the card just
        // dealt.
        card.killTweens();
        card.update(_deal.values[i], _deal.gameType, _deal.sorting);
        card.place({.at = slotCenter(_deal.slots[i]),
                    .scale = DEALT_SCALE,
                    .rotation = 0,
                    .alpha = 1,
                    .visible = true,
                    .touchable = true});
        tween(card, POP_TIME).to(SCALE_X, 1).to(SCALE_Y, 1).delay(POP_INTERVAL * i).ease(ease::elasticOut);
    }
    _candidates = _deal.touchingOrder();
    _accepting = true;
}

std::vector<Card*> Game::cards() const {
    std::vector<Card*> dealt;
    for (int i = 0; i < std::ssize(_deal.values) && i < std::ssize(_cards); ++i)
        dealt.push_back(_cards[i].get());
    return dealt;
}

Point Game::slotCenter(int slot) const {
    // Slots count along the rows: slot 5 is column 1 of row 1, so its middle lies at x = 320 + 160
    // = 480, in the lower row.
    const int col = slot % COLS;
    const int row = slot / COLS;
    return {col * TILE_WIDTH + TILE_WIDTH / 2, row * _tileHeight + std::floor(_tileHeight / 2) + TOP_STRIP};
}

void Game::onSelectCard(Card& card) {
    if (!isPlaying() || !_accepting || !card.touchable() || !card.visible()) return;
    const Point at = pointsOnStage(toStage(card.position()));
    if (card.value() != _candidates.front()) {
        playSound(SOUND_WRONG);
        card.reveal(false);
        _prevCard = &card;
        emit(UPDATE_SCORE, {.result = FAIL, .at = at});
        return;
    }
    playSound(SOUND_CORRECT);
    // The card last touched wrongly is set up afresh, with the same value, once a right touch
    // follows.
    if (_prevCard) _prevCard->update(_prevCard->value(), _deal.gameType, _deal.sorting);
    _prevCard = nullptr;
    card.reveal(true);
    _candidates.erase(_candidates.begin());
    if (_candidates.empty()) {
        // Closed until init deals again, as front() on an empty list is undefined.
        _accepting = false;
        emit(LEVEL_COMPLETE, {.result = SUCCESS, .at = at});
    } else {
        emit(UPDATE_SCORE, {.result = SUCCESS, .at = at});
    }
}

void Game::onHideCard(Card& card) {
    card.setTouchable(false);
    tween(card, VANISH_TIME)
        .by(ROTATION, 2 * PI)
        .to(ALPHA, 0)
        .to(SCALE_X, DEALT_SCALE)
        .to(SCALE_Y, DEALT_SCALE)
        .ease(ease::quadOut)
        .then([&card] { card.setVisible(false); });
}

}  // namespace velko::lowestvalue
