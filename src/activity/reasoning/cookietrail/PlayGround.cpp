/*
 * Lets the player number the crystals by touch, then runs the robot through them in that order.
 * onTouchCrystal() fills _route, and the last number locks the board and starts the first leg. A
 * leg goes from startLeg() through step(), once for each cell, to mined(), which begins the next
 * leg or reports success; a wrong order ends in notify(FAIL), in some cases after runOff(). The
 * run's tweens and delays belong to _run, so init() can cancel them together before dealing
 * another board.
 */
#include "PlayGround.h"

#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/input/Touch.h"

namespace velko::cookietrail {
namespace {

// This is 0.6 s: the step back takes 0.2 s and the crystal's fade 0.5 s, so both are over when the
// next leg starts.
constexpr Seconds NEXT_LEG_AFTER = 3 * PlayGround::MOVE_TIME;
constexpr Seconds SUCCESS_AFTER = 1s;

/// How far the robot runs to leave the board from a cell: to the first cell beyond the edge.
int cellsToLeave(Cell cell, Direction way) {
    // From column 2 of 8 it is 3 cells to the left, to column -1, and 6 to the right, to column 8.
    switch (way) {
        case Direction::left: return cell.col + 1;
        case Direction::right: return COLS - cell.col;
        case Direction::up: return cell.row + 1;
        case Direction::down: return ROWS - cell.row;
    }
    return 0;
}

}  // namespace

void PlayGround::build() {
    const Size board = Size{COLS, ROWS} * TILE_SIZE;
    const auto frame = add<Image>({.at = {-FRAME_SIZE, -FRAME_SIZE}}, "tex_frame");
    frame->nineSlice({board.width + 2 * FRAME_SIZE, board.height + 2 * FRAME_SIZE},
                     {FRAME_SIZE, FRAME_SIZE, FRAME_SIZE, FRAME_SIZE});
    // The board stands off the cave's floor.
    frame->setFilter(Filter::dropShadow({8, 10}, 14, 0.5));
    add<Image>({}, "tex_ground")->tile(board);
    _crystalLayer = add<Node>();
    _robot = add<Robot>({.touchable = false});
    setTouchable(false);
}

void PlayGround::init(const Field& field) {
    setTouchable(false);
    // Pending callbacks hold targets of the old board and must not run against the new trail.
    _run.cancel();
    _running = false;
    _trail = Trail(field);
    _state = _trail.start();
    _route.clear();

    _crystalLayer->removeChildren();
    for (std::size_t index = 0; index < field.crystals.size(); ++index) {
        // A crystal gets its listener once, when the pool grows; the captured index stays right
        // because the pool is never reordered or shortened.
        if (index == _crystals.size()) {
            const auto crystal = make<Crystal>();
            listen(*crystal, TOUCH_ENDED, [this, index] { onTouchCrystal(static_cast<int>(index)); });
            _crystals.push_back(crystal);
        }
        _crystalLayer->addChild(_crystals[index]);
        _crystals[index]->reset(field.crystals[index]);
    }

    _robot->cancelPending();
    _robot->setCell(field.robot);
    _robot->setPosition(Robot::footOf(field.robot));
    _robot->setAlpha(1);
    _robot->face(Direction::down);
}

void PlayGround::onTouchCrystal(int index) {
    playSound(SOUND_SELECT);
    Crystal& crystal = *_crystals[index];
    if (!crystal.selected()) {
        crystal.setOrder(static_cast<int>(_route.size()));
        _route.push_back(index);
        if (_route.size() == _trail.field().crystals.size()) {
            setTouchable(false);
            _running = true;
            startLeg();
        }
        return;
    }
    crystal.setOrder(std::nullopt);
    std::erase(_route, index);
    // Closes the gap: with crystals numbered 0, 1 and 2, taking the number off the second turns
    // the third's 2 into 1.
    for (std::size_t order = 0; order < _route.size(); ++order) {
        _crystals[_route[order]]->setOrder(static_cast<int>(order));
    }
}

void PlayGround::startLeg() {
    const int target = _route.front();
    const std::optional<Direction> way = Trail::heading(_robot->cell(), _crystals[target]->cell());
    if (!way) return runOff();
    step(*way, target);
}

void PlayGround::step(Direction way, int target) {
    _robot->face(way);
    const Cell next = _robot->cell().neighbor(way);
    _run.tween(*_robot, MOVE_TIME)
        .moveTo(Robot::footOf(next))
        .ease(ease::linear)
        .then([this, way, target, next] {
            // Must precede the next step(), which counts on from the robot's cell.
            _robot->setCell(next);
            if (next.col < 0 || next.col >= COLS || next.row < 0 || next.row >= ROWS) return notify(FAIL);
            const std::optional<int> crystal = _trail.crystalAt(_state, next);
            if (!crystal) return step(way, target);
            if (*crystal != target) return notify(FAIL);
            mined(target);
        });
}

void PlayGround::mined(int target) {
    bubble(UPDATE_SCORE, {SUCCESS});
    // _state.robot is still the cell where the leg began, from which apply() works out the
    // direction. A run from column 1 to a crystal in column 4 leaves the robot in column 3.
    _state = _trail.apply(_state, target);
    _crystals[target]->mine();
    _route.erase(_route.begin());
    _robot->setCell(_state.robot);
    _run.tween(*_robot, MOVE_TIME).moveTo(Robot::footOf(_state.robot)).ease(ease::linear);
    if (_route.empty()) {
        _run.after(SUCCESS_AFTER, [this] { notify(SUCCESS); });
    } else {
        _run.after(NEXT_LEG_AFTER, [this] { startLeg(); });
    }
}

// The crystal is out of line: the robot leaves the board where nothing stands in its way.
void PlayGround::runOff() {
    const std::optional<Direction> way = _trail.exit(_state);
    if (!way) return notify(FAIL);
    const int cells = cellsToLeave(_robot->cell(), *way);
    const Point beyond = _robot->position() + unitVector(*way) * (cells * TILE_SIZE);
    _run.tween(*_robot, MOVE_TIME * cells).moveTo(beyond).ease(ease::linear).then([this] { notify(FAIL); });
}

void PlayGround::notify(Result result) {
    _running = false;
    // Started before the result goes out, so that a listener that deals a new board at once also
    // cancels this fade.
    _run.tween(*_robot, MOVE_TIME).to(ALPHA, 0);
    bubble(LEVEL_COMPLETE, {result});
}

}  // namespace velko::cookietrail
