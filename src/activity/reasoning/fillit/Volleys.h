#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "activity/common/PuzzleSearch.h"

namespace velko::fillit {

inline constexpr int NO_LEVELS = 5;

/// Where a cannon aims, as the data file numbers it.
enum class Aim { downward, leftward, upward, rightward };

struct CannonSpot {
    Cell cell;
    Aim aim = Aim::downward;
    int balloons = 0;
};

/// One board: its size in cells, the traps that each hold a piglet, and the cannons, whose colours follow
/// their order.
struct Level {
    int rows = 0;
    int cols = 0;
    std::vector<Cell> traps;
    std::vector<CannonSpot> cannons;
};

/// From the JSON text of a `level` element, whose cells are row and column from 0; throws a `DataError` at a
/// piece off the board, two on one cell, or a cannon of no balloons or more than five.
Level readLevel(std::string_view json);
/// The data file's boards, one group for each level.
std::vector<std::vector<Level>> readLevels();

/// The next cell along a cannon's line.
Cell ahead(Cell cell, Aim aim);

/// The firing rules, for the board and the search: a cannon fires all its balloons one after another, and
/// each carries away the first piglet on its line; one that meets none flies off the board and loses the
/// level.
class Volleys {
public:
    static constexpr int MAX_BALLOONS = 5;

    struct State {
        std::uint32_t piglets = 0;  ///< one bit for each trap whose piglet is still there
        std::uint16_t fired = 0;    ///< one bit for each cannon that has fired
        bool lost = false;

        bool operator==(const State&) const = default;
        std::size_t hash() const { return hashOf(piglets, fired, lost); }
    };
    /// The index of the cannon that is fired.
    using Move = int;

    explicit Volleys(Level level);

    const Level& level() const { return _level; }
    State start() const;
    bool isOnBoard(Cell cell) const;
    /// The trap of the first piglet still there along the line from a cell; none before the edge.
    std::optional<int> firstPiglet(const State& state, Cell from, Aim aim) const;

    std::vector<Move> moves(const State& state) const;
    State apply(const State& state, Move cannon) const;
    bool isSolved(const State& state) const { return !state.lost && state.piglets == 0; }

private:
    Level _level;
};

/// An order of firing that carries every piglet away; empty when there is none.
std::vector<int> solve(const Level& level);

}  // namespace velko::fillit
