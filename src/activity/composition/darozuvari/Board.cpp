/*
 * Keeps which cells of the picture are filled and where the bug stands, and lays out the slots for
 * loose pieces. `_bug` and the `Tile::bug` cell in `_grid` change together, first in `placeBug`
 * and then in `moveBug`, so `placeBug` must run before the bug is asked for. `nextStep` only
 * proposes a cell and leaves the board as it is; the caller moves the bug there.
 */
#include "Board.h"

#include <algorithm>

namespace velko::darozuvari {
namespace {

constexpr std::array NEIGHBOR_ORDER{Direction::up, Direction::left, Direction::right, Direction::down};
constexpr int BUG_ROOM = 3;
/// Loose pieces stand at most this far apart, so that they keep near the board on a tall screen.
constexpr double MAX_GAP = 16;

}  // namespace

Board::Board(int cols, int rows) : _grid(cols, rows, Tile::empty) {
    for (const Cell cell : _grid.cells()) {
        if (isBorder(cell)) _grid[cell] = Tile::occupied;
    }
}

bool Board::isBorder(Cell cell) const {
    return cell.row == 0 || cell.col == 0 || cell.row == _grid.rows() - 1 || cell.col == _grid.cols() - 1;
}

std::vector<Cell> Board::innerCells() const {
    std::vector<Cell> cells = _grid.cells();
    std::erase_if(cells, [this](Cell cell) { return isBorder(cell); });
    return cells;
}

std::vector<Cell> Board::freeNeighbors(Cell cell) const {
    std::vector<Cell> free;
    for (const Direction direction : NEIGHBOR_ORDER) {
        const Cell neighbor = cell.neighbor(direction);
        if (_grid.contains(neighbor) && _grid[neighbor] == Tile::empty) free.push_back(neighbor);
    }
    return free;
}

void Board::placeBug(std::vector<Cell>& order) {
    for (std::size_t tried = 0; tried < order.size(); ++tried) {
        const Cell cell = order.front();
        // Rotating before the test puts the chosen cell last: if A fails and B fits, A B C becomes
        // C A B. Each cell is tried once at most.
        std::rotate(order.begin(), order.begin() + 1, order.end());
        if (std::ssize(freeNeighbors(cell)) >= BUG_ROOM) {
            _bug = cell;
            _grid[cell] = Tile::bug;
            return;
        }
    }
    throw std::logic_error("no cell of the board leaves the ladybug room to walk");
}

bool Board::fill(Cell cell) {
    // The bug's own cell is refused too, as its tile is not empty.
    if (_grid[cell] != Tile::empty) return false;
    _grid[cell] = Tile::occupied;
    return true;
}

std::optional<Cell> Board::nextStep(Random& random) const {
    std::vector<Cell> free = freeNeighbors(_bug);
    if (free.empty()) return std::nullopt;
    random.shuffle(free);
    return free.front();
}

void Board::moveBug(Cell to) {
    _grid[_bug] = Tile::empty;
    _grid[to] = Tile::bug;
    _bug = to;
}

std::vector<Point> looseSlots(int count, const Cut& cut, const Rect& room, double lip) {
    // A tab reaches an eighth of the cell beyond it, on any side.
    const Size slot = cut.pieceSize() * 1.25;
    const int perSide = (count + 1) / 2;
    // The narrower side sets the width for both, so that the two blocks mirror each other.
    const double sideWidth = std::min(-lip - room.x, room.right() - SOURCE_SIZE.width - lip);
    // One column stands even where a slot is wider than the side. `count` must be at least 1, to
    // keep the upper bound from falling below the lower.
    const int cols = std::clamp(static_cast<int>(sideWidth / slot.width), 1, perSide);
    const int rows = (perSide + cols - 1) / cols;
    const double gapX = std::clamp((sideWidth - cols * slot.width) / (cols + 1), 0.0, MAX_GAP);
    const double pitchY = std::min(slot.height + MAX_GAP, room.height / rows);
    const double gapY = std::max(0.0, pitchY - slot.height);
    // The block of rows stands level with the board's middle, as far as the room allows.
    const double height = rows * pitchY - gapY;
    const double top = std::clamp(SOURCE_SIZE.height / 2 - height / 2, room.y, room.bottom() - height);

    std::vector<Point> slots;
    for (int i = 0; i < count; ++i) {
        const int col = i / 2 / rows;
        const int row = i / 2 % rows;
        // With slots 150 wide, a gap of 16 and a lip of 20, the first column's middle is 91 from
        // the frame: x = -111 on the left, 831 on the right.
        const double fromFrame = gapX + slot.width / 2 + col * (slot.width + gapX);
        const double x = i % 2 == 0 ? -lip - fromFrame : SOURCE_SIZE.width + lip + fromFrame;
        slots.push_back({x, top + slot.height / 2 + row * pitchY});
    }
    return slots;
}

}  // namespace velko::darozuvari
