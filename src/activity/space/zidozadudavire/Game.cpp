/*
 * Runs each crossing as one chain: a press puts a ladder on the front building, a frame handler
 * lengthens it, and the release lays it down, works out where its tip lands and schedules the
 * walk, which ends in a fall or a scroll. Play is closed at the release and opened again by
 * reopen(), so crossings cannot overlap. Buildings carry a column as well as a node position: the
 * columns jump at once on a landing while the nodes slide after them, and the rules read the
 * columns.
 */
#include "Game.h"

#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::zidozadudavire {
namespace {

constexpr int BRIDGE_ROWS = 2;
constexpr Seconds RUN_START = 0.9s;
constexpr Seconds SCROLL_TIME = 1s;
constexpr Seconds FALL_TIME = 1s;
/// From a safe landing to the next press.
constexpr Seconds REOPEN_TIME = 1.5s;

}  // namespace

// Needs the row in rising column order, since the first roof that starts beyond the tip ends the
// search. A building at column 7, two wide, spans 448 to 576: a tip at 448 or 576 gives its index,
// one at 447 gives none.
std::optional<std::size_t> landingOn(const std::vector<Span>& row, double tipX) {
    for (std::size_t i = 1; i < row.size(); ++i) {
        const double left = Game::TILE_SIZE * row[i].col;
        if (tipX < left) return std::nullopt;
        if (tipX <= left + Game::TILE_SIZE * row[i].cols) return i;
    }
    return std::nullopt;
}

double Game::roofLine() {
    return scaledHeight() - BRIDGE_ROWS * TILE_SIZE;
}

void Game::build() {
    // Ten narrow buildings and five wide ones, with every gap from one tile to five.
    std::vector<Pair> pairs;
    for (int gap = 1; gap <= 5; ++gap) pairs.insert(pairs.end(), {{1, gap}, {1, gap}, {2, gap}});
    _coordPool = Ring<Pair>(rng().shuffled(std::move(pairs)));
    // What an edge of the screen cuts off a building is neither seen nor pressed; the rest of it takes a
    // press as the whole does.
    _itemLayer = add<Node>();
    _itemLayer->setClipRect(stageRect());

    listen(TOUCH_BEGAN, [this] { press(); });
    listen(TOUCH_ENDED, [this] { release(); });
    listen(TOUCH_CANCELLED, [this] { release(); });
    eachFrame([this] {
        if (isPlaying() && _isGrowing) _bridges.front()->grow();
    });
}

void Game::prepare(int /*level*/) {
    _round.cancel();
    setPlaying(false);
    _isGrowing = false;
    _halted = false;
    for (const auto* list : {&_bridges, &_bridgePool})
        for (const Ptr<Bridge>& bridge : *list) bridge->dispose();
    _bridges.clear();
    _bridgePool.clear();
    // The lists must be empty by now: the first building then takes type 0 and the home column,
    // and the others are placed after it.
    fillRow(0);

    // The hero outlives a round, so the turn and the place that a fall left him with are undone
    // here.
    if (!_hero) _hero = _itemLayer->add<Hero>();
    Tween::killAll(*_hero);
    _hero->setRotation(0);
    _hero->setPosition({TILE_SIZE * (HOME_COL + 0.5), roofLine()});
    _hero->idle();
    _hero->bringToFront();
}

void Game::init(int /*level*/) {
    _halted = false;
}

// The crossing under way is not cancelled here; the flag only keeps its end from opening play
// again.
void Game::stop() {
    BaseGame::stop();
    _halted = true;
}

void Game::clearGame() {
    if (_isGrowing) stopSound(SOUND_SHUFFLE);
    _isGrowing = false;
}

void Game::press() {
    if (!isPlaying() || _isGrowing) return;
    playSound(SOUND_SHUFFLE, {.loops = FOREVER});
    _bridges.front()->createLadder();
    _isGrowing = true;
}

void Game::release() {
    if (_isGrowing) stopSound(SOUND_SHUFFLE);
    _isGrowing = false;
    if (!isPlaying()) return;
    // Closed before the crossing starts, so that a second release cannot start another.
    setPlaying(false);
    cross();
}

void Game::cross() {
    Bridge& bridge = *_bridges.front();
    // A release that no press came before: there is nothing to cross, so play opens again.
    if (!bridge.hasLadder()) return reopen();
    bridge.lowerBridge();
    const double length = bridge.ladderLength();
    // From column 4, one wide, a ladder of 200 ends at 320 + 200 = 520.
    const double tipX = std::floor(TILE_SIZE * (bridge.col() + bridge.cols()) + length);
    const std::optional<std::size_t> landing = landingOn(row(), tipX);
    _round.after(RUN_START, [this] {
        _hero->run();
        playSound(SOUND_SELECT);
    });
    _round.after(Bridge::LOWER_TIME, [this, tipX, length, landing] {
        // The walk's time grows with the ladder: 128 units are two tiles and take one second.
        _round.tween(*_hero, TILE_MOVE_TIME * (length / TILE_SIZE)).to(X, tipX).then([this, length, landing] {
            _hero->idle();
            landing ? landOn(*landing, length) : fall();
        });
    });
}

void Game::fall() {
    playSound(SOUND_FAIL);
    _round.tween(*_hero, FALL_TIME).to(Y, scaledHeight() + 2 * _hero->height()).to(ROTATION, PI).then([this] {
        report(FAIL);
    });
}

void Game::landOn(std::size_t index, double length) {
    playSound(SOUND_SUCCESS);
    emit(UPDATE_SCORE, {.result = SUCCESS, .score = static_cast<int>(length)});

    const int shift = _bridges[index]->col() - HOME_COL;
    // New buildings are placed in the old columns, before the shift, so that they slide in with
    // the rest. Landing on column 9 gives a shift of 5, and everything moves 320 to the left.
    fillRow(shift);
    for (const auto* list : {&_bridges, &_bridgePool}) {
        for (const Ptr<Bridge>& bridge : *list) {
            bridge->setCol(bridge->col() - shift);
            _round.tween(*bridge, SCROLL_TIME).by(X, -TILE_SIZE * shift);
        }
    }
    _round.tween(*_hero, SCROLL_TIME).by(X, -TILE_SIZE * shift);
    // Waits until the scroll is over. The passed buildings must go before play opens, because a
    // press acts on the front of the list.
    _round.after(REOPEN_TIME, [this, index] {
        dropPassed(index);
        reopen();
    });
}

// Adds at least one building a call, then goes on until the last one, seen after the shift, starts
// off screen.
void Game::fillRow(int shift) {
    do addBridge();
    while (_bridges.back()->col() - shift < HIDDEN_COL);
}

void Game::addBridge() {
    const Pair& pair = _coordPool.next();
    const Bridge* previous = _bridges.empty() ? nullptr : _bridges.back().get();
    const int type = previous ? (previous->type() + 1) % Bridge::typeCount() : 0;
    Bridge& bridge = *_bridges.emplace_back(make<Bridge>());
    bridge.init(type, BRIDGE_ROWS, pair.cols);
    bridge.setCol(previous ? previous->col() + previous->cols() + pair.gap : HOME_COL);
    bridge.setPosition({TILE_SIZE * bridge.col(), roofLine()});
    _itemLayer->addChildAt(_bridges.back(), 0);
}

void Game::dropPassed(std::size_t index) {
    _bridgePool.insert(_bridgePool.end(), _bridges.begin(), _bridges.begin() + static_cast<long>(index));
    _bridges.erase(_bridges.begin(), _bridges.begin() + static_cast<long>(index));
    // A passed building stays while its ladder's tip is still on screen: at column -3 it stands at
    // -192, and goes once its reach is below 192.
    std::erase_if(_bridgePool, [](const Ptr<Bridge>& bridge) {
        const bool gone = TILE_SIZE * bridge->col() + bridge->reach() < 0;
        if (gone) bridge->dispose();
        return gone;
    });
}

void Game::reopen() {
    if (!_halted) setPlaying(true);
}

// Keeps the order of the buildings, so an index found in the spans is valid in the list itself.
std::vector<Span> Game::row() const {
    std::vector<Span> spans;
    for (const Ptr<Bridge>& bridge : _bridges) spans.push_back({bridge->col(), bridge->cols()});
    return spans;
}

}  // namespace velko::zidozadudavire
