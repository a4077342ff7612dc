/*
 * Reads the puzzles and keeps the rules of the ice. A Rink checks its JSON while it is built, and
 * step() then moves a penguin by a single cell, so a whole slide is repeated calls until one
 * returns false. readLevels() gathers the puzzles by level and throws if a group is empty or there
 * are too few groups.
 */
#include "Rink.h"

#include <algorithm>

#include "app/view/base/GameFolder.h"
#include "engine/assets/Json.h"

namespace velko::icerink {

Rink::Rink(std::string_view json) {
    const Json puzzle = Json::parse(json, "an ice rink");
    const int cols = puzzle["cols"].as<int>();
    const int rows = puzzle["rows"].as<int>();
    if (cols < 1 || rows < 1) throw DataError("an ice rink has no cells");
    _tiles = {cols, rows};
    _perfect = puzzle["perfect"].as<int>();

    const auto cellsOf = [&](std::string_view key) {
        std::vector<Cell> cells;
        for (const Json& pair : puzzle[key].items()) {
            // A pair gives the row first: [2, 5] is column 5 of row 2.
            cells.push_back({.col = pair[1].as<int>(), .row = pair[0].as<int>()});
            if (!_tiles.contains(cells.back())) throw DataError("a cell lies outside its ice rink");
        }
        return cells;
    };
    // Later kinds overwrite earlier ones, so a cell listed as both floor and wall becomes a wall.
    for (const Cell cell : cellsOf("floors")) _tiles[cell] = Tile::ground;
    for (const Cell cell : cellsOf("holes")) _tiles[cell] = Tile::hole;
    for (const Cell cell : cellsOf("walls")) _tiles[cell] = Tile::wall;
    _penguins = cellsOf("penguins");
    for (const Cell cell : _penguins) {
        // A penguin has to stand on ice; a hole under it is kept and counts as filled from the
        // start.
        if (_tiles[cell] != Tile::hole) _tiles[cell] = Tile::ground;
    }
}

bool Rink::step(int penguin, Direction direction) {
    const Cell next = _penguins.at(penguin).neighbor(direction);
    const bool isIce = _tiles.contains(next) && (_tiles[next] == Tile::ground || _tiles[next] == Tile::hole);
    if (!isIce || hasPenguin(next)) return false;
    _penguins[penguin] = next;
    return true;
}

bool Rink::isSolved() const {
    const auto isOnHole = [this](Cell cell) { return _tiles[cell] == Tile::hole; };
    // Penguins that start on different cells stay on different cells, so equal counts mean that no
    // hole is open. With three penguins and two holes, the third may stand anywhere.
    return std::ranges::count_if(_penguins, isOnHole) == std::ranges::count(_tiles, Tile::hole);
}

bool Rink::hasPenguin(Cell cell) const {
    return std::ranges::find(_penguins, cell) != _penguins.end();
}

std::vector<std::vector<Rink>> readLevels() {
    std::vector<std::vector<Rink>> levels;
    for (const XmlNode group : dataXML().children("levels")) {
        auto& puzzles = levels.emplace_back();
        for (const XmlNode level : group.children("level")) puzzles.emplace_back(level.text());
        if (puzzles.empty()) throw DataError("a level has no ice rink");
    }
    if (std::ssize(levels) < NO_LEVELS) throw DataError("there are too few levels of ice rinks");
    return levels;
}

}  // namespace velko::icerink
