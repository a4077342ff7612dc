/*
 * Reads button layouts from the data file and keeps the state of one board while strokes select
 * and cut its buttons. A stroke runs through begin(), any number of move() calls and end(); the
 * selection they share holds the origin at its front and is empty when no stroke is open. Cutting
 * only writes EMPTY into the grid, so cells keep their places and later strokes can pass over the
 * gaps.
 */
#include "Board.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/assets/Json.h"
#include "engine/assets/XmlNode.h"

namespace velko::buttonsscissors {
namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

Layout Layout::parse(std::string_view json) {
    const Json data = Json::parse(json, "a layout of buttons");
    Layout layout{.cols = data["cols"].as<int>(),
                  .rows = data["rows"].as<int>(),
                  .types = data.valueOr("types", 0),
                  .tiles = data["tiles"].as<std::vector<int>>()};
    if (layout.cols <= 0 || layout.rows <= 0 || std::ssize(layout.tiles) != layout.cols * layout.rows)
        throw DataError("a layout of buttons needs one tile for each of its cells");
    // Tiles run from -1 for an empty cell to 5; the colour counts and the button tints are indexed
    // by them.
    if (std::ranges::any_of(layout.tiles,
                            [](int tile) { return tile < Board::EMPTY || tile >= Board::COLORS; }))
        throw DataError("a button of a colour that does not exist");
    return layout;
}

std::vector<std::vector<Layout>> readLayouts(XmlNode data) {
    std::vector<std::vector<Layout>> groups;
    for (const XmlNode levels : data.children("levels")) {
        std::vector<Layout>& group = groups.emplace_back();
        for (const XmlNode level : levels.children("level")) group.push_back(Layout::parse(level.text()));
        // Game::prepare() picks from a group and clamps the level to the number of groups, so
        // neither list may be empty.
        if (group.empty()) throw DataError("a level has no layout of buttons");
    }
    if (groups.empty()) throw DataError("there are no layouts of buttons");
    return groups;
}

Board::Board(const Layout& layout) : _grid(layout.cols, layout.rows) {
    std::ranges::copy(layout.tiles, _grid.begin());
}

bool Board::isCleared() const {
    return std::ranges::all_of(_grid, [](int tile) { return tile == EMPTY; });
}

bool Board::hasLoneButton() const {
    std::array<int, COLORS> counts{};
    for (const int tile : _grid) {
        if (tile != EMPTY) ++counts.at(tile);
    }
    return std::ranges::count(counts, 1) > 0;
}

bool Board::isSelected(Cell cell) const {
    return std::ranges::find(_selection, cell) != _selection.end();
}

void Board::begin(Cell cell) {
    _selection.clear();
    // The old selection is already gone, so after a press on an empty cell move() and end() find
    // nothing to work on.
    if (at(cell) == EMPTY) return;
    _selection.push_back(cell);
    _last = cell;
}

void Board::move(Cell cell) {
    if (_selection.empty() || cell == _last) return;
    if (isSelected(cell)) {
        // Going back over the stroke keeps what it selected.
    } else if (at(cell) == EMPTY) {
        // With one colour at columns 0 and 2 and a gap at 1, entering the gap leaves only the
        // origin; entering column 2 then selects both, since the line is measured from the origin
        // again.
        selectOriginOnly();
    } else {
        updateCoordsIfPossible(cell);
    }
    _last = cell;
}

void Board::updateCoordsIfPossible(Cell cell) {
    const Cell origin = _selection.front();
    const int dx = cell.col - origin.col;
    const int dy = cell.row - origin.row;
    if (at(cell) != at(origin)) return selectOriginOnly();
    // A neighbour of the origin starts the line afresh, which lets the player turn the stroke
    // another way.
    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
        _selection = {origin, cell};
        return;
    }
    // Two across and two down is a diagonal; two across and one down is no line and falls back to
    // the origin.
    if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) return selectAlong(cell);
    selectOriginOnly();
}

void Board::selectAlong(Cell cell) {
    const Cell origin = _selection.front();
    const int color = at(origin);
    // On a row, column or true diagonal these unit steps land exactly on the cell, which is what
    // ends the loop below.
    const Cell step{sign(cell.col - origin.col), sign(cell.row - origin.row)};
    std::vector<Cell> passed;
    for (Cell on = origin + step; on != cell; on = on + step) {
        if (at(on) == EMPTY) continue;
        // Passed cells are gathered apart, so a foreign colour on the way leaves none of them
        // selected.
        if (at(on) != color) return selectOriginOnly();
        passed.push_back(on);
    }
    passed.push_back(cell);
    for (const Cell on : passed) {
        if (!isSelected(on)) _selection.push_back(on);
    }
}

std::vector<Cell> Board::end() {
    // The stroke closes whether or not it cuts; an empty result tells the caller that nothing was
    // cut.
    std::vector<Cell> cells = std::exchange(_selection, {});
    if (cells.size() < 2) return {};
    cut(cells);
    return cells;
}

void Board::cut(const std::vector<Cell>& cells) {
    for (const Cell cell : cells) _grid[cell] = EMPTY;
}

std::vector<std::vector<Cell>> Board::lineCuts() const {
    // A stroke back along the same line cuts the same buttons, so four ways suffice.
    constexpr std::array<Cell, 4> WAYS{{{1, 0}, {0, 1}, {1, 1}, {-1, 1}}};
    std::set<std::vector<Cell>> cuts;
    for (const Cell origin : _grid.cells()) {
        const int color = at(origin);
        if (color == EMPTY) continue;
        for (const Cell way : WAYS) {
            std::vector<Cell> selected{origin};
            for (Cell on = origin + way; contains(on); on = on + way) {
                if (at(on) == EMPTY) continue;
                if (at(on) != color) break;
                // Each further button makes a cut of its own: one colour at columns 0, 1 and 2
                // gives 0-1 and 0-1-2 from the first, then 1-2 from the second.
                selected.push_back(on);
                std::vector<Cell> sorted = selected;
                std::ranges::sort(
                    sorted, [](Cell a, Cell b) { return std::pair(a.row, a.col) < std::pair(b.row, b.col); });
                cuts.insert(std::move(sorted));
            }
        }
    }
    return {cuts.begin(), cuts.end()};
}

}  // namespace velko::buttonsscissors
