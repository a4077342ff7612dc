/*
 * Reads mosaics from the level data, checks them, and keeps the state of one while tiles are put
 * and lifted. Parsing rejects plans that the later steps could not handle, so that a Mosaic can be
 * built from its holders and fixtures. The solver works on a fresh copy of the plan and tries the
 * loose tiles by backtracking, using the same put, lift and fits as the board itself.
 */
#include "Mosaic.h"

#include <algorithm>
#include <string>

#include "engine/assets/DataError.h"

namespace velko::mosaicartist {
namespace {

/// The sides in the order up, right, down, left, and the cell that each faces.
constexpr std::array<Cell, 4> FACING{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// Up (0) and down (2) swap, as do right (1) and left (3).
int opposite(int side) {
    return (side + 2) % 4;
}

// Reads four colours beginning at from; at() throws if the list is too short.
Sides readSides(const std::vector<int>& values, std::size_t from) {
    Sides sides{};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const int color = values.at(from + side);
        if (color < 0 || color >= NO_COLORS) throw DataError("a mosaic tile has a colour out of range");
        sides[side] = color;
    }
    return sides;
}

}  // namespace

Plan Plan::parse(const Json& json) {
    Plan plan{.rows = json["rows"].as<int>(), .cols = json["cols"].as<int>()};
    if (plan.rows < 1 || plan.cols < 1) throw DataError("a mosaic has no cells");
    // Holds no data of use; it serves only for the bounds check in cellOf.
    const Grid<int> cells(plan.cols, plan.rows);
    const auto cellOf = [&cells](const std::vector<int>& values) {
        if (values.size() < 2) throw DataError("a mosaic names a cell without its row and column");
        // The data gives the row first but Cell takes the column first: {2, 5} becomes column 5,
        // row 2.
        const Cell cell{values[1], values[0]};
        if (!cells.contains(cell)) throw DataError("a mosaic names a cell outside its grid");
        return cell;
    };
    for (const auto& holder : json["holders"].as<std::vector<std::vector<int>>>()) {
        const Cell cell = cellOf(holder);
        // A repeated holder would be listed twice as free in solve, and the second put there would
        // throw.
        if (std::ranges::find(plan.holders, cell) != plan.holders.end())
            throw DataError("a mosaic names a holder twice");
        plan.holders.push_back(cell);
    }
    if (json.has("fixtures")) {
        for (const auto& fixture : json["fixtures"].as<std::vector<std::vector<int>>>()) {
            // Two numbers for the cell, then the four colours, which readSides takes from index 2.
            if (fixture.size() != 6) throw DataError("a locked mosaic tile needs its cell and four colours");
            const Fixture locked{cellOf(fixture), readSides(fixture, 2)};
            if (std::ranges::find(plan.holders, locked.cell) == plan.holders.end())
                throw DataError("a locked mosaic tile stands on no holder");
            plan.fixtures.push_back(locked);
        }
    }
    for (const auto& movable : json["movables"].as<std::vector<std::vector<int>>>()) {
        if (movable.size() != 4) throw DataError("a mosaic tile needs four colours");
        plan.movables.push_back(readSides(movable, 0));
    }
    // With equal counts, a board whose holders are all filled has used each loose tile, which
    // search relies on when it turns holderOf into a placement.
    if (plan.movables.size() + plan.fixtures.size() != plan.holders.size())
        throw DataError("a mosaic has not one tile for each holder");
    return plan;
}

std::vector<std::vector<Plan>> readPlans(XmlNode data) {
    std::vector<std::vector<Plan>> plans;
    for (const XmlNode levels : data.children("levels")) {
        std::vector<Plan>& group = plans.emplace_back();
        for (const XmlNode level : levels.children("level")) {
            group.push_back(Plan::parse(Json::parse(level.text(), "a mosaic")));
        }
        if (group.empty()) throw DataError("a group of mosaics is empty");
    }
    // The first group belongs to the tutorial, so play needs at least one more.
    if (plans.size() < 2) throw DataError("there are no mosaics beside the tutorial's");
    return plans;
}

Mosaic::Mosaic(Plan plan)
    : _plan(std::move(plan)), _states(_plan.cols, _plan.rows, VOID_TILE), _tiles(_plan.cols, _plan.rows) {
    // Holders must be marked empty before the fixtures go in, because put accepts only an empty
    // holder.
    for (const Cell holder : _plan.holders) _states[holder] = EMPTY_TILE;
    for (const Fixture& fixture : _plan.fixtures) put(fixture.cell, fixture.sides);
}

// A cell outside the grid counts as void, so put and lift throw there instead of indexing past the
// edge.
int Mosaic::state(Cell cell) const {
    return _states.contains(cell) ? _states[cell] : VOID_TILE;
}

std::optional<Sides> Mosaic::tileAt(Cell cell) const {
    return _tiles.contains(cell) ? _tiles[cell] : std::nullopt;
}

// The point is measured in cells, not pixels. The far edges are excluded, so x = 2.0 belongs to
// column 2 and not to column 1.
std::optional<Cell> Mosaic::holderAt(Point point) const {
    for (const Cell holder : _plan.holders) {
        if (point.x >= holder.col && point.x < holder.col + 1 && point.y >= holder.row &&
            point.y < holder.row + 1) {
            return holder;
        }
    }
    return std::nullopt;
}

void Mosaic::put(Cell cell, const Sides& sides) {
    if (state(cell) != EMPTY_TILE) throw std::logic_error("a tile put where no empty holder is");
    _states[cell] = MOSAIC_TILE;
    _tiles[cell] = sides;
}

void Mosaic::lift(Cell cell) {
    if (state(cell) != MOSAIC_TILE) throw std::logic_error("a tile lifted where there is none");
    _states[cell] = EMPTY_TILE;
    _tiles[cell].reset();
}

// Compares only with neighbours that hold a tile; empty holders and the rim accept any colour. The
// cell itself is not looked at, so this works both before a tile is put and after.
bool Mosaic::fits(Cell cell, const Sides& sides) const {
    for (int side = 0; side < 4; ++side) {
        const std::optional<Sides> neighbour = tileAt(cell + FACING[side]);
        if (neighbour && (*neighbour)[opposite(side)] != sides[side]) return false;
    }
    return true;
}

bool Mosaic::isFinished() const {
    return std::ranges::all_of(_plan.holders, [this](Cell holder) {
        // The state is tested first, since an empty holder has no tile to dereference.
        return state(holder) == MOSAIC_TILE && fits(holder, *_tiles[holder]);
    });
}

// Fills free[next] with each unused tile that fits, then recurses to the next holder. holderOf
// maps a tile to its index in free, or -1 while unused. Each try is undone, so trial and holderOf
// return as they came.
void Mosaic::search(Mosaic& trial, const std::vector<Cell>& free, std::size_t next,
                    std::vector<int>& holderOf, std::vector<std::vector<Cell>>& found, int limit) const {
    if (std::ssize(found) >= limit) return;
    if (next == free.size()) {
        std::vector<Cell> placement;
        // Turns the result round to go by tile: holderOf {1, 0} puts movable 0 on free[1] and
        // movable 1 on free[0].
        for (const int holder : holderOf) placement.push_back(free.at(holder));
        found.push_back(std::move(placement));
        return;
    }
    const Cell cell = free[next];
    for (std::size_t tile = 0; tile < _plan.movables.size(); ++tile) {
        // Tiles are told apart by index, so two with equal sides can swap places and count as two
        // solutions.
        if (holderOf[tile] >= 0 || !trial.fits(cell, _plan.movables[tile])) continue;
        holderOf[tile] = static_cast<int>(next);
        trial.put(cell, _plan.movables[tile]);
        search(trial, free, next + 1, holderOf, found, limit);
        trial.lift(cell);
        holderOf[tile] = -1;
    }
}

std::vector<std::vector<Cell>> Mosaic::solve(int limit) const {
    // Starts from the plan, not from the current state, so only the fixtures are in place and
    // tiles put since then are ignored.
    Mosaic trial(_plan);
    std::vector<Cell> free;
    for (const Cell holder : _plan.holders) {
        if (trial.state(holder) == EMPTY_TILE) free.push_back(holder);
    }
    std::vector<int> holderOf(_plan.movables.size(), -1);
    std::vector<std::vector<Cell>> found;
    search(trial, free, 0, holderOf, found, limit);
    return found;
}

std::optional<std::vector<Cell>> Mosaic::solution() const {
    std::vector<std::vector<Cell>> found = solve(1);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

// Never more than a positive limit: with 2, a result of 1 means that the solution is unique.
int Mosaic::countSolutions(int limit) const {
    return static_cast<int>(solve(limit).size());
}

}  // namespace velko::mosaicartist
