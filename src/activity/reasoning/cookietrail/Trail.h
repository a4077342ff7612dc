#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "activity/common/PuzzleSearch.h"

namespace velko::cookietrail {

inline constexpr int NO_LEVELS = 5;
inline constexpr int COLS = 8;
inline constexpr int ROWS = 6;

/// A board to mine: where the robot starts and where the crystals lie, in cells from 0.
struct Field {
    Cell robot;
    std::vector<Cell> crystals;
};

/// From the JSON text of a `level` element, whose cells are column and row from 1; throws a `DataError` at a
/// cell off the board, a crystal on another or on the robot, or more crystals than can be numbered.
Field readField(std::string_view json);
/// The data file's boards, one group for each level.
std::vector<std::vector<Field>> readLevels();

/// The robot's rules, for the board and for the search. The robot runs straight at a crystal that is in line
/// with it, mines it and steps back one cell; a crystal not yet mined stops it short of the one it is after.
class Trail {
public:
    static constexpr int MAX_CRYSTALS = 9;

    struct State {
        Cell robot;
        std::uint16_t mined = 0;  ///< one bit for each crystal, by its index

        bool operator==(const State&) const = default;
        std::size_t hash() const { return hashOf(robot, mined); }
    };
    /// The index of the crystal that the robot goes for next.
    using Move = int;

    explicit Trail(Field field) : _field(std::move(field)) {}

    const Field& field() const { return _field; }
    State start() const { return {_field.robot, 0}; }

    /// The way from the robot to a crystal; none when it shares neither column nor row.
    static std::optional<Direction> heading(Cell from, Cell to);
    /// The crystal not yet mined that lies on a cell, if any.
    std::optional<int> crystalAt(const State& state, Cell cell) const;
    /// The crystals that the robot would reach and mine from here.
    std::vector<Move> moves(const State& state) const;
    /// Mines a crystal of `moves`: the robot ends on the cell in front of it.
    State apply(const State& state, Move crystal) const;
    bool isSolved(const State& state) const;
    /// The first of left, right, up and down in which the robot can run off the board without meeting a
    /// crystal; none when all four are blocked.
    std::optional<Direction> exit(const State& state) const;

private:
    bool isMined(const State& state, int crystal) const { return (state.mined >> crystal & 1) != 0; }

    Field _field;
};

/// An order that mines every crystal; empty when there is no such order.
std::vector<int> solve(const Field& field);

}  // namespace velko::cookietrail
