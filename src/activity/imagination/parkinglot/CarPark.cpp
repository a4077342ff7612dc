/*
 * Holds a sliding-car puzzle as a list of cars and a grid that says what stands in each cell:
 * EMPTY, WALL or a car's index. The two must agree, so every change of position clears the car's
 * old cells before it marks the new ones. The constructor refuses a layout that breaks the rules,
 * reach measures how far a car can slide, and moveTo accepts only positions within that range. Car
 * 0 is the player's, and it wins by running into the exit.
 */
#include "CarPark.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::parkinglot {
namespace {

Direction facingOf(const std::string& letter) {
    if (letter == "U") return Direction::up;
    if (letter == "D") return Direction::down;
    if (letter == "L") return Direction::left;
    if (letter == "R") return Direction::right;
    throw DataError("a car faces \"" + letter + "\", which is no direction");
}

}  // namespace

CarPark::CarPark(std::string_view json) {
    const Json park = Json::parse(json, "a car park");
    _cols = park["cols"].as<int>();
    _rows = park["rows"].as<int>();
    _exit = park["exit"].as<int>();
    if (_cols < 2 || _rows < 1) throw DataError("a car park has too few cells");
    if (_exit < 0 || _exit >= _rows) throw DataError("the exit of a car park lies outside its right wall");
    // One column more than the park has, to stand for the right wall. With 6 columns and exit row
    // 2, column 6 is WALL except at row 2, where the player's car can drive out.
    _grid = {_cols + 1, _rows, EMPTY};
    for (int row = 0; row < _rows; ++row) {
        if (row != _exit) _grid[{_cols, row}] = WALL;
    }

    for (const Json& entry : park["cars"].items()) {
        // [col, row, length, direction]
        const Parked car{.cell = {entry[0].as<int>(), entry[1].as<int>()},
                         .length = entry[2].as<int>(),
                         .facing = facingOf(entry[3].text())};
        if (car.length < 1) throw DataError("a car has no length");
        const Cell size = car.footprint();
        // Measured against _cols, not the wider grid, so no car can start in the exit.
        if (car.cell.col < 0 || car.cell.row < 0 || car.cell.col + size.col > _cols ||
            car.cell.row + size.row > _rows) {
            throw DataError("a car stands outside its car park");
        }
        for (int step = 0; step < car.length; ++step) {
            const Cell cell = car.cell + (car.isHorizontal() ? Cell{step, 0} : Cell{0, step});
            if (_grid[cell] != EMPTY) throw DataError("two cars share a cell");
        }
        _cars.push_back(car);
        // mark looks the car up in _cars, so it has to be added first.
        mark(std::ssize(_cars) - 1, std::ssize(_cars) - 1);
    }
    if (_cars.empty()) throw DataError("a car park has no car of the player");
    const Parked& mine = _cars.front();
    if (!mine.isHorizontal() || mine.cell.row != _exit) {
        throw DataError("the player's car must lie in the exit's row");
    }
}

// Cells outside the grid are never free. The car given as except does not block itself.
bool CarPark::isFree(Cell cell, int except) const {
    return _grid.contains(cell) && (_grid[cell] == EMPTY || _grid[cell] == except);
}

void CarPark::mark(int car, int occupant) {
    const Parked& parked = _cars[car];
    const Cell step = parked.isHorizontal() ? Cell{1, 0} : Cell{0, 1};
    Cell cell = parked.cell;
    for (int i = 0; i < parked.length; ++i, cell = cell + step) _grid[cell] = occupant;
}

Reach CarPark::reach(int car) const {
    const Parked& parked = _cars.at(car);
    const Cell step = parked.isHorizontal() ? Cell{1, 0} : Cell{0, 1};
    const Cell back = parked.cell - step;
    // A car of length 2 at column 2 of an otherwise empty row in a park 6 wide reaches 0 to 4. In
    // the exit row it reaches 5, with its front in the extra column.
    Reach reach{parked.position(), parked.position()};
    for (Cell cell = back; isFree(cell, car); cell = cell - step) --reach.first;
    for (Cell cell = parked.cell + Cell{step.col * parked.length, step.row * parked.length};
         isFree(cell, car); cell = cell + step) {
        ++reach.last;
    }
    return reach;
}

bool CarPark::moveTo(int car, int position) {
    const Reach can = reach(car);
    // The range ends at the first obstacle on each side, so a car cannot jump over another. A
    // refused move changes nothing.
    if (position < can.first || position > can.last) return false;
    Parked& parked = _cars[car];
    // Cleared while the car still has its old position, since mark works out the cells from it.
    mark(car, EMPTY);
    (parked.isHorizontal() ? parked.cell.col : parked.cell.row) = position;
    mark(car, car);
    return true;
}

CarPark CarPark::rearranged(const std::vector<int>& positions) const {
    CarPark park = *this;
    // All cars are lifted before any is set down: one may land on cells another has just left, and
    // clearing those later would wipe its mark. The positions are not checked against walls or
    // other cars, so the caller must pass an arrangement that fits, with one entry per car.
    for (int car = 0; car < std::ssize(_cars); ++car) park.mark(car, EMPTY);
    for (int car = 0; car < std::ssize(_cars); ++car) {
        Parked& parked = park._cars[car];
        (parked.isHorizontal() ? parked.cell.col : parked.cell.row) = positions.at(car);
        park.mark(car, car);
    }
    return park;
}

bool CarPark::isSolved() const {
    const Parked& mine = _cars.front();
    // Solved once the front cell is in the extra column: at column 5 with length 2, 5 + 2 - 1 = 6
    // in a park 6 wide.
    return mine.cell.row == _exit && mine.cell.col + mine.length - 1 == _cols;
}

std::vector<CarPark> readLevels() {
    // A data file without levels gives an empty list, not an error.
    std::vector<CarPark> levels;
    for (const XmlNode level : dataXML().children("level")) levels.emplace_back(level.text());
    return levels;
}

CarPark readSample() {
    return CarPark(dataXML().child("sample").text());
}

}  // namespace velko::parkinglot
