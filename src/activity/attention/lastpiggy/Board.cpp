/*
 * Holds the rules of the pen: which tiles a piece may reach, what a move removes, and when a try
 * is won or stuck. A level's JSON is checked while it is parsed, so a bad pen throws a DataError.
 * In play, targets() offers the moves, move() carries one out without checking it, and isWon() and
 * hasMove() read the resulting grid.
 */
#include "Board.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Json.h"

namespace velko::lastpiggy {
namespace {

/// Whether a piece's move may pass over that many piggies.
bool passesOver(Kind kind, int piggies) {
    switch (kind) {
        case Kind::jump: return piggies == 1;
        case Kind::oneMove: return piggies == 0;
        case Kind::teleport: return piggies >= 1;
        default: return false;
    }
}

Kind parseKind(const Json& number) {
    const auto kind = static_cast<Kind>(number.as<int>());
    // The numbers between teleport and obstacle are unused, so 9 passes while 0 and 6 to 8 throw.
    if (kind != Kind::obstacle && (kind < Kind::jump || kind > Kind::teleport)) {
        throw DataError("a pen holds an unknown kind of piece");
    }
    return kind;
}

}  // namespace

std::vector<Cell> Board::targets(Cell from) const {
    std::vector<Cell> found;
    for (const Direction direction : DIRECTIONS) {
        // Counts the unbroken run of piggies and leaves the end on the tile behind it. From column
        // 0, with piggies in columns 1 and 2 and column 3 empty, two are passed: a teleport lands
        // on 3, a jump cannot.
        int passed = 0;
        Cell end = from.neighbor(direction);
        for (; _grid.contains(end) && isPiggy(_grid[end]); end = end.neighbor(direction)) ++passed;
        if (_grid.contains(end) && _grid[end] == Kind::empty && passesOver(_grid[from], passed))
            found.push_back(end);
    }
    return found;
}

std::vector<Cell> Board::move(Cell from, Cell to) {
    const Kind kind = std::exchange(_grid[from], Kind::empty);
    _grid[to] = kind == Kind::oneMove ? Kind::oneSleep : kind;

    const Direction direction = directionOf({to.col - from.col, to.row - from.row});
    std::vector<Cell> removed;
    // This walk ends only at the target, so that must be one of targets(from).
    for (Cell cell = from.neighbor(direction); cell != to; cell = cell.neighbor(direction)) {
        _grid[cell] = Kind::empty;
        removed.push_back(cell);
    }
    return removed;
}

bool Board::isWon() const {
    return std::ranges::count_if(_grid, isPiggy) == 1;
}

bool Board::hasMove() const {
    // Empty tiles, obstacles and sleepers yield no targets, so every cell can be asked.
    return std::ranges::any_of(_grid.cells(), [this](Cell cell) { return !targets(cell).empty(); });
}

Level Level::parse(std::string_view json) {
    const Json data = Json::parse(json, "a pen of piggies");
    const int cols = data["cols"].as<int>();
    const int rows = data["rows"].as<int>();
    if (cols < 1 || rows < 1) throw DataError("a pen has no tiles");

    Grid<Kind> grid(cols, rows);
    for (const Json& piece : data["layout"].items()) {
        const Cell cell{piece[0].as<int>(), piece[1].as<int>()};
        if (!grid.contains(cell)) throw DataError("a piece lies outside its pen");
        grid[cell] = parseKind(piece[2]);
    }
    Level level{Board(std::move(grid))};
    if (data.has("help")) level.help = Help{parseKind(data["help"][0]), data["help"][1].text()};
    if (level.help && !isPiggy(level.help->kind)) throw DataError("a help bar must show a piggy");
    return level;
}

}  // namespace velko::lastpiggy
