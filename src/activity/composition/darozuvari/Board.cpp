#include "Board.h"

#include <algorithm>

namespace velko::darozuvari {
namespace {

constexpr std::array NEIGHBOR_ORDER{Direction::up, Direction::left, Direction::right, Direction::down};
constexpr int BUG_ROOM = 3;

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

Point slotOf(int i, const Cut& cut) {
    const int pair = i / 2;
    const int row = pair % cut.rows;
    const int col = pair / cut.rows;
    const double width = cut.pieceSize().width;
    const double x = i % 2 == 0 ? -width * (1 + col) : SOURCE_SIZE.width + width * col;
    // The pieces are as far apart downward as across.
    return {x, width * row};
}

}  // namespace velko::darozuvari
