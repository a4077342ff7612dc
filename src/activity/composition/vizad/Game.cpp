/*
 * Runs one problem from deal to exit. prepare() deals and parks everything off the screen, init()
 * flies it in, and touches lead through press() and onSelectCard() to judge(), which stops play,
 * schedules leave() and reports the result. The selection and the glow of the trays change
 * together in setSelected().
 */
#include "Game.h"

#include "activity/common/Areas.h"
#include "app/controller/SoundManager.h"
#include "app/view/base/Feedback.h"
#include "engine/input/Touch.h"

namespace velko::vizad {
namespace {

constexpr Seconds ANIM_TIME = 0.5s;
constexpr Seconds CARD_DELAY = 0.05s;
constexpr double BASKET_X = 320;
constexpr double OFF_RIGHT = 1580;
constexpr double BAND = DASHBOARD_BAND;
constexpr double PRESSED = 0.9;
constexpr Rise SIGN_RISE{.distance = 200, .duration = 1s, .ease = ease::quadOut};

}  // namespace

Point Game::basketPlace() {
    return {BASKET_X, BAND + static_cast<int>(scaledHeight() - BAND) / 2};
}

/// Slots 0 and 1 form the upper row, 2 and 3 the lower one.
Point Game::cardPlace(int slot) {
    // Slot 3 gives column 1 and row 1: x = 1120, three quarters down the room below the band.
    return {800.0 + 320 * (slot % 2), BAND + (scaledHeight() - BAND) * (0.25 + 0.5 * (slot / 2))};
}

void Game::build() {
    _basket = add<ProblemCard>({.touchable = false});
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
        NumberCard& card = *(_cards.at(slot) = add<NumberCard>());
        listen(card, TOUCH_BEGAN, [this, slot] { press(slot); });
        listen(card, TOUCH_ENDED, [this, slot, &card](const Touch& touch) {
            if (!isPlaying()) return;
            card.setScale(1);
            // A touch that ends off the tray restores its size but picks nothing.
            if (touch.isOver(card)) onSelectCard(slot);
        });
    }
}

// Each deal starts from nothing picked and from everything off the screen, wherever an earlier problem or
// an earlier play had left it.
void Game::prepare(int level) {
    _problem = _problems.next(rng());
    setSelected(std::nullopt);
    _basket->killTweens();
    _basket->setValue(_problem.target);
    _basket->place({.at = {-_basket->width(), basketPlace().y}, .scale = 1, .alpha = 0});
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
        NumberCard& card = *_cards.at(slot);
        // The last tray is still leaving until 1.15 s after a judgement (0.5 + 3 * 0.05 + 0.5),
        // but the next deal comes after 1 s, so a running exit must be stopped before the tray is
        // placed.
        card.killTweens();
        card.update(_problem.values.at(slot), level);
        card.place({.at = {OFF_RIGHT, cardPlace(slot).y}, .scale = 1, .alpha = 0});
    }
}

void Game::init(int /*level*/) {
    tween(*_basket, ANIM_TIME).to(X, BASKET_X).to(ALPHA, 1);
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
        tween(*_cards.at(slot), ANIM_TIME)
            .delay(CARD_DELAY * slot)
            .to(X, cardPlace(slot).x)
            .to(ALPHA, 1)
            .ease(ease::quadIn);
    }
}

void Game::press(int slot) {
    if (isPlaying()) _cards.at(slot)->setScale(PRESSED);
}

void Game::onSelectCard(int slot) {
    playSound(SOUND_SELECT);
    // Picking slot 2 twice clears the pick; picking slot 2 and then slot 0 judges that pair.
    if (!_selected) return setSelected(slot);
    if (_selected == slot) return setSelected(std::nullopt);
    judge(*_selected, slot);
}

void Game::setSelected(std::optional<int> slot) {
    _selected = slot;
    // An empty `slot` equals no index, so it takes the glow from all four trays.
    for (int each = 0; each < NUM_EXAMPLES; ++each) _cards.at(each)->setPicked(slot == each);
}

void Game::judge(int first, int second) {
    // Play stops first, so that further touches pick nothing while the verdict shows. `first` is a
    // copy and outlives the cleared selection.
    setPlaying(false);
    setSelected(std::nullopt);
    const Result result = resultOf(_problem.isRight(first, second));
    playSound(result == SUCCESS ? SOUND_CORRECT : SOUND_WRONG);
    for (const int slot : {first, second}) {
        _cards.at(slot)->setScale(1);
        showVerdict(*this, _cards.at(slot)->position(), result, SIGN_RISE);
    }
    after(ANIM_TIME, [this] { leave(); });
    report(result);
}

void Game::leave() {
    tween(*_basket, ANIM_TIME).to(X, -_basket->width()).to(ALPHA, 0).ease(ease::quadOut);
    for (int slot = 0; slot < NUM_EXAMPLES; ++slot) {
        tween(*_cards.at(slot), ANIM_TIME)
            .delay(CARD_DELAY * slot)
            .to(X, OFF_RIGHT)
            .to(ALPHA, 0)
            .ease(ease::quadOut);
    }
}

}  // namespace velko::vizad
