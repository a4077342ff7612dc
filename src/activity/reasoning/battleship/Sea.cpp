/*
 * Holds the rules of the game without any drawing: random placement, checks on berths, the outcome
 * of shots and the computer's choice of target. Until start, a Sea knows its ships only as berths;
 * start copies them into the grid, and shoot and sunkAt then work from the grid's tiles. The
 * Gunner never looks at a Sea: it knows its own list of cells left and the hits handed to
 * remember.
 */
#include "Sea.h"

#include <algorithm>

#include "engine/assets/DataError.h"

namespace velko::battleship {
namespace {

/// Fresh starts before a fleet counts as one that does not fit.
constexpr int MAX_STARTS = 1000;

std::vector<Cell> cellsByRows() {
    return Grid<Tile>(COLS, ROWS).cells();
}

/// One pass over the cells, as they are shuffled; none when a ship finds no room anywhere.
std::optional<std::vector<Berth>> tryPlacing(const std::vector<Berth>& sizes, Random& random) {
    std::vector<Cell> cells = random.shuffled(cellsByRows());
    std::vector<Berth> placed;
    for (const Berth& size : sizes) {
        Berth ship = size.at({});
        // A turn swaps the sides, so a ship of 3 by 1 becomes 1 by 3.
        if (random.uniform() > 0.5) ship = ship.turn();
        bool found = false;
        // Every cell left is offered once; an anchor that is taken does not come back.
        for (std::size_t tries = cells.size(); tries > 0 && !found; --tries) {
            const Cell cell = cells.front();
            cells.erase(cells.begin());
            const Berth candidate = ship.at(cell);
            // Being inside is tested first, which spares the overlap test for berths that stick
            // out.
            found = candidate.isInsideSea() && std::ranges::none_of(placed, [&](const Berth& other) {
                        return candidate.overlaps(other);
                    });
            if (found) {
                // Only the anchor leaves the queue. The other cells under this ship stay in it and
                // are turned down later by the overlap test.
                placed.push_back(candidate);
            } else {
                // A refused cell goes to the back, because a smaller or differently turned ship
                // may still fit there.
                cells.push_back(cell);
            }
        }
        if (!found) return std::nullopt;
    }
    return placed;
}

}  // namespace

bool Berth::covers(Cell cell) const {
    // The far edges are exclusive: anchor column 2 with 3 columns covers columns 2, 3 and 4.
    return cell.col >= anchor.col && cell.col < anchor.col + cols && cell.row >= anchor.row &&
           cell.row < anchor.row + rows;
}

bool Berth::overlaps(const Berth& other) const {
    return std::ranges::any_of(cells(), [&](Cell cell) { return other.covers(cell); });
}

bool Berth::isInsideSea() const {
    // With 6 columns, a ship 2 wide fits at column 4 (4 + 2 = 6), while one 3 wide does not (7).
    return anchor.col >= 0 && anchor.row >= 0 && anchor.col + cols <= COLS && anchor.row + rows <= ROWS;
}

std::vector<Cell> Berth::cells() const {
    std::vector<Cell> cells;
    for (int row = anchor.row; row < anchor.row + rows; ++row) {
        for (int col = anchor.col; col < anchor.col + cols; ++col) cells.push_back({col, row});
    }
    return cells;
}

std::vector<Berth> placeAtRandom(const std::vector<Berth>& sizes, Random& random) {
    for (int start = 0; start < MAX_STARTS; ++start) {
        if (auto placed = tryPlacing(sizes, random)) return *std::move(placed);
    }
    throw DataError("the ships do not fit into the sea");
}

Sea::Sea(std::vector<Berth> ships) : _ships(std::move(ships)) {
    // Moves and turns before start leave this sum valid, since a turn only swaps cols and rows.
    for (const Berth& ship : _ships) _tilesUnderShips += ship.cols * ship.rows;
}

bool Sea::canBerth(int index, const Berth& berth) const {
    if (!berth.isInsideSea()) return false;
    for (int other = 0; other < std::ssize(_ships); ++other) {
        // The ship's own berth is skipped, so it may shift by one cell onto cells it covers now.
        if (other != index && berth.overlaps(_ships[other])) return false;
    }
    return true;
}

void Sea::start() {
    for (const Berth& ship : _ships) {
        // The grid is filled once from the berths as they are now, so ships must be in their final
        // places; a later berth call would not move these tiles.
        for (const Cell cell : ship.cells()) _coords[cell] = Tile::ship;
    }
    _started = true;
}

bool Sea::isShot(Cell cell) const {
    // The bounds test comes first, so the grid is not read for a cell outside it.
    return !_coords.contains(cell) || _coords[cell] == Tile::fire || _coords[cell] == Tile::none;
}

bool Sea::shoot(Cell cell) {
    Tile& tile = _coords[cell];
    if (tile == Tile::ship) {
        tile = Tile::fire;
        --_tilesUnderShips;
        return true;
    }
    // A cell already marked fire or none stays as it is and counts as no hit, so each ship cell
    // lowers _tilesUnderShips once at most.
    if (tile == Tile::water) tile = Tile::none;
    return false;
}

std::optional<int> Sea::sunkAt(Cell cell) const {
    for (int index = 0; index < std::ssize(_ships); ++index) {
        const Berth& ship = _ships[index];
        if (!ship.covers(cell)) continue;
        const auto cells = ship.cells();
        if (std::ranges::all_of(cells, [this](Cell part) { return _coords[part] == Tile::fire; }))
            return index;
    }
    return std::nullopt;
}

Gunner::Gunner(Random& random) : _bombs(random.shuffled(cellsByRows())) {}

std::optional<Cell> Gunner::aim() {
    // Goes from the newest hit to the oldest, passing over hits with no neighbour left on the
    // list.
    for (auto hit = _fireCoords.rbegin(); hit != _fireCoords.rend(); ++hit) {
        const auto next = std::find_if(_bombs.rbegin(), _bombs.rend(), [hit](Cell cell) {
            // For a hit at column 2, row 3 this accepts columns 1 to 3 in row 3 and rows 2 to 4 in
            // column 2, but no diagonals. The hit's own cell would match too if it were still
            // listed; cells returned by aim are not.
            return (cell.row == hit->row && std::abs(cell.col - hit->col) <= 1) ||
                   (cell.col == hit->col && std::abs(cell.row - hit->row) <= 1);
        });
        if (next == _bombs.rend()) continue;
        const Cell target = *next;
        // A reverse iterator's base lies one element past the one it refers to, so it is advanced
        // once first: for the element at index 3, next.base() is index 4 and
        // std::next(next).base() is index 3.
        _bombs.erase(std::next(next).base());
        return target;
    }
    if (_bombs.empty()) return std::nullopt;
    const Cell target = _bombs.front();
    _bombs.erase(_bombs.begin());
    return target;
}

}  // namespace velko::battleship
