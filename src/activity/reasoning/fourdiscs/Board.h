#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"

namespace velko::fourdiscs {

inline constexpr int COLS = 9;
inline constexpr int ROWS = 6;
/// The run that wins: exactly this long, not longer.
inline constexpr int WIN_STREAK = 4;

enum class Owner { empty, player, ai };

/// The four lines through a cell, in the order in which they are tested.
enum class Line { horizontal, vertical, diagonalRight, diagonalLeft };
inline constexpr std::array LINES{Line::horizontal, Line::vertical, Line::diagonalRight, Line::diagonalLeft};

/// A disc that the computer imagines in a landing cell, and the run it would make along one line.
struct Candidate {
    Owner type = Owner::empty;
    Cell cell;
    Line line = Line::horizontal;
    int streak = 1;
};

/// What a disc that has landed brings.
enum class Landing { turnPasses, won, full };

/// An upright board of nine columns and six rows, row 0 at the top, into which the player and the computer
/// drop discs in turn. The player always begins; the computer looks one disc ahead and takes the cell where
/// the longest run for either side would form.
class Board {
public:
    /// An empty board, or at level 0 the tutorial's position.
    explicit Board(int level = 1);

    Owner at(Cell cell) const { return _grid[cell]; }
    Owner toMove() const { return _toMove; }
    /// The discs dropped by both sides.
    int discs() const { return _discs; }
    bool isFull() const { return _discs == COLS * ROWS; }

    /// The cell a disc dropped into the column lands in; none for a full column or one off the board.
    std::optional<Cell> landingCell(int col) const;
    /// The run of `owner`'s discs along a line through the cell, counting the cell itself as theirs.
    int streak(Owner owner, Cell cell, Line line) const;
    /// Puts the disc of the side to move into the cell, and passes the turn unless it ends the level.
    Landing land(Cell cell);

    /// For each column that has room, from left to right: the player's four lines, then the computer's.
    std::vector<Candidate> candidates() const;
    /// The computer's cell: the longest run first, but its own four rather than block the player's.
    Cell computerChoice() const;

private:
    Grid<Owner> _grid{COLS, ROWS, Owner::empty};
    Owner _toMove = Owner::player;
    int _discs = 0;
};

}  // namespace velko::fourdiscs
