#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/Json.h"
#include "engine/assets/XmlNode.h"

namespace velko::mosaicartist {

/// The colour index of each side of a tile, in the order up, right, down, left.
using Sides = std::array<int, 4>;

inline constexpr int NO_COLORS = 8;

struct Fixture {
    Cell cell;
    Sides sides{};
};

/// One mosaic as the data file gives it.
struct Plan {
    int rows = 0;
    int cols = 0;
    std::vector<Cell> holders;
    std::vector<Fixture> fixtures;
    std::vector<Sides> movables;

    /// Throws a `DataError` at a plan that cannot be played.
    static Plan parse(const Json& json);
};

/// The mosaics of a data file, by the position of their `levels` element: the tutorial's first.
std::vector<std::vector<Plan>> readPlans(XmlNode data);

/// The rules of one mosaic: which holders are filled by which tile, and whether it is finished.
class Mosaic {
public:
    /// A holder's state.
    static constexpr int VOID_TILE = -1;
    static constexpr int EMPTY_TILE = 0;
    static constexpr int MOSAIC_TILE = 1;

    Mosaic() = default;
    explicit Mosaic(Plan plan);

    const Plan& plan() const { return _plan; }
    int state(Cell cell) const;
    /// The sides of the tile in a cell, if one is there.
    std::optional<Sides> tileAt(Cell cell) const;
    /// The first holder, in the plan's order, whose square holds the point (left and top edges included), in
    /// units of one cell.
    std::optional<Cell> holderAt(Point point) const;

    /// Fills an empty holder.
    void put(Cell cell, const Sides& sides);
    /// Empties a holder again.
    void lift(Cell cell);
    /// Every holder filled, and every two tiles that meet showing one colour where they meet.
    bool isFinished() const;

    /// For each movable tile of the plan, the holder that it fills in a finished mosaic, from the plan's
    /// start; none if the plan has no way to finish.
    std::optional<std::vector<Cell>> solution() const;
    /// How many ways the movable tiles finish the mosaic, counting up to `limit`.
    int countSolutions(int limit = 2) const;

private:
    std::vector<std::vector<Cell>> solve(int limit) const;
    bool fits(Cell cell, const Sides& sides) const;
    /// Fills the free holders from `next` on with unused movable tiles, in every way that fits.
    void search(Mosaic& trial, const std::vector<Cell>& free, std::size_t next, std::vector<int>& holderOf,
                std::vector<std::vector<Cell>>& found, int limit) const;

    Plan _plan;
    Grid<int> _states;
    Grid<std::optional<Sides>> _tiles;
};

}  // namespace velko::mosaicartist
