#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Grid.h"

namespace velko::lastpiggy {

/// What stands on a tile. The numbers are those of the level data.
enum class Kind {
    empty = 0,
    jump = 1,      ///< jumps over one piggy
    sleep = 2,     ///< never moves
    oneMove = 3,   ///< steps once, and removes nothing
    oneSleep = 4,  ///< has had its one step
    teleport = 5,  ///< jumps over a whole run of piggies
    obstacle = 9,
};

constexpr bool isPiggy(Kind kind) {
    return kind != Kind::empty && kind != Kind::obstacle;
}

/// The pen and its rules.
class Board {
public:
    Board() = default;
    explicit Board(Grid<Kind> grid) : _grid(std::move(grid)) {}

    const Grid<Kind>& grid() const { return _grid; }
    /// The tiles on which the piece at `from` can end a move.
    std::vector<Cell> targets(Cell from) const;
    /// Moves a piggy to one of its targets, and returns the tiles of the piggies that this removes.
    std::vector<Cell> move(Cell from, Cell to);

    /// Exactly one piggy is left.
    bool isWon() const;
    bool hasMove() const;

private:
    Grid<Kind> _grid;
};

/// Introduces a kind of piggy.
struct Help {
    Kind kind;
    std::string text;
};

struct Level {
    Board board;
    std::optional<Help> help;

    /// From the JSON text of a `level` or `sample` element; throws a `DataError` if that is no level.
    static Level parse(std::string_view json);
};

}  // namespace velko::lastpiggy
