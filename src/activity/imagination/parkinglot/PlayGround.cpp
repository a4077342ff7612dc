/*
 * Turns a car park into images and a drag on one of them into a move. Touching a car stores a drag
 * with the reach it has at that moment, sliding moves only the image, and release snaps the image
 * to a cell and then tells the car park. So the rules see whole cells, and both sides agree again
 * once the drag ends.
 */
#include "PlayGround.h"

#include <algorithm>
#include <cmath>

#include "app/view/base/BaseGame.h"
#include "engine/display/Image.h"

namespace velko::parkinglot {
namespace {

Point cornerOf(Cell cell) {
    return Point{cell.col, cell.row} * TILE_SIZE;
}

/// The cell nearest to a car's corner, halves going forward.
int snapped(double position) {
    // The added 1 lets a car just short of halfway go forward too.
    return static_cast<int>(std::floor((position + 1) / TILE_SIZE + 0.5));
}

}  // namespace

void PlayGround::prepare(const CarPark& park) {
    clear();
    _park = park;
    addGround();
    addCars();
    // The pivot takes up the wall's width, so cell (0, 0) keeps its corner at (0, 0) and
    // cornerOf() needs no offset.
    setPivot({-WALL_SIZE, -WALL_SIZE});
}

void PlayGround::clear() {
    setTouchable(false);
    _currCar.reset();
    _cars.clear();
    removeChildren();
}

void PlayGround::addGround() {
    const Size cells = Size{_park.cols(), _park.rows()} * TILE_SIZE;
    const Size frame{cells.width + 2 * WALL_SIZE, cells.height + 2 * WALL_SIZE};
    add<Image>({.at = {-WALL_SIZE, -WALL_SIZE}}, "tile_wall")
        ->nineSlice(frame, {WALL_SIZE, WALL_SIZE, WALL_SIZE, WALL_SIZE});
    add<Image>("tile_ground")->tile(cells);
    // One column past the last, so it lies on the right wall; it is added after the wall in order
    // to cover it.
    add<Image>({.at = cornerOf({_park.cols(), _park.exit()})}, "tile_exit");
}

void PlayGround::addCars() {
    for (int index = 0; index < std::ssize(_park.cars()); ++index) {
        const Parked& parked = _park.cars()[index];
        const auto car = add<Car>({.at = cornerOf(parked.cell)}, parked, index == 0);
        car->listen(TOUCH_BEGAN, [this, index](const Touch& touch) { pick(index, touch); });
        car->listen(TOUCH_MOVED, [this](const Touch& touch) { slide(touch); });
        car->listen(TOUCH_ENDED, [this] { release(); });
        car->listen(TOUCH_CANCELLED, [this] { release(); });
        // Keeps the order of the car park's cars, as one index serves both lists.
        _cars.push_back(car);
    }
}

void PlayGround::pick(int car, const Touch& touch) {
    _currCar = Dragged{car, _park.reach(car), _cars[car]->position(), fromStage(touch.position)};
}

// The car follows the finger along its lane, but however far the finger goes in one step, the car stops at
// the first car or wall in its way, and it is back where it started when the finger is.
void PlayGround::slide(const Touch& touch) {
    if (!_currCar) return;
    const Point offset = fromStage(touch.position) - _currCar->grip;
    const Reach& reach = _currCar->reach;
    const auto along = [&reach](double from, double by) {
        // Reach counts cells, the image's place design units, hence the factor.
        return std::clamp(from + by, static_cast<double>(reach.first * TILE_SIZE),
                          static_cast<double>(reach.last * TILE_SIZE));
    };
    Car& car = *_cars[_currCar->car];
    const Point home = _currCar->home;
    if (_park.cars()[_currCar->car].isHorizontal()) {
        car.setX(along(home.x, offset.x));
    } else {
        car.setY(along(home.y, offset.y));
    }
}

void PlayGround::release() {
    if (!_currCar) return;
    // Emptying the drag first makes a second end or cancel do nothing.
    const int index = std::exchange(_currCar, std::nullopt)->car;
    Car& car = *_cars[index];
    const Cell cell{snapped(car.x()), snapped(car.y())};
    car.setPosition(cornerOf(cell));
    const Parked& parked = _park.cars()[index];
    // A car put back on its own cell is no move, so it cannot report a success.
    if (cell == parked.cell) return;
    _park.moveTo(index, parked.isHorizontal() ? cell.col : cell.row);
    if (index == 0 && _park.isSolved()) {
        setTouchable(false);
        bubble(LEVEL_COMPLETE, {SUCCESS});
    }
}

}  // namespace velko::parkinglot
