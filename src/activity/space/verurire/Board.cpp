/*
 * Turns the JSON text of one flower board into a `Board`, checking the shape of cells, pairs and
 * paths on the way and handing the size limits on to the constructor.
 */
#include "Board.h"

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::verurire {
namespace {

constexpr TrailRules GARDEN{.maxCols = 10, .maxRows = 6, .maxPairs = MAX_PAIRS};

Cell cellOf(const Json& entry) {
    const auto values = entry.as<std::vector<int>>();
    if (values.size() != 2) throw DataError("a cell of a flower board is [row, col]");
    // The file puts the row first and `Cell` the column, so [2, 5] becomes column 5, row 2.
    return {values[1], values[0]};
}

std::vector<Cell> cellsOf(const Json& list) {
    std::vector<Cell> cells;
    for (const Json& entry : list.items()) cells.push_back(cellOf(entry));
    return cells;
}

}  // namespace

Board parseBoard(std::string_view json) {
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
        // Paths may be left out, and the solution then stays empty; if present, they must match
        // the pairs in number.
        if (solution.size() != pairs.size()) throw DataError("a board keeps one path a pair");
    }
    return Board(board["cols"].as<int>(), board["rows"].as<int>(), cellsOf(board["tiles"]), pairs,
                 std::move(solution), GARDEN);
}

}  // namespace velko::verurire
