/*
 * Runs the juice cabin from the dropping of fruit to the filled order. A timer feeds the pile from
 * the order, touches build up the chain, and endChain sends the fruits of a long enough chain off
 * one after another. Each fruit is collected as its tween ends, and only after the last one does
 * checkLevelComplete decide between more play and the end of the level.
 */
#include "Game.h"

#include "activity/common/Areas.h"

namespace velko::fluffycuddlies {
namespace {

constexpr Seconds CREATION_TIME = 30ms;
constexpr Seconds ANIM_TIME = 0.5s;
/// From one fruit of a cleared chain to the next.
constexpr Seconds DELAY_TIME = 0.1s;
constexpr double CLEARED_SCALE = 0.1;

/// Above the screen too, so that nothing slips past the lid's ends.
Rect pillarWall(const Node& pillar) {
    // On a screen 800 high the wall runs from -800 to 800.
    return {pillar.bounds().x, -scaledHeight(), pillar.width(), 2 * scaledHeight()};
}

}  // namespace

void Game::build() {
    buildCabin();
    addTouchCatcher(*this);
    listen(TOUCH_BEGAN, [this](const Touch& touch) { beginChain(touch); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { extendChain(touch); });
    listen(TOUCH_ENDED, [this] { endChain(); });
    // A cancelled touch gives the chain up without clearing its fruits, however long it is.
    listen(TOUCH_CANCELLED, [this] { _chain->release(); });
}

void Game::buildCabin() {
    const Rect stage = stageRect();
    const auto left = add<Image>("cabin_pillar");
    const auto right = add<Image>({.at = stage.at(TOP_RIGHT)}, "cabin_pillar");
    right->setScale(-1, 1);
    const auto floor = add<Image>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "cabin_floor");
    const auto board = add<Image>({.at = stage.at(BOTTOM_RIGHT), .anchor = BOTTOM_RIGHT}, "menu_board");

    // Later children lie over earlier ones: the line over the fruits, the roof over both, and the
    // menu on top.
    _playGround =
        add<PlayGround>(std::vector{pillarWall(*left), pillarWall(*right), floor->bounds(), board->bounds()});
    _chain = add<Chain>();
    add<Image>("cabin_roof");
    _menu = add<Menu>({.at = board->bounds().origin()});
}

void Game::prepare(int level) {
    clearGame();
    // Levels count from 1: with 5 entries, level 1 takes index 0 and level 7 takes index 4.
    _order.emplace(_entries[std::min<int>(level, _entries.size()) - 1], rng());
    _menu->show(*_order);
}

void Game::init(int /*level*/) {
    // Drops at most one fruit each time and keeps running when the pile is full, so that cleared
    // fruits are replaced until stop cancels it.
    _dropTimer = every(CREATION_TIME, [this] { placeFruit(); });
}

void Game::stop() {
    setPlaying(false);
    _dropTimer.cancel();
}

void Game::clearGame() {
    stop();
    _chain->release();
    _playGround->clear();
    _menu->removeChildren();
}

void Game::placeFruit() {
    // Checked before the order is asked, so that every kind it hands out is really dropped.
    if (_playGround->fruits().size() >= Order::MAX_FRUITS || !_playGround->hasRoom()) return;
    if (const auto kind = _order->takeFruit()) _playGround->drop(*kind);
}

Ptr<Fruit> Game::fruitUnder(const Touch& touch) const {
    // With fewer fruits than the shortest chain, no touch finds one.
    return _playGround->fruits().size() < MIN_CONNECTION
               ? nullptr
               : _playGround->getFruitUnderLocation(touch.in(*this));
}

void Game::beginChain(const Touch& touch) {
    if (const auto fruit = fruitUnder(touch)) {
        playSound(SOUND_SELECT);
        _chain->begin(fruit);
    }
}

void Game::extendChain(const Touch& touch) {
    if (const auto fruit = fruitUnder(touch)) _chain->offer(fruit, touch.in(*this));
}

void Game::endChain() {
    // Released before its length is checked, so that a chain too short loses its glow and line as
    // well.
    const Fruits fruits = _chain->release();
    const int length = std::ssize(fruits);
    if (length < MIN_CONNECTION) return;

    // Stays off until checkLevelComplete, so that no second chain starts while this one is being
    // collected.
    setTouchable(false);
    for (int i = 0; i < length; ++i) clearFruit(fruits[i], i * DELAY_TIME);
    // The first fruit speaks for all, since a chain holds one type. Four fruits of a goal report
    // 4, and a chain of no goal reports nothing.
    if (_order->goalOf(fruits.front()->type())) emit(UPDATE_SCORE, {.score = length});
    // Falls after the last collection: in a chain of 4 the last fruit leaves at 0.3 s and arrives
    // at 0.8 s, and the check comes at 1.4 s.
    after(2 * ANIM_TIME + length * DELAY_TIME, [this] { checkLevelComplete(); });
}

void Game::clearFruit(const Ptr<Fruit>& fruit, Seconds delay) {
    const auto goal = _order->goalOf(fruit->type());
    playSound(goal ? SOUND_CORRECT : SOUND_SHUFFLE);
    _playGround->lift(fruit, *_menu);

    Tween& leaving = tween(*fruit, ANIM_TIME).delay(delay).scaleTo(CLEARED_SCALE);
    goal ? leaving.moveTo(Menu::iconPosition(*goal)).to(ROTATION, 2 * PI) : leaving.to(ALPHA, 0);
    leaving.then([this, &cleared = *fruit] {
        // Called for fruits of no goal too, which fade out instead of flying to an icon.
        _order->collect(cleared.type());
        _menu->updateCounters(*_order);
        cleared.removeFromParent();
    });
}

void Game::checkLevelComplete() {
    // An order still open gives back the touches that endChain took away.
    if (!_order->complete()) return setTouchable(true);
    // Stops the dropping and empties the cabin before anyone hears of the success.
    clearGame();
    report(SUCCESS);
}

}  // namespace velko::fluffycuddlies
