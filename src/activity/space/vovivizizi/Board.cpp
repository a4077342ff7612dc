/*
 * Reads boards from XML and JSON, refuses those that break the rules, and traces beams over the
 * ones that pass. `readBoards` hands each text to `Layout::parse`, which ends in `check`, and a
 * `Board` is then built from the layout. The board keeps each mirror twice, in `_mirrors` and as a
 * colour in `_grid`, and `move` changes both together. `laserPath` reads the grid through `tile`
 * and works the path out anew at each call, so `isSolved` always answers for the mirrors as they
 * stand.
 */
#include "Board.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/assets/Json.h"

namespace velko::vovivizizi {
namespace {

// `Side` and `Heading` have four values each, so one bound serves both in `enumAt`.
constexpr int SIDES = 4;

struct Step {
    int cols;
    int rows;
};

Step stepOf(Heading heading) {
    switch (heading) {
        case Heading::southEast: return {1, 1};
        case Heading::southWest: return {-1, 1};
        case Heading::northWest: return {-1, -1};
        case Heading::northEast: return {1, -1};
    }
    return {};
}

// The inverse of `stepOf`. Only the signs count, so {-1, 1} gives southWest.
Heading headingOf(Step step) {
    if (step.rows > 0) return step.cols > 0 ? Heading::southEast : Heading::southWest;
    return step.cols > 0 ? Heading::northEast : Heading::northWest;
}

bool isLevel(Side side) {
    return side == Side::up || side == Side::down;
}

/// The side of the cell that a beam entering it there leaves it by.
Side exitSide(Side from, Heading heading) {
    // At 45 degrees a beam runs from the midpoint of one edge to the midpoint of an adjoining one,
    // never to the opposite edge. Entering by the left and heading southEast, it has a row step of
    // 1 and leaves by the bottom.
    const Step step = stepOf(heading);
    if (isLevel(from)) return step.cols > 0 ? Side::right : Side::left;
    return step.rows > 0 ? Side::down : Side::up;
}

/// Whether a beam on that edge, going that way, runs into the cell rather than out of it.
bool entersCell(Side side, Heading heading) {
    const Step step = stepOf(heading);
    switch (side) {
        case Side::up: return step.rows > 0;
        case Side::down: return step.rows < 0;
        case Side::left: return step.cols > 0;
        case Side::right: return step.cols < 0;
    }
    return false;
}

// The data gives the row before the column, while a `Cell` takes the column first: [3, 5] read
// from 0 is column 5, row 3.
Cell cellAt(const Json& item, int first) {
    return {item[first + 1].as<int>(), item[first].as<int>()};
}

template <class Enum>
Enum enumAt(const Json& item, int index, const char* what) {
    const int value = item[index].as<int>();
    // The number is the enumerator's place in its declaration, so it must be 0 to 3 before the
    // cast.
    if (value < 0 || value >= SIDES) throw DataError(std::string("a board with no such ") + what);
    return static_cast<Enum>(value);
}

// A colour serves as an index into tables of `COLORS` entries and as a tile value in the grid.
// Refusing negatives keeps it apart from ground, hole and off-grid, which are -1 to -3.
int typeAt(const Json& item) {
    const int type = item[0].as<int>();
    if (type < 0 || type >= COLORS) throw DataError("a board piece of no colour");
    return type;
}

// Holes are gathered first, because mirrors and lasers are tested against them. A hole listed
// twice passes, and receivers need only lie on the grid.
void check(const Layout& layout) {
    const Grid<int> grid(layout.cols, layout.rows);
    const auto inside = [&grid](Cell cell, const char* what) {
        if (!grid.contains(cell)) throw DataError(std::string("a board with ") + what + " off its grid");
    };
    std::set<Cell> holes;
    for (const Cell hole : layout.holes) {
        inside(hole, "a hole");
        holes.insert(hole);
    }
    std::set<Cell> taken;
    for (const Mirror& mirror : layout.mirrors) {
        inside(mirror.cell, "a mirror");
        if (holes.contains(mirror.cell) || !taken.insert(mirror.cell).second) {
            throw DataError("a board with a mirror on a hole or on another mirror");
        }
    }
    if (layout.lasers.empty()) throw DataError("a board without a laser");
    for (const Laser& laser : layout.lasers) {
        inside(laser.spot.cell, "a laser");
        // `laserPath` crosses the laser's own cell without looking at its tile, so that cell must
        // be a hole and the beam must head into it.
        if (!holes.contains(laser.spot.cell) || !entersCell(laser.spot.side, laser.heading)) {
            throw DataError("a board with a laser that does not shoot across its own hole");
        }
    }
    for (const Receiver& receiver : layout.receivers) inside(receiver.spot.cell, "a receiver");
}

}  // namespace

// The right of cell (2, 3) becomes the left of (3, 3), and a second call leads back. The result
// may lie off the grid, as column -1 does.
Spot Spot::across() const {
    switch (side) {
        case Side::up: return {{cell.col, cell.row - 1}, Side::down};
        case Side::right: return {{cell.col + 1, cell.row}, Side::left};
        case Side::down: return {{cell.col, cell.row + 1}, Side::up};
        case Side::left: return {{cell.col - 1, cell.row}, Side::right};
    }
    return *this;
}

// With tiles of 128, the top edge of column 1, row 2 gives (128 + 64, 256), which is (192, 256).
Point Spot::point(double tileSize) const {
    const double left = cell.col * tileSize;
    const double top = cell.row * tileSize;
    const double half = tileSize / 2;
    switch (side) {
        case Side::up: return {left + half, top};
        case Side::right: return {left + tileSize, top + half};
        case Side::down: return {left + half, top + tileSize};
        case Side::left: return {left, top + half};
    }
    return {left, top};
}

Layout Layout::parse(std::string_view json) {
    const Json data = Json::parse(json, "a board");
    Layout layout{.rows = data["rows"].as<int>(), .cols = data["cols"].as<int>()};
    // Comes before `check`, which builds a grid of this size.
    if (layout.rows <= 0 || layout.cols <= 0) throw DataError("a board without cells");
    for (const Json& hole : data["holes"].items()) layout.holes.push_back(cellAt(hole, 0));
    for (const Json& laser : data["lasers"].items()) {
        layout.lasers.push_back({.type = typeAt(laser),
                                 .spot = {cellAt(laser, 1), enumAt<Side>(laser, 3, "edge")},
                                 .heading = enumAt<Heading>(laser, 4, "direction")});
    }
    for (const Json& mirror : data["mirrors"].items()) {
        layout.mirrors.push_back({.type = typeAt(mirror), .cell = cellAt(mirror, 1)});
    }
    for (const Json& receiver : data["receivers"].items()) {
        layout.receivers.push_back(
            {.type = typeAt(receiver), .spot = {cellAt(receiver, 1), enumAt<Side>(receiver, 3, "edge")}});
    }
    // Must come last, since it compares the pieces with one another.
    check(layout);
    return layout;
}

std::vector<std::vector<Layout>> readBoards(XmlNode data) {
    std::vector<std::vector<Layout>> groups;
    for (const XmlNode levels : data.children("levels")) {
        std::vector<Layout>& group = groups.emplace_back();
        for (const XmlNode level : levels.children("level")) group.push_back(Layout::parse(level.text()));
        // Whoever picks a board from a group can count on there being one.
        if (group.empty()) throw DataError("a level without boards");
    }
    if (groups.empty()) throw DataError("the data file has no boards");
    return groups;
}

Board::Board(const Layout& layout)
    : _grid(layout.cols, layout.rows, GROUND_TILE),
      _lasers(layout.lasers),
      _mirrors(layout.mirrors),
      _receivers(layout.receivers) {
    // Mirrors are written after holes and would overwrite them; `check` has ruled out a cell with
    // both.
    for (const Cell hole : layout.holes) _grid[hole] = HOLE_TILE;
    for (const Mirror& mirror : _mirrors) _grid[mirror.cell] = mirror.type;
}

// Answers for cells off the grid too, which `laserPath` and `canMove` rely on to find the edge.
int Board::tile(Cell cell) const {
    return _grid.contains(cell) ? _grid[cell] : NOT_TILE;
}

bool Board::isHole(Cell cell) const {
    return tile(cell) == HOLE_TILE;
}

std::optional<int> Board::mirrorAt(Cell cell) const {
    const auto found = std::ranges::find(_mirrors, cell, &Mirror::cell);
    if (found == _mirrors.end()) return std::nullopt;
    return static_cast<int>(found - _mirrors.begin());
}

bool Board::canMove(int mirror, Cell to) const {
    // A mirror's own cell holds its colour rather than ground, hence the separate test. Holes,
    // other mirrors and cells off the grid are refused.
    return _mirrors.at(mirror).cell == to || tile(to) == GROUND_TILE;
}

void Board::move(int mirror, Cell to) {
    if (!canMove(mirror, to)) throw std::logic_error("a mirror put where none may stand");
    Mirror& moved = _mirrors.at(mirror);
    // The old cell is cleared before the new one is filled. When both are the same cell, the other
    // order would wipe the mirror from the grid.
    _grid[moved.cell] = GROUND_TILE;
    moved.cell = to;
    _grid[to] = moved.type;
}

// Compares one name of the point only, so `laserPath` asks for both.
bool Board::isReceiverAt(int type, const Spot& spot) const {
    return std::ranges::any_of(
        _receivers, [&](const Receiver& receiver) { return receiver.type == type && receiver.spot == spot; });
}

// Each pass takes the beam across one cell, from `spot` to the edge it leaves by, then looks at
// the cell beyond. From the left of (1, 1) heading southEast it leaves by the bottom and enters
// (1, 2) by the top; over ground, the next pass leaves that cell by the right.
std::vector<BeamPoint> Board::laserPath(const Laser& laser) const {
    std::vector<BeamPoint> path{{laser.spot, laser.heading, Reach::start}};
    Spot spot = laser.spot;
    Heading heading = laser.heading;
    // Crossings are reversible, so a beam can only come round again through the laser's own hole; it would
    // then run for ever.
    std::set<std::tuple<Cell, int, int>> seen;
    for (;;) {
        // Cell, edge and heading together settle the rest of the path, so a repeat proves a loop.
        // The last point is relabelled and none is added.
        if (!seen.emplace(spot.cell, static_cast<int>(spot.side), static_cast<int>(heading)).second) {
            path.back().reach = Reach::looped;
            return path;
        }
        const Spot leaving{spot.cell, exitSide(spot.side, heading)};
        const Spot entering = leaving.across();
        // Tested before the tile ahead, so a receiver on a mirror's face or on the rim of the grid
        // still catches the beam.
        if (isReceiverAt(laser.type, leaving) || isReceiverAt(laser.type, entering)) {
            path.push_back({leaving, heading, Reach::connected});
            return path;
        }
        const int ahead = tile(entering.cell);
        if (ahead == NOT_TILE) {
            path.push_back({entering, heading, Reach::boundary});
            return path;
        }
        if (ahead != GROUND_TILE && ahead != HOLE_TILE && ahead != laser.type) {
            path.push_back({entering, heading, Reach::blocked});
            return path;
        }
        // Also added in front of a mirror of the beam's colour, so a bounce leaves two entries for
        // one point: straight, then reflected.
        path.push_back({entering, heading, Reach::straight});
        spot = entering;
        if (ahead == laser.type) {
            // Off a level face the beam turns back up or down, off an upright one back sideways.
            Step step = stepOf(heading);
            (isLevel(entering.side) ? step.rows : step.cols) *= -1;
            heading = headingOf(step);
            // The beam stays in the cell it was crossing; `entering` would carry it on inside the
            // mirror.
            spot = leaving;
            path.push_back({leaving, heading, Reach::reflected});
        }
    }
}

// Would hold for a board without lasers, which `check` refuses.
bool Board::isSolved() const {
    return std::ranges::all_of(
        _lasers, [this](const Laser& laser) { return laserPath(laser).back().reach == Reach::connected; });
}

}  // namespace velko::vovivizizi
