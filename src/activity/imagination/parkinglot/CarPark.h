#pragma once

#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::parkinglot {

/// One car: its first (top or left) cell, its length in cells and the way it faces. It slides only along its
/// length: sideways if it faces left or right, up and down otherwise.
struct Parked {
    Cell cell;
    int length = 2;
    Direction facing = Direction::right;

    bool isHorizontal() const { return velko::isHorizontal(facing); }
    /// Along its lane: its column if it lies in a row, else its row.
    int position() const { return isHorizontal() ? cell.col : cell.row; }
    /// The columns and rows it covers.
    Cell footprint() const { return isHorizontal() ? Cell{length, 1} : Cell{1, length}; }
};

/// The stretch of its lane that a car may stand on, from `first` to `last` (positions as `Parked::position`).
struct Reach {
    int first = 0;
    int last = 0;
};

/// A car park and its cars: the rules of the puzzle, without display. The first car is the player's, which
/// must leave through the gap in the right wall. That gap is the one cell outside the car park that a car may
/// enter, and only a car lying in its row.
class CarPark {
public:
    CarPark() = default;
    /// From the JSON text of a `level` or `sample` element; throws a `DataError` at what is no car park.
    explicit CarPark(std::string_view json);

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    /// The row of the gap in the right wall.
    int exit() const { return _exit; }
    const std::vector<Parked>& cars() const { return _cars; }

    /// How far a car may slide either way before it meets another car or the wall.
    Reach reach(int car) const;
    /// Moves a car along its lane; false, and nothing changes, where it cannot stand.
    bool moveTo(int car, int position);
    /// The same car park with every car at the position given for it, as `Parked::position` counts: for a
    /// whole arrangement that was reached by moves.
    CarPark rearranged(const std::vector<int>& positions) const;
    /// The player's car has its front in the gap.
    bool isSolved() const;

private:
    static constexpr int EMPTY = -1;
    static constexpr int WALL = -2;

    bool isFree(Cell cell, int except) const;
    void mark(int car, int occupant);

    int _cols = 0;
    int _rows = 0;
    int _exit = 0;
    std::vector<Parked> _cars;
    /// The car on each cell, or `EMPTY` or `WALL`, with one more column for the right wall and its gap.
    Grid<int> _grid;
};

/// The data file's car parks, in the order of its `level` elements.
std::vector<CarPark> readLevels();
/// The car park of the tutorial.
CarPark readSample();

}  // namespace velko::parkinglot
