/*
 * Reads a map into a fixed floor and seats plus a `Position`, the part that play changes. `walk`
 * and `push` first check the move, then store the whole old position in the history and change the
 * current one, so a refused move leaves nothing to undo. `undo` puts a stored position back.
 */
#include "Board.h"

#include <algorithm>

#include "activity/common/Astar.h"
#include "activity/common/WalledBoard.h"
#include "app/util/Strings.h"
#include "engine/assets/DataError.h"

namespace velko::warehouse {
namespace {

constexpr char WALL_SYMBOL = '#';
constexpr char SEAT_SYMBOL = '.';
constexpr char BOX_SYMBOL = '$';
constexpr char WORKER_SYMBOL = '@';

}  // namespace

Board::Board(std::string_view map) {
    std::string text = trimmed(map);
    // A carriage return left at the end of a line would be read as one more floor cell.
    std::erase(text, '\r');
    const std::vector<std::string> lines = split(text, '\n');
    _floor = Grid<bool>(std::ranges::max(lines, {}, &std::string::size).size(), lines.size());
    for (int row = 0; row < rows(); ++row) readRow(row, lines[row]);

    // `readRow` keeps the last worker it meets, so a second one has to be found by counting.
    if (std::ranges::count(text, WORKER_SYMBOL) != 1 || !isFloor(_position.worker))
        throw DataError("a map needs one worker inside its walls:\n" + text);
    // Without seats `isSolved` would be true from the start; with equal numbers, filling the seats
    // uses up the boxes.
    if (_seats.empty() || _seats.size() != _position.boxes.size())
        throw DataError("a map needs seats, and as many boxes:\n" + text);
}

void Board::readRow(int row, std::string_view line) {
    // In a line without a wall, `find` returns `npos`, and the loop does not run.
    for (std::size_t col = line.find(WALL_SYMBOL); col < line.size(); ++col) {
        const Cell cell{static_cast<int>(col), row};
        _floor[cell] = line[col] != WALL_SYMBOL;
        if (line[col] == SEAT_SYMBOL) _seats.push_back(cell);
        if (line[col] == BOX_SYMBOL) _position.boxes.push_back(cell);
        if (line[col] == WORKER_SYMBOL) _position.worker = cell;
    }
}

std::vector<Cell> Board::floorCells() const {
    std::vector<Cell> cells = _floor.cells();
    std::erase_if(cells, [this](Cell cell) { return !isFloor(cell); });
    return cells;
}

std::optional<int> Board::boxAt(Cell cell) const {
    const auto box = std::ranges::find(_position.boxes, cell);
    if (box == _position.boxes.end()) return std::nullopt;
    return box - _position.boxes.begin();
}

bool Board::isSolved() const {
    return std::ranges::all_of(_seats, [this](Cell seat) { return boxAt(seat).has_value(); });
}

std::vector<Cell> Board::walk(Cell goal) {
    if (goal == _position.worker || !isFree(goal)) return {};
    const WalledBoard terrain(cols(), rows(), [this](Cell cell) { return !isFree(cell); });
    const auto route = Astar(terrain, {.allowDiag = false}).search(_position.worker, goal);
    // A route that costs this much counts as blocked.
    if (!route || route->cost >= WalledBoard::BLOCKED_COST) return {};

    _history.remember(_position);
    _position.worker = goal;
    // Leaves out the first cell, where the worker already stood. The whole walk is one step for
    // `undo`.
    return {route->cells.begin() + 1, route->cells.end()};
}

std::optional<Direction> Board::sideOf(Cell cell) const {
    for (const Direction direction : DIRECTIONS) {
        if (_position.worker.neighbor(direction) == cell) return direction;
    }
    return std::nullopt;
}

bool Board::push(Direction direction) {
    const Cell from = _position.worker.neighbor(direction);
    // With the worker at column 2 and a box at 3, a push to the right needs column 4 free: a wall
    // or a second box there stops it.
    const Cell to = from.neighbor(direction);
    const auto box = boxAt(from);
    if (!box || !isFree(to)) return false;

    _history.remember(_position);
    _position.worker = from;
    _position.boxes[*box] = to;
    return true;
}

bool Board::undo() {
    std::optional<Position> before = _history.undo();
    if (!before) return false;
    _position = std::move(*before);
    return true;
}

}  // namespace velko::warehouse
