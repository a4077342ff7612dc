#pragma once

#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::eightsquare {

/// The grass of one plate: true where it has a piece of turf. Its first row sets its width.
using Turf = Grid<bool>;

/// Reads a plate's rows, top to bottom, of 1 for turf and 0 for none.
Turf turfFrom(const std::vector<std::vector<int>>& rows);

/// The plot of 8 by 8 cells on which plates are laid, and the rules of laying them.
class Plot {
public:
    static constexpr int COLS = 8;
    static constexpr int ROWS = 8;

    Plot() : _grass(COLS, ROWS, false) {}

    bool isGrassed(Cell cell) const { return _grass[cell]; }
    /// Whether a plate whose top-left corner lies on `at` lies wholly on the plot, empty corners included,
    /// with all its turf on bare cells.
    bool fits(const Turf& turf, Cell at) const;
    /// Grasses the cells under the plate's turf, if it fits; says whether it did.
    bool lay(const Turf& turf, Cell at);
    /// The cells of every full column, left to right and each from the top, then of every full row not yet
    /// counted, top to bottom and each from the left.
    std::vector<Cell> fullLines() const;
    void clear(const std::vector<Cell>& cells);
    void clear() { _grass = Turf(COLS, ROWS, false); }
    /// The first place where the plate fits, rows before columns, if any.
    std::optional<Cell> placeFor(const Turf& turf) const;

private:
    Turf _grass;
};

/// The order in which plates come, as plate numbers from 1, endlessly repeated: the groups' members are
/// shuffled within each group and the groups among themselves, and then dealt one from each group in turn,
/// so that neighbours come from different groups.
std::vector<int> makeCycle(std::vector<std::vector<int>> groups, Random& random);

}  // namespace velko::eightsquare
