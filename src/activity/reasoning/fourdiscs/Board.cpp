/*
 * Keeps the rules of a four-in-a-row board and picks the computer's disc. A column passes through
 * landingCell to a cell, where land writes the disc, measures its runs and either ends the game or
 * hands the turn over. The same streak measure rates the cells open to the computer, so judging
 * and choosing agree on what a run is.
 */
#include "Board.h"

#include <algorithm>
#include <stdexcept>

namespace velko::fourdiscs {
namespace {

struct Placed {
    Cell cell;
    Owner owner;
};

/// Ten discs, where only column 6 wins for the player and column 6 completes the computer's four too.
constexpr std::array<Placed, 10> TUTORIAL_POSITION{{
    {{3, 5}, Owner::player},
    {{4, 5}, Owner::ai},
    {{5, 5}, Owner::ai},
    {{6, 5}, Owner::ai},
    {{7, 5}, Owner::player},
    {{4, 4}, Owner::player},
    {{5, 4}, Owner::player},
    {{6, 4}, Owner::ai},
    {{5, 3}, Owner::player},
    {{6, 3}, Owner::ai},
}};

/// One step along a line, toward its second side; the first side is the step reversed.
constexpr Cell stepOf(Line line) {
    switch (line) {
        case Line::horizontal: return {1, 0};
        case Line::vertical: return {0, 1};
        // Rows count downward, so this line falls to the right and diagonalLeft rises.
        case Line::diagonalRight: return {1, 1};
        case Line::diagonalLeft: return {1, -1};
    }
    return {};
}

}  // namespace

Board::Board(int level) {
    if (level != 0) return;
    for (const auto& [cell, owner] : TUTORIAL_POSITION) _grid[cell] = owner;
    _discs = std::ssize(TUTORIAL_POSITION);
}

std::optional<Cell> Board::landingCell(int col) const {
    if (col < 0 || col >= COLS) return std::nullopt;
    for (int row = ROWS - 1; row >= 0; --row) {
        if (_grid[{col, row}] == Owner::empty) return Cell{col, row};
    }
    return std::nullopt;
}

// Reads only the neighbours, never the cell itself, so the result is the same before a disc lands
// as after. In the tutorial, the player at column 6, row 2 gets 4 along diagonalLeft, through (5,
// 3), (4, 4) and (3, 5).
int Board::streak(Owner owner, Cell cell, Line line) const {
    const Cell step = stepOf(line);
    int run = 1;
    for (const Cell way : {step, Cell{} - step}) {
        for (Cell next = cell + way; _grid.contains(next) && _grid[next] == owner; next = next + way) ++run;
    }
    return run;
}

Landing Board::land(Cell cell) {
    ++_discs;
    _grid[cell] = _toMove;
    // A disc that joins two stretches into five or more does not win along that line.
    if (std::ranges::any_of(LINES, [&](Line line) { return streak(_toMove, cell, line) == WIN_STREAK; })) {
        return Landing::won;
    }
    // Comes after the runs, so a last disc that makes four wins instead of drawing.
    if (isFull()) return Landing::full;
    _toMove = _toMove == Owner::player ? Owner::ai : Owner::player;
    return Landing::turnPasses;
}

std::vector<Candidate> Board::candidates() const {
    std::vector<Candidate> candidates;
    for (int col = 0; col < COLS; ++col) {
        const std::optional<Cell> cell = landingCell(col);
        if (!cell) continue;
        for (const Owner type : {Owner::player, Owner::ai}) {
            for (const Line line : LINES)
                candidates.push_back({type, *cell, line, streak(type, *cell, line)});
        }
    }
    return candidates;
}

Cell Board::computerChoice() const {
    std::vector<Candidate> ordered = candidates();
    if (ordered.empty()) throw std::logic_error("the computer has no move on a full board");
    // Stable, so equal runs keep the order of candidates(): leftmost column first, the player's
    // lines before the computer's. After a lone disc at (4, 5), runs of 2 tie and column 3 is
    // taken.
    std::ranges::stable_sort(ordered, std::ranges::greater{}, &Candidate::streak);
    const Candidate& first = ordered.front();
    if (first.streak == WIN_STREAK && first.type == Owner::player) {
        const auto own = std::ranges::find_if(ordered, [](const Candidate& candidate) {
            return candidate.type == Owner::ai && candidate.streak == WIN_STREAK;
        });
        if (own != ordered.end()) return own->cell;
    }
    return first.cell;
}

}  // namespace velko::fourdiscs
