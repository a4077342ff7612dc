#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "activity/common/UndoHistory.h"
#include "engine/Grid.h"

namespace velko::warehouse {

/// The rules: a worker walks over the floor and pushes boxes until every seat holds one.
class Board {
public:
    /// All that moves. Each box keeps its place in the list.
    struct Position {
        Cell worker;
        std::vector<Cell> boxes;

        bool operator==(const Position&) const = default;
    };

    Board() = default;
    /// From a map with one line for each row: "#" is a wall, "." a seat, "$" a box and "@" the worker.
    /// Whatever follows a line's first "#" and is no wall is floor. Throws a `DataError` at a map that cannot
    /// be played.
    explicit Board(std::string_view map);

    int cols() const { return _floor.cols(); }
    int rows() const { return _floor.rows(); }
    bool isFloor(Cell cell) const { return _floor.contains(cell) && _floor[cell]; }
    std::vector<Cell> floorCells() const;
    const std::vector<Cell>& seats() const { return _seats; }
    const Position& position() const { return _position; }
    /// Its index in `Position::boxes`.
    std::optional<int> boxAt(Cell cell) const;
    bool isSolved() const;

    /// Takes the worker there, and returns the cells that it steps on; none if no way is free.
    std::vector<Cell> walk(Cell goal);
    /// The way from the worker to a cell, if the two share a side.
    std::optional<Direction> sideOf(Cell cell) const;
    /// False if no box lies that way, or if the cell beyond it is not free.
    bool push(Direction direction);
    /// Takes back the last walk or push; false if there is none.
    bool undo();

private:
    void readRow(int row, std::string_view line);
    bool isFree(Cell cell) const { return isFloor(cell) && !boxAt(cell); }

    Grid<bool> _floor;
    std::vector<Cell> _seats;
    Position _position;
    UndoHistory<Position> _history;
};

}  // namespace velko::warehouse
