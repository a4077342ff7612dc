/*
 * Turns finger positions into board cells, lets Board judge them, and answers with sounds and a
 * redrawn bridge. A touch runs through onTouch and respond; an arrival schedules testCoverage, and
 * a passed test schedules the clearing and the LEVEL_COMPLETE event. Both delays run on _round,
 * which clearStage cancels, so a step still waiting cannot reach the next board. Swamp clips and
 * bridge pieces go back to pools whenever their layers are emptied, and are taken from there
 * before new ones are made.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "engine/input/Touch.h"

namespace velko::dot2dot {
namespace {

constexpr double DEFAULT_FPS = 10;
constexpr int FPS_VARIANCE = 5;
constexpr double MOLE_FPS = 25;
constexpr int MOLE_FPS_VARIANCE = 5;
constexpr Seconds TEST_DELAY = 0.5s;
/// How long a finished bridge stands before the board is cleared.
constexpr Seconds CLEAR_DELAY = 0.5s;

Point cornerOf(Cell cell) {
    return Point{cell.col, cell.row} * TILE_SIZE;
}

// Gives null when the pool is empty; the caller then makes a new item.
template <class T>
Ptr<T> takeFrom(std::deque<Ptr<T>>& pool) {
    if (pool.empty()) return nullptr;
    Ptr<T> item = std::move(pool.front());
    pool.pop_front();
    return item;
}

}  // namespace

double swampRate() {
    const bool faster = rng().uniform() > 0.5;
    // The floor keeps whole frames: a draw of 0.7 gives floor(3.5) = 3, so a rate of 13 or 7.
    const int change = static_cast<int>(std::floor(FPS_VARIANCE * rng().uniform()));
    return DEFAULT_FPS + (faster ? change : -change);
}

Ptr<Clip> makeMole(bool mirrored) {
    auto mole = make<Clip>("work_", Playback{.fps = MOLE_FPS + rng().between(1, MOLE_FPS_VARIANCE)});
    // With the anchor at the centre, the mirrored clip flips in place, and callers must position
    // it by a tile's centre, not its corner.
    mole->place({.anchor = CENTER, .touchable = false});
    if (mirrored) mole->setScale(-1, 1);
    return mole;
}

void PlayGround::build() {
    _ground = add<Image>("ground");
    _swampLayer = add<Node>({.touchable = false});
    _treeLayer = add<Node>({.touchable = false});
    _bridgeLayer = add<Node>({.touchable = false});
    for (int i = 0; i < 2; ++i) {
        // Homes and moles are made once and held by the arrays; they join the display only in
        // addHomes, after the layers, so they are drawn over the bridge.
        _homes[i] = make<Image>("home");
        _homes[i]->setTouchable(false);
        _moles[i] = makeMole(i == 1);
    }
    listen(TOUCH_BEGAN, [this](const Touch& touch) { onTouch(touch, true); });
    listen(TOUCH_MOVED, [this](const Touch& touch) { onTouch(touch, false); });
}

void PlayGround::init(const Layout& layout) {
    // Must come first: it drops the old board's pending steps and refills the pool that addSwamps
    // draws from.
    clearStage();
    _board = Board(layout);
    _ground->tile(Size{layout.cols, layout.rows} * TILE_SIZE);
    addSwamps();
    addTrees();
    addHomes();
}

void PlayGround::clearStage() {
    _round.cancel();
    _board.close();
    // The pieces are pooled before the layer is emptied; afterwards there would be no children
    // left to collect.
    for (const auto& piece : _bridgeLayer->children())
        _bridgePool.push_back(std::static_pointer_cast<Image>(piece));
    _bridgeLayer->removeChildren();
    for (const auto& swamp : _swampLayer->children())
        _swampPool.push_back(std::static_pointer_cast<Clip>(swamp));
    _swampLayer->removeChildren();
    _treeLayer->removeChildren();
    for (int i = 0; i < 2; ++i) {
        _homes[i]->removeFromParent();
        _moles[i]->stop();
        _moles[i]->removeFromParent();
    }
}

void PlayGround::addSwamps() {
    const Layout& layout = _board.layout();
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.cols; ++col) {
            Ptr<Clip> swamp = takeFrom(_swampPool);
            // Only a new clip draws a rate; a reused one keeps the rate it was made with.
            if (!swamp) swamp = make<Clip>("swamp_", Playback{.fps = swampRate()});
            swamp->setPosition(cornerOf({col, row}));
            _swampLayer->addChild(swamp);
            swamp->play();
        }
    }
}

void PlayGround::addTrees() {
    for (const Cell cell : _board.layout().woods) {
        // Swamp lies on every cell, wooded ones too, so a patch of ground covers it under the
        // tree.
        _treeLayer->add<Image>({.at = cornerOf(cell)}, "ground");
        _treeLayer->add<Image>({.at = cornerOf(cell)}, "tree");
    }
}

void PlayGround::addHomes() {
    for (int i = 0; i < 2; ++i) {
        const Cell home = _board.layout().startings[i];
        _homes[i]->setPosition(cornerOf(home));
        addChild(_homes[i]);
        _moles[i]->setPosition(centerOf(home));
        addChild(_moles[i]);
        _moles[i]->play();
    }
}

void PlayGround::onTouch(const Touch& touch, bool began) {
    const Point at = touch.in(*this);
    // Floor, not a plain cast: -0.3 would be cast to column 0, while floor gives -1, which the
    // check below turns away.
    const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                    static_cast<int>(std::floor(at.y / TILE_SIZE))};
    if (!_board.layout().cols || cell.col < 0 || cell.row < 0 || cell.col >= _board.layout().cols ||
        cell.row >= _board.layout().rows) {
        return;
    }
    respond(began ? _board.touch(cell) : _board.drag(cell));
}

// The effects none and wrong leave the bridge as drawn; the others go on to drawBridge.
void PlayGround::respond(Board::Effect effect) {
    switch (effect) {
        case Board::Effect::none: return;
        case Board::Effect::wrong: return playSound(SOUND_WRONG);
        case Board::Effect::cleared: playSound(SOUND_SHUFFLE); break;
        case Board::Effect::select: playSound(SOUND_SELECT); break;
        case Board::Effect::arrived:
            playSound(SOUND_SELECT);
            // The bridge is redrawn at once below, so its last piece is on screen before the test
            // runs.
            _round.after(TEST_DELAY, [this] { testCoverage(); });
            break;
    }
    drawBridge();
}

void PlayGround::testCoverage() {
    if (!_board.test()) {
        playSound(SOUND_WRONG);
        return drawBridge();
    }
    _round.after(CLEAR_DELAY, [this] {
        // Cleared before the event goes out, so listeners find the stage already empty.
        clearStage();
        bubble(LEVEL_COMPLETE, {SUCCESS});
    });
}

// Rebuilds the whole bridge from the board's paths instead of changing single pieces.
void PlayGround::drawBridge() {
    for (const auto& piece : _bridgeLayer->children())
        _bridgePool.push_back(std::static_pointer_cast<Image>(piece));
    _bridgeLayer->removeChildren();
    for (const Rect& area : bridgePieces(_board.paths())) {
        Ptr<Image> piece = takeFrom(_bridgePool);
        if (!piece) piece = make<Image>("bridge_hor");
        piece->setPosition(area.origin());
        // A pooled piece still has its former size, so it is tiled anew each time.
        piece->tile(area.size());
        _bridgeLayer->addChild(piece);
    }
}

}  // namespace velko::dot2dot
