/*
 * Reads the swamp boards, keeps the rules of drawing a bridge on them, and works out the planks
 * that show it. Board holds the bridge twice, as an ordered path and as occupied tiles in the
 * grid, and append, cutBackTo and clearBridge keep the two in step. A touch starts, extends or
 * cuts back the bridge, but only a drag can bring it to the other home. Drawing is then locked
 * until test either accepts the bridge or takes it away.
 */
#include "Board.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::dot2dot {
namespace {

// The margin on either side of the band: (96 - 48) / 2 = 24.
constexpr double ACROSS_FROM = (TILE_SIZE - BRIDGE_SIZE) / 2.0;

// The distances add up to 0 for the tile itself and 2 for a diagonal one, so both are refused.
bool sharesEdge(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

/// The part of a tile's middle band that lies from `near` to `far` units away from the edge on the side of
/// `toward`, a neighbouring tile.
Rect span(Cell tile, Cell toward, double near, double far) {
    const Point corner = Point{tile.col, tile.row} * TILE_SIZE;
    const Cell step = toward - tile;
    const double length = far - near;
    if (step.col != 0) {
        // Distances from the right edge are turned into ones from the left. For tile (2, 1), 0 to
        // 48 towards the left gives x = 192, and towards the right x = 192 + 96 - 48 = 240; y is
        // 96 + 24 = 120 for both.
        const double x = step.col < 0 ? near : TILE_SIZE - far;
        return {corner + Point{x, ACROSS_FROM}, Size{length, BRIDGE_SIZE}};
    }
    const double y = step.row < 0 ? near : TILE_SIZE - far;
    return {corner + Point{ACROSS_FROM, y}, Size{BRIDGE_SIZE, length}};
}

Cell cellOf(const Json& pair, const Layout& layout) {
    const Cell cell{.col = pair[0].as<int>(), .row = pair[1].as<int>()};
    // Board indexes its grid with these cells unchecked, so they have to be within range from here
    // on.
    if (cell.col < 0 || cell.col >= layout.cols || cell.row < 0 || cell.row >= layout.rows) {
        throw DataError("a tile lies outside its board");
    }
    return cell;
}

}  // namespace

Layout Layout::parse(std::string_view json) {
    const Json board = Json::parse(json, "a swamp board");
    Layout layout{.cols = board["cols"].as<int>(), .rows = board["rows"].as<int>()};
    if (layout.cols < 1 || layout.rows < 1) throw DataError("a swamp board has no tiles");
    const std::vector<Json> homes = board["startings"].items();
    if (homes.size() != 2) throw DataError("a swamp board needs two homes");
    layout.startings = {cellOf(homes[0], layout), cellOf(homes[1], layout)};
    // A bridge cannot arrive at the home where it began, so a single tile could not serve as both.
    if (layout.startings[0] == layout.startings[1]) throw DataError("two homes on one tile");
    if (board.has("woods")) {
        for (const Json& pair : board["woods"].items()) layout.woods.push_back(cellOf(pair, layout));
    }
    return layout;
}

std::vector<std::vector<Layout>> readLevels() {
    std::vector<std::vector<Layout>> levels;
    for (const XmlNode group : dataXML().children("group")) {
        auto& boards = levels.emplace_back();
        for (const XmlNode level : group.children("level")) boards.push_back(Layout::parse(level.text()));
        if (boards.empty()) throw DataError("a level has no swamp board");
    }
    // Groups beyond the needed 5 are accepted and kept.
    if (std::ssize(levels) < NO_LEVELS) throw DataError("there are too few levels of swamp boards");
    return levels;
}

Board::Board(const Layout& layout) : _layout(layout), _coords(layout.cols, layout.rows, SWAMP_TILE) {
    for (const Cell cell : layout.woods) _coords[cell] = TREE_TILE;
    // Homes are written after the trees, so a tile listed as both is a home.
    for (const Cell cell : layout.startings) _coords[cell] = HOME_TILE;
    _drawable = true;
}

Board::Effect Board::touch(Cell cell) {
    // While a finished bridge waits for its test, and once the level is cleared, the board is only shown.
    if (!_drawable) return Effect::none;
    switch (_coords[cell]) {
        case SWAMP_TILE:
            // Without a bridge there is no end to be next to, so swamp is refused until a home has
            // been touched.
            if (!isNextToEnd(cell)) return Effect::wrong;
            append(cell);
            return Effect::select;
        case HOME_TILE:
            if (_paths.empty()) {
                _paths.push_back(cell);
                return Effect::none;
            }
            if (_paths.front() == cell) return Effect::none;
            // The bridge is only taken away; starting from this home needs another touch.
            clearBridge();
            return Effect::cleared;
        case OCCUPIED_TILE: cutBackTo(cell); return Effect::select;
        default: return Effect::none;
    }
}

Board::Effect Board::drag(Cell cell) {
    // A drag that skips a tile is ignored until it is back beside the end of the bridge.
    if (!_drawable || _paths.empty() || cell == _paths.back() || !sharesEdge(cell, _paths.back())) {
        return Effect::none;
    }
    switch (_coords[cell]) {
        case SWAMP_TILE: append(cell); return Effect::select;
        case HOME_TILE:
            // Only a bridge that has left its home gets here, as the home is otherwise the last
            // tile and was passed over above.
            if (cell == _paths.front()) return Effect::wrong;
            _drawable = false;
            _paths.push_back(cell);
            return Effect::arrived;
        default: return Effect::none;
    }
}

bool Board::test() {
    // Trees and homes do not count. On success the board stays locked, because _drawable is still
    // false from the arrival.
    if (std::ranges::count(_coords, SWAMP_TILE) == 0) return true;
    clearBridge();
    _drawable = true;
    return false;
}

bool Board::isNextToEnd(Cell cell) const {
    return !_paths.empty() && sharesEdge(cell, _paths.back());
}

void Board::append(Cell cell) {
    _coords[cell] = OCCUPIED_TILE;
    _paths.push_back(cell);
}

// The cell must be on the path, or the loop would empty it and read past its start; touch passes
// only occupied tiles, which are.
void Board::cutBackTo(Cell cell) {
    while (_paths.back() != cell) {
        if (_coords[_paths.back()] == OCCUPIED_TILE) _coords[_paths.back()] = SWAMP_TILE;
        _paths.pop_back();
    }
}

void Board::clearBridge() {
    for (const Cell cell : _paths) {
        // The path also holds one home or both, and these must not turn into swamp.
        if (_coords[cell] == OCCUPIED_TILE) _coords[cell] = SWAMP_TILE;
    }
    _paths.clear();
}

// A path of fewer than two tiles has no planks.
std::vector<Rect> bridgePieces(const std::vector<Cell>& paths) {
    constexpr double HALF = TILE_SIZE / 2.0;
    constexpr double CENTRE_FAR = TILE_SIZE - ACROSS_FROM;
    std::vector<Rect> pieces;
    for (std::size_t i = 1; i < paths.size(); ++i) {
        const Cell tile = paths[i];
        const Cell before = paths[i - 1];
        pieces.push_back(span(tile, before, 0, HALF));
        if (i + 1 == paths.size()) break;
        const Cell after = paths[i + 1];
        if (after - tile == tile - before) {
            pieces.push_back(span(tile, after, 0, HALF));
        } else {
            // At a bend the first band is carried on to the far side of the centre square, and a
            // short piece leads out. For (0, 0), (1, 0), (1, 1) the bands in the middle tile are x
            // 96 to 144 and 144 to 168 at y 24 to 72, then x 120 to 168 at y 72 to 96, which touch
            // without overlapping.
            pieces.push_back(span(tile, before, HALF, CENTRE_FAR));
            pieces.push_back(span(tile, after, 0, ACROSS_FROM));
        }
    }
    return pieces;
}

}  // namespace velko::dot2dot
