#pragma once

#include <string_view>
#include <vector>

#include "engine/Grid.h"

namespace velko::icerink {

inline constexpr int NO_LEVELS = 5;

enum class Tile { empty, wall, ground, hole };

/// One puzzle and where its penguins stand.
class Rink {
public:
    Rink() = default;
    /// From the JSON text of a `level` element; throws a `DataError` if that is no puzzle.
    explicit Rink(std::string_view json);

    const Grid<Tile>& tiles() const { return _tiles; }
    const std::vector<Cell>& penguins() const { return _penguins; }
    /// The fewest moves that solve the puzzle from its start.
    int perfect() const { return _perfect; }

    /// Moves a penguin, given by its index, one cell on; false if something blocks it.
    bool step(int penguin, Direction direction);
    /// Whether a penguin stands on every hole.
    bool isSolved() const;

private:
    bool hasPenguin(Cell cell) const;

    Grid<Tile> _tiles;
    std::vector<Cell> _penguins;
    int _perfect = 0;
};

/// The data file's puzzles, one group for each level.
std::vector<std::vector<Rink>> readLevels();

}  // namespace velko::icerink
