#include "Board.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::verurire {
namespace {

constexpr int MAX_ROWS = 6;
constexpr int MAX_COLS = 10;

Cell cellOf(const Json& entry) {
    const auto values = entry.as<std::vector<int>>();
    if (values.size() != 2) throw DataError("a cell of a flower board is [row, col]");
    return {values[1], values[0]};
}

std::vector<Cell> cellsOf(const Json& list) {
    std::vector<Cell> cells;
    for (const Json& entry : list.items()) cells.push_back(cellOf(entry));
    return cells;
}

bool besides(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

std::string where(Cell cell) {
    return " at row " + std::to_string(cell.row) + ", column " + std::to_string(cell.col);
}

}  // namespace

Board Board::parse(std::string_view json) {
    const Json board = Json::parse(json, "a flower board");
    std::vector<std::array<Cell, 2>> pairs;
    for (const Json& pair : board["flowers"].items()) {
        const std::vector<Cell> cells = cellsOf(pair);
        if (cells.size() != 2) throw DataError("a pair of flowers has two cells");
        pairs.push_back({cells[0], cells[1]});
    }
    std::vector<std::vector<Cell>> solution;
    if (board.has("paths")) {
        for (const Json& path : board["paths"].items()) solution.push_back(cellsOf(path));
        if (solution.size() != pairs.size()) throw DataError("a board keeps one path a pair");
    }
    return Board(board["cols"].as<int>(), board["rows"].as<int>(), cellsOf(board["tiles"]), pairs,
                 std::move(solution));
}

Board::Board(int cols, int rows, const std::vector<Cell>& tiles,
             const std::vector<std::array<Cell, 2>>& pairs, std::vector<std::vector<Cell>> solution)
    : _solution(std::move(solution)) {
    if (cols < 1 || rows < 1 || cols > MAX_COLS || rows > MAX_ROWS) {
        throw DataError("a flower board has 1 to " + std::to_string(MAX_ROWS) + " rows and 1 to " +
                        std::to_string(MAX_COLS) + " columns");
    }
    _grid = Grid<int>(cols, rows, VACANT_TILE);
    for (const Cell tile : tiles) {
        if (!_grid.contains(tile)) throw DataError("a ground tile lies off the board" + where(tile));
        if (_grid[tile] != VACANT_TILE) throw DataError("a ground tile is listed twice" + where(tile));
        _grid[tile] = EMPTY_TILE;
    }
    if (pairs.empty() || std::ssize(pairs) > MAX_PAIRS)
        throw DataError("a flower board has 1 to " + std::to_string(MAX_PAIRS) + " pairs");
    for (int type = 0; type < std::ssize(pairs); ++type) {
        for (const Cell cell : pairs[type]) {
            if (!_grid.contains(cell) || _grid[cell] != EMPTY_TILE)
                throw DataError("a flower stands on no free ground" + where(cell));
            _grid[cell] = type;
            _flowers.push_back({.type = type, .cell = cell});
        }
    }
    if (!_solution.empty() && std::ssize(_solution) != this->pairs())
        throw DataError("a board keeps one path a pair");
}

int Board::partnerOf(int flower) const {
    const int type = _flowers.at(flower).type;
    for (int other = 0; other < std::ssize(_flowers); ++other) {
        if (other != flower && _flowers[other].type == type) return other;
    }
    throw std::logic_error("a flower without its partner");
}

void Board::clearPiping(int flower) {
    for (const int member : {flower, partnerOf(flower)}) {
        Flower& each = _flowers[member];
        shortenTo(each, 0);
        each.connected = false;
    }
}

void Board::shortenTo(Flower& flower, std::size_t length) {
    for (std::size_t index = length; index < flower.pipes.size(); ++index)
        _grid[flower.pipes[index]] = EMPTY_TILE;
    flower.pipes.resize(std::min(length, flower.pipes.size()));
}

Step Board::touchBegan(Cell cell) {
    if (!_grid.contains(cell)) return Step::none;
    const int value = _grid[cell];
    if (value < 0) return Step::none;
    if (value < PIPE) {
        const auto flower =
            std::ranges::find_if(_flowers, [cell](const Flower& f) { return f.cell == cell; });
        _current = static_cast<int>(flower - _flowers.begin());
        // Drawing always starts afresh from the flower touched.
        clearPiping(*_current);
    }
    return Step::selected;
}

Step Board::touchMoved(Cell cell) {
    if (!_current) return Step::none;
    if (!_grid.contains(cell)) {
        clearPiping(*_current);
        _current.reset();
        return Step::wrong;
    }
    Flower& flower = _flowers[*_current];
    const int value = _grid[cell];
    const Cell end = flower.pipes.empty() ? flower.cell : flower.pipes.back();
    if (value == VACANT_TILE) return Step::none;
    if (value >= 0 && value < PIPE) {
        const int partner = partnerOf(*_current);
        // The trail must have come up beside the partner, or an unsolved board could pass.
        if (cell != _flowers[partner].cell || !besides(end, cell)) return Step::none;
        flower.connected = true;
        _flowers[partner].connected = true;
        _current.reset();
        return Step::joined;
    }
    if (value >= PIPE && value != PIPE + flower.type) return Step::none;
    const auto laid = std::ranges::find(flower.pipes, cell);
    if (laid != flower.pipes.end()) {
        shortenTo(flower, static_cast<std::size_t>(laid - flower.pipes.begin()) + 1);
        return Step::shortened;
    }
    if (!besides(end, cell)) return Step::none;
    flower.pipes.push_back(cell);
    _grid[cell] = PIPE + flower.type;
    return Step::selected;
}

bool Board::touchEnded() {
    _current.reset();
    return isSolved();
}

bool Board::isSolved() const {
    return std::ranges::none_of(_grid, [](int value) { return value == EMPTY_TILE; }) &&
           std::ranges::all_of(_flowers, [](const Flower& flower) { return flower.connected; });
}

}  // namespace velko::verurire
