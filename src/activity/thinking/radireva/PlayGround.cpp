/*
 * Shows the board and plays the dog's run on it. `perform` animates one act, and the end of that
 * animation asks the dog for the next, so the run feeds itself until a win, a loss or `stop`. The
 * pending steps belong to `_run`, and cancelling it breaks the chain. The grid holds the rules'
 * view of each cell, while the maps and the item list hold the nodes that show it, so adding or
 * removing an item has to update both.
 */
#include "PlayGround.h"

#include "engine/input/Touch.h"

namespace velko::radireva {
namespace {

constexpr Seconds FADE_IN_TIME = 0.5s;
constexpr Seconds JUMP_TIME = 0.4s;
constexpr Seconds SWING_TIME = 0.15s;
constexpr Seconds TURN_TIME = 0.1s;
constexpr Seconds ENDING_TIME = 1s;
constexpr double SWING_DEPTH = 19;
constexpr Color BEAM_COLOR = 0x80FFFF;

/// The cells from one to the other, so that a moving piece is sorted rightly all the way.
Footprint spanning(Cell from, Cell to) {
    // A move from column 3 to column 2 in row 2 gives {2, 2, 2, 1}: the lesser corner, then the
    // extent in columns and rows.
    return {std::min(from.col, to.col), std::min(from.row, to.row), std::abs(to.col - from.col) + 1,
            std::abs(to.row - from.row) + 1};
}

}  // namespace

void PlayGround::build() {
    _groundContainer = add<Node>();
    _itemContainer = add<Node>();
    listen(TOUCH_ENDED, [this](const Touch& touch) { onGroundTouch(touch.in(*this)); });
}

void PlayGround::init(const Level& level) {
    // Comes before the nodes are removed, because pending steps of the old run would still use
    // them.
    _run.cancel();
    setTouchable(false);
    _groundContainer->removeChildren();
    _itemContainer->removeChildren();
    _grounds.clear();
    _items.clear();

    _grid = level.grid;
    // `target` is left to its default, the start cell, so the waiting dog covers a single cell.
    _dogAtStart = {level.start, level.facing};
    _robot = _itemContainer->add<Robot>(level.facing);
    _robot->tween(*_robot, FADE_IN_TIME).from(ALPHA, 0);
    _itemList = {_robot};

    for (const Cell cell : _grid.cells()) {
        if (_grid[cell] == EMPTY_TILE) continue;
        const Ptr<Node>& ground = _grounds[cell] = makeGround(_grid[cell]);
        ground->setPosition(_iso.screenOf(cell));
        _groundContainer->addChild(ground);
        // The ground must be in `_grounds` by now, since `addItem` hangs arrows and escalators on
        // it.
        if (isItem(_grid[cell])) addItem(_grid[cell], cell);
    }
    stop();
}

void PlayGround::onGroundTouch(Point point) {
    const Cell cell = _iso.cellAt(point);
    // Only plain ground can be chosen, so a player's item covers no other piece, and `removeItem`
    // can put back ground without knowing what was there.
    if (!_grid.contains(cell) || _grid[cell] != GROUND_TILE) return playSound(SOUND_WRONG);
    emit(SELECT_TILE, cell);
}

void PlayGround::addItem(Code type, Cell cell) {
    _grid[cell] = type;
    if (type == WALL_TILE) {
        // A wall stands among the dog's siblings, so it has to be sorted by depth with it. A sign
        // is a child of its ground instead, and sinks along with it in `swingTile`.
        const auto wall = _itemContainer->add<Wall>({.at = _iso.screenOf(cell)});
        wall->footprint = {cell.col, cell.row};
        _items[cell] = wall;
        _itemList.push_back(wall);
        sortAllItems(_itemList, *_itemContainer);
    } else {
        _grounds.at(cell)->addChild(_items[cell] = makeSign(type));
    }
}

void PlayGround::removeItem(Cell cell) {
    _grid[cell] = GROUND_TILE;
    // The cell must hold an item, as the extracted handle would otherwise be empty. The pointer
    // keeps the node alive until it has left both its parent and the list.
    const Ptr<Node> item = std::move(_items.extract(cell).mapped());
    item->removeFromParent();
    std::erase(_itemList, item);
}

void PlayGround::stop() {
    _run.cancel();
    _dog = _dogAtStart;
    _robot->setPosition(_iso.screenOf(_dog.position));
    showDog();
}

void PlayGround::showDog() {
    _robot->setOrientation(_dog.orientation);
    // During a jump or ride the dog covers both cells; otherwise target and position are the same
    // cell.
    _robot->footprint = spanning(_dog.position, _dog.target);
    sortAllItems(_itemList, *_itemContainer);
}

void PlayGround::perform(Dog::Act act) {
    showDog();
    switch (act) {
        case Dog::Act::jump: playSound(SOUND_CORRECT); return glide();
        case Dog::Act::ride: return glide();
        case Dog::Act::turn: _run.after(TURN_TIME, [this] { play(); }); return;
        case Dog::Act::land: return swingTile();
        case Dog::Act::win: return finish(SUCCESS);
        case Dog::Act::lose: return finish(FAIL);
    }
}

void PlayGround::glide() {
    _run.tween(*_robot, JUMP_TIME).moveTo(_iso.screenOf(_dog.target)).then([this] {
        // The grid is read when the glide ends, so an item placed on the target meanwhile takes
        // effect.
        perform(_dog.arrive(_grid));
    });
}

// The ground's part is its own, so that it comes back up when the run is stopped.
void PlayGround::swingTile() {
    const double rest = _iso.screenOf(_dog.position).y;
    Node& ground = *_grounds.at(_dog.position);
    Timeline& swing = ground.timeline();
    swing.add(ground, SWING_TIME).to(Y, rest + SWING_DEPTH).ease(ease::cubicOut);
    swing.add(ground, SWING_TIME).to(Y, rest).ease(ease::quintIn);

    _run.tween(*_robot, SWING_TIME).to(Y, rest + SWING_DEPTH).ease(ease::cubicOut).then([this, rest] {
        _run.tween(*_robot, SWING_TIME).to(Y, rest).ease(ease::quintIn);
        // The next act is chosen at the lowest point of the swing, while the tile is still to
        // rise.
        play();
    });
}

void PlayGround::finish(Result result) {
    // This also disables the game's play and cancel buttons, which check whether the board is
    // touchable.
    setTouchable(false);
    playSound(result == SUCCESS ? SOUND_SUCCESS : SOUND_FAIL);
    _robot->stop();
    if (result == SUCCESS) showBeam();
    // The result is reported after the fade, and a `stop` or `init` before then cancels the
    // report.
    _run.tween(*_robot, ENDING_TIME).to(ALPHA, 0).then([this, result] { bubble(LEVEL_COMPLETE, {result}); });
}

void PlayGround::showBeam() {
    // Anchored at its bottom, the one-unit strip grows upwards from the dog's cell.
    Node& fire =
        *_itemContainer->add<Quad>({.at = _iso.screenOf(_dog.position), .anchor = BOTTOM_LEFT},
                                   Size{ISO_TILE.width, 1}, Corners::vertical({BEAM_COLOR}, {BEAM_COLOR, 0}));
    fire.setTransient();
    fire.tween(fire, ENDING_TIME).to(HEIGHT, scaledHeight()).then([&fire] { fire.removeFromParent(); });
}

}  // namespace velko::radireva
