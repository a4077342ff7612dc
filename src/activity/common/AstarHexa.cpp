/*
 * Gives a cell's six neighbour offsets by its row's parity: down-right of (2, 2) is (2, 3), of (2,
 * 3) is (3, 4).
 */
#include "activity/common/AstarHexa.h"

namespace velko {
namespace {

constexpr Cell EVEN_ROW_STEPS[] = {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
constexpr Cell ODD_ROW_STEPS[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}};

}  // namespace

std::span<const Cell> AstarHexa::stepsFrom(Cell cell) const {
    return cell.row % 2 == 0 ? EVEN_ROW_STEPS : ODD_ROW_STEPS;
}

}  // namespace velko
