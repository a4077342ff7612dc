/*
 * Turns touches and swipes into slides. A touch on a penguin selects it, a swipe starts its slide,
 * and slideOn() then steps the rink cell by cell, with the view tweened after it. Touch stays off
 * from the swipe until the penguin stops, so one slide runs at a time. checkLevelComplete() then
 * either gives touch back or ends the level.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "engine/input/Swipe.h"
#include "engine/input/Touch.h"

namespace velko::icerink {
namespace {

constexpr Seconds MOVE_TIME = 0.2s;  // for one cell
constexpr Point WALL_OFFSET{0, -16};

Point cornerOf(Cell cell) {
    return Point{cell.col, cell.row} * TILE_SIZE;
}

}  // namespace

void PlayGround::build() {
    onSwipe(*this, [this](const Swipe& swipe) { startSlide(swipe.direction); });
}

void PlayGround::init(const Rink& rink) {
    reset();
    _rink = rink;
    _moves = 0;
    addTiles();
    addPenguins();
    sortStanding();
}

// Leaves _rink and _moves as they are, because extraMoves() is read for the score after the board
// has been emptied.
void PlayGround::reset() {
    setTouchable(false);
    _puzzle.cancel();
    _currPenguin.reset();
    _penguins.clear();
    _standing.reset();
    removeChildren();
}

void PlayGround::addTiles() {
    const Grid<Tile>& tiles = _rink.tiles();
    add<Quad>({.alpha = 0}, Size{tiles.cols(), tiles.rows()} * TILE_SIZE);
    const auto ice = add<Node>();
    _standing = add<Node>();
    for (const Cell cell : tiles.cells()) {
        const Point at = cornerOf(cell);
        const Tile tile = tiles[cell];
        if (tile == Tile::ground || tile == Tile::hole) ice->add<Image>({.at = at}, "ground_ice");
        if (tile == Tile::hole) ice->add<Image>({.at = at}, "ground_hole");
        // A wall must not take the touch that is meant for the feet of the penguin behind it.
        if (tile == Tile::wall)
            _standing->add<Image>({.at = at + WALL_OFFSET, .touchable = false}, "wall_foliage");
    }
}

void PlayGround::addPenguins() {
    for (const Cell cell : _rink.penguins()) {
        const auto penguin = _standing->add<Penguin>({.at = cornerOf(cell)});
        // The size is taken before the push, so it is this penguin's index both here and in the
        // rink.
        penguin->listen(TOUCH_BEGAN, [this, index = _penguins.size()] { _currPenguin = index; });
        _penguins.push_back(penguin);
    }
}

void PlayGround::startSlide(Direction direction) {
    if (!_currPenguin) return;
    setTouchable(false);
    ++_moves;
    bubble(UPDATE_SCORE);
    playSound(SOUND_SELECT);
    slideOn(*std::exchange(_currPenguin, std::nullopt), direction);
}

void PlayGround::slideOn(int penguin, Direction direction) {
    Penguin& view = *_penguins[penguin];
    const bool slides = _rink.step(penguin, direction);
    const Cell cell = _rink.penguins()[penguin];
    view.setMoving(slides || _rink.tiles()[cell] == Tile::hole);
    if (!slides) return checkLevelComplete();

    _puzzle.tween(view, MOVE_TIME).moveTo(cornerOf(cell)).ease(ease::linear).then([this, penguin, direction] {
        sortStanding();
        slideOn(penguin, direction);
    });
}

void PlayGround::sortStanding() {
    // A wall's y is 16 less than its cell's: the wall of row 2, at 176, falls between the penguins
    // of row 1, at 96, and of row 2, at 192.
    _standing->sortChildren([](const Node& node) { return node.y(); });
}

void PlayGround::checkLevelComplete() {
    // Asked only when a slide has ended, so merely crossing a hole solves nothing.
    if (!_rink.isSolved()) return setTouchable(true);
    emit(LEVEL_CLEAR);
    _puzzle.after(3 * MOVE_TIME, [this] {
        reset();
        bubble(LEVEL_COMPLETE, {SUCCESS});
    });
}

}  // namespace velko::icerink
