/*
 * Shows a Layout as a board and turns drags into calls on a Railway, which holds the track; the
 * pipe images and tube states are redrawn from it and keep nothing of their own. Touch points are
 * turned into cells and passed to begin, enter or leave, and lifting the finger leads to judge. A
 * connected track locks the board until a caller makes it touchable again. The public build must
 * come before conceal, because it cancels whatever _round still has pending.
 */
#include "PlayGround.h"

#include <numbers>

#include "app/view/base/BaseGame.h"
#include "engine/display/Effects.h"
#include "engine/input/Touch.h"

namespace velko::railroadtycoon {
namespace {

// With CONCEAL_TIME this makes 1.5 seconds, the same as TOUCHABLE_AFTER in Game.cpp. Change them
// together, or the board takes touches while its blocks can still be seen.
constexpr Seconds DELAY_TIME = 1s;
constexpr Seconds CONCEAL_TIME = 0.5s;
constexpr Seconds REVEAL_TIME = 0.5s;
constexpr Seconds RESULT_DELAY = 1s;
/// A drag is followed in steps this long, so that a fast finger lays every cell it crosses.
constexpr double DRAG_STEP = PlayGround::TILE_SIZE / 8;

constexpr double quarterTurns(int turns) {
    return turns * std::numbers::pi / 2;
}

}  // namespace

void Tube::build() {
    _closed = add<Image>({.anchor = CENTER, .tint = COLORS.at(_type)}, "tube_outlet");
    _outlet = add<Image>({.anchor = CENTER, .tint = COLORS.at(_type), .visible = false}, "tube_outlet_open");
}

void Tube::open(Direction direction) {
    // Turns the whole node about its origin, where both centred images sit. The cast needs
    // Direction to count quarter turns with right as 0, so a value of 3 gives three quarters of a
    // full turn.
    setRotation(quarterTurns(static_cast<int>(direction)));
    _outlet->setVisible(true);
    _closed->setVisible(false);
}

void Tube::close() {
    _outlet->setVisible(false);
    _closed->setVisible(true);
}

void PlayGround::build() {
    _floor = add<Node>();
    // The floor alone among the layers keeps its default touch setting; the others are switched
    // off so that they don't take touches meant for the board.
    _pipeLayer = add<Node>({.touchable = false});
    _tubeLayer = add<Node>({.touchable = false});
    _blockLayer = add<Node>({.touchable = false});
    _trainTube = _tubeLayer->add<Tube>();
    _homeTube = _tubeLayer->add<Tube>();
    _train = add<Image>({.touchable = false}, "icon_train");
    _home = add<Image>({.touchable = false}, "icon_home");
    _train->setFilter(Filter::dropShadow());
    _home->setFilter(Filter::dropShadow());

    listen(TOUCH_BEGAN, [this](const Touch& touch) { onBegan(touch.in(*this)); });
    // Both ends of the move are in the board's own space, so they can be measured against
    // TILE_SIZE whatever the board's scale.
    listen(TOUCH_MOVED, [this](const Touch& touch) { onMoved(fromStage(touch.previous), touch.in(*this)); });
    listen(TOUCH_ENDED, [this] { onEnded(); });
    // The board was shielded under the finger, as when the time runs out: nothing is judged.
    listen(TOUCH_CANCELLED, [this] { _railway.release(); });
}

void PlayGround::build(const Layout& layout) {
    // Drops an earlier round's fade, reveal and delayed LEVEL_COMPLETE, which would otherwise act
    // on the new board.
    _round.cancel();
    // Callers that fit the board to the screen must set their scale after this call, as
    // Game::place does.
    setScale(1);
    _railway = Railway(layout);
    _floor->removeChildren();
    for (int row = 0; row < layout.rows; ++row) {
        for (int col = 0; col < layout.cols; ++col) {
            _floor->add<Image>({.at = {col * TILE_SIZE, row * TILE_SIZE}}, "floor_tile");
        }
    }
    _trainTube->setPosition(centerOf(layout.train()));
    _homeTube->setPosition(centerOf(layout.home()));
    // Also removes the wrong marks, which judge adds to this same layer.
    _blockLayer->removeChildren();
    _blockLayer->setAlpha(1);
    for (const Cell block : layout.blocks()) {
        // Half a tile back from the centre is the cell's corner: column 2, row 1 has its centre at
        // (525, 315) and its corner at (420, 210).
        _blockLayer->add<Image>({.at = centerOf(block) - Point{TILE_SIZE / 2, TILE_SIZE / 2}}, "icon_blocked")
            ->setFilter(Filter::dropShadow());
    }
    _train->setPosition(centerOf(layout.train()) - Point{TILE_SIZE / 2, TILE_SIZE / 2});
    _home->setPosition(centerOf(layout.home()) - Point{TILE_SIZE / 2, TILE_SIZE / 2});
    redrawPipes();
}

void PlayGround::conceal() {
    _round.after(DELAY_TIME, [this] { _round.tween(*_blockLayer, CONCEAL_TIME).to(ALPHA, 0); });
}

void PlayGround::onBegan(Point at) {
    // Rounds down before the cast, since a cast alone cuts towards zero: x = -10 gives column -1,
    // outside the board, instead of column 0.
    const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                    static_cast<int>(std::floor(at.y / TILE_SIZE))};
    if (!_railway.begin(cell)) return;
    playSound(SOUND_SELECT);
    redrawPipes();
}

void PlayGround::onMoved(Point from, Point to) {
    if (!_railway.isDrawing()) return;
    const Point way = to - from;
    // A move of 100 gives ceil(100 / 26.25) = 4 steps of 25. The minimum of 1 keeps a move of no
    // length from dividing by zero below.
    const int steps = std::max(1, static_cast<int>(std::ceil(way.length() / DRAG_STEP)));
    // Starts at 1 because the previous move already handled `from`; the last step lands exactly on
    // `to`. The drawing state is checked again each time, as entering or leaving a cell may end
    // it.
    for (int step = 1; step <= steps && _railway.isDrawing(); ++step) {
        const Point at = from + way * (static_cast<double>(step) / steps);
        const Cell cell{static_cast<int>(std::floor(at.x / TILE_SIZE)),
                        static_cast<int>(std::floor(at.y / TILE_SIZE))};
        if (!_railway.layout().contains(cell)) {
            _railway.leave();
        } else {
            _railway.enter(cell);
        }
    }
    redrawPipes();
}

void PlayGround::onEnded() {
    _railway.release();
    judge();
}

void PlayGround::redrawPipes() {
    _pipeLayer->removeChildren();
    // Piece number index describes the shape at pipes()[index], so both lists must keep the same
    // order and length.
    const std::vector<Piece> pieces = _railway.pieces();
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        _pipeLayer->add<Image>({.at = centerOf(_railway.pipes()[index]),
                                .anchor = CENTER,
                                .rotation = quarterTurns(piece.quarterTurns),
                                .tint = COLORS[0]},
                               piece.bend ? "pipe_bend" : "pipe_horizontal");
    }
    for (const Railway::End end : {Railway::End::train, Railway::End::home}) {
        Tube& tube = end == Railway::End::train ? *_trainTube : *_homeTube;
        if (const std::optional<Direction> outlet = _railway.outletOf(end)) {
            tube.open(*outlet);
        } else {
            tube.close();
        }
    }
}

void PlayGround::judge() {
    setTouchable(false);
    // An unfinished track gives the touches back so that the player can go on. A finished one
    // leaves the board locked, so it is judged once.
    if (!_railway.isConnected()) return setTouchable(true);
    _round.tween(*_blockLayer, REVEAL_TIME).to(ALPHA, 1);
    // The marks join the hidden block layer and so fade in together with the blocks. An empty list
    // means that the track missed them all.
    const std::vector<Cell> wrong = _railway.blockedPipes();
    for (const Cell cell : wrong)
        _blockLayer->add<Image>({.at = centerOf(cell), .anchor = CENTER}, "icon_wrong");
    const bool right = wrong.empty();
    playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    bubble(UPDATE_SCORE, {.result = resultOf(right), .score = right ? RIGHT_SCORE : WRONG_SCORE});
    // Waits longer than REVEAL_TIME, leaving half a second with the blocks fully shown before the
    // result goes out.
    _round.after(RESULT_DELAY, [this, right] { emit(LEVEL_COMPLETE, {resultOf(right)}); });
}

}  // namespace velko::railroadtycoon
