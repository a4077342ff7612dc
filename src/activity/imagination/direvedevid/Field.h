#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activity/common/Astar.h"
#include "engine/Random.h"

namespace velko::direvedevid {

/// One level as the data file gives it.
struct Level {
    /// One line a row: "#" is a cell of the field, anything else lies outside.
    std::vector<std::string> map;
    int types = 3;
    int targets = 1;
    /// How many of a first, a second and a third kind one drop brings.
    std::vector<int> pairs;
};

/// A veggie that has just been dropped.
struct Dropped {
    Cell cell;
    int kind = 0;
};

/// How a level stands once a line has gone.
enum class LevelEnd { won, dropNext, lost, goOn };

/// The rules of the field: veggies of a few kinds drop onto free cells in small groups, the player walks one
/// at a time to a free cell along the cheapest way, and three or more of a kind in a row or column vanish,
/// clearing the targets under them. A level is won when no target is left.
class Field : public ISearchable {
public:
    static constexpr int LINE = 3;

    /// Shuffles the cells, from which the targets and then the drops take their places in turn.
    Field(const Level& level, Random& random);

    int cols() const override { return _cols; }
    int rows() const override { return _rows; }
    bool isInside(Cell cell) const { return _inside.contains(cell) && _inside[cell]; }
    bool isTarget(Cell cell) const { return _targets.contains(cell) && _targets[cell]; }
    std::optional<int> kindAt(Cell cell) const;
    bool isFree(Cell cell) const { return isInside(cell) && !kindAt(cell); }
    int freeCells() const;
    int veggies() const;
    int targetsLeft() const;

    /// Puts the next group on free cells, or nothing if there is not room for all of it.
    std::optional<std::vector<Dropped>> drop();
    /// The cells of the cheapest way to a free cell, the start first, or nothing if every way is blocked by
    /// other veggies or the outside.
    std::optional<std::vector<Cell>> wayTo(Cell from, Cell to) const;
    void move(Cell from, Cell to);
    /// What a veggie of that kind standing on the cell would clear: the cell, and every run of three or more
    /// through it along its row and its column. Empty if there is none.
    std::vector<Cell> lineThrough(Cell cell, int kind) const;
    /// Takes the veggies off the cells and clears the targets under them.
    void remove(const std::vector<Cell>& cells);
    LevelEnd check() const;

    double transitionCost(Cell from, Cell to) const override;

private:
    int runLength(Cell cell, int kind, Cell step) const;

    int _cols = 0;
    int _rows = 0;
    Grid<bool> _inside;
    Grid<bool> _targets;
    Grid<int> _kinds;  ///< -1 for none
    Ring<Cell> _candidates;
    Ring<std::vector<int>> _combinations;
};

/// The groups that drops bring in turn, one for each kind: its own pairs[0] times, then the lowest other kind
/// pairs[1] times, then the next lowest pairs[2] times; further counts are not used.
std::vector<std::vector<int>> dropGroups(int types, const std::vector<int>& pairs);

/// Reads a map, one row a line, whatever ends its lines, and checks that the rows are alike in length.
std::vector<std::string> mapRows(const std::string& text);

}  // namespace velko::direvedevid
