#pragma once

#include "activity/common/Astar.h"

namespace velko {

/// The search for hexagonal boards whose odd rows lie half a cell to the right. It goes by cost alone, tries
/// the neighbours clockwise from the right, and takes as long as it needs.
class AstarHexa : public Astar {
public:
    explicit AstarHexa(const ISearchable& board) : Astar(board, {.maxSearchTime = Seconds::max()}) {}

private:
    std::span<const Cell> stepsFrom(Cell cell) const override;
    double stepLength(Cell, Cell) const override { return 1; }
    double estimate(Cell, Cell) const override { return 1; }
};

}  // namespace velko
