/*
 * Turns a level's data into tiles, decides which of them are free, and deals pictures so that the
 * stack can be cleared. Layout::parse() yields tiles without pictures; Floors::deal() then plays a
 * trial stack down to nothing, two free tiles at a time, and gives each pair one picture. A tile
 * taken away is only marked in `_stands`, so indices hold for the whole round.
 */
#include "Floors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::vororoduderoz {

Layout Layout::parse(XmlNode level) {
    Layout layout{level.intAttribute("cols"), level.intAttribute("rows"), level.intAttribute("floors"), {}};
    for (const XmlNode entry : level.children("layout")) {
        const Json json = Json::parse(entry.text(), "a layout");
        const int floor = json["floor"].as<int>();
        if (json["type"].text() == "single") {
            for (const Json& run : json["blocks"].items()) {
                const int row = run[0].as<int>();
                // A run is a row with its first and last column, both included: [2, 3, 5] gives
                // columns 3, 4 and 5 of row 2.
                for (int col = run[1].as<int>(); col <= run[2].as<int>(); ++col) {
                    layout.tiles.push_back({floor, static_cast<double>(row), static_cast<double>(col)});
                }
            }
            continue;
        }
        for (const Json& block : json["blocks"].items()) {
            const std::vector<std::vector<int>> cells = block.as<std::vector<std::vector<int>>>();
            Tile tile{floor, 0, 0};
            for (const std::vector<int>& cell : cells) {
                tile.midRow += cell.at(0);
                tile.midCol += cell.at(1);
            }
            // The sums become means: cells (0, 0), (0, 1), (1, 0) and (1, 1) give the centre 0.5,
            // 0.5.
            tile.midRow /= static_cast<double>(cells.size());
            tile.midCol /= static_cast<double>(cells.size());
            layout.tiles.push_back(tile);
        }
    }
    if (layout.tiles.empty() || layout.tiles.size() % 4 != 0) {
        throw DataError("a layout of " + std::to_string(layout.tiles.size()) +
                        " tiles, which is no multiple of four");
    }
    return layout;
}

bool Floors::empty() const {
    return std::ranges::none_of(_stands, [](bool stands) { return stands; });
}

// Does not look at whether tile i itself stands, so callers ask that first.
bool Floors::isSelectable(int i) const {
    const Tile& tile = _tiles.at(i);
    bool left = true;
    bool right = true;
    for (int j = 0; j < size(); ++j) {
        if (j == i || !_stands[j]) continue;
        const Tile& other = _tiles[j];
        // Tiles less than one row apart touch: a neighbour half a row lower still counts, one a
        // full row lower does not.
        const double rows = std::abs(other.midRow - tile.midRow);
        if (other.floor == tile.floor + 1 && std::abs(other.midCol - tile.midCol) < 1 && rows < 1)
            return false;
        if (other.floor != tile.floor || rows >= 1) continue;
        // A side is closed only from exactly one column away; a neighbour 1.5 columns off leaves
        // it open.
        if (other.midCol == tile.midCol - 1) left = false;
        if (other.midCol == tile.midCol + 1) right = false;
    }
    return left || right;
}

std::vector<int> Floors::selectable() const {
    std::vector<int> tiles;
    for (int i = 0; i < size(); ++i) {
        if (_stands[i] && isSelectable(i)) tiles.push_back(i);
    }
    return tiles;
}

bool Floors::hasPair() const {
    std::vector<int> types;
    for (const int i : selectable()) types.push_back(_tiles[i].type);
    std::ranges::sort(types);
    return std::ranges::adjacent_find(types) != types.end();
}

std::vector<std::pair<int, int>> Floors::deal(Layout& layout, Random& random) {
    const int count = static_cast<int>(layout.tiles.size());
    std::vector<std::pair<int, int>> pairs;
    while (static_cast<int>(pairs.size()) < count / 2) {
        pairs.clear();
        Floors floors(layout);
        while (static_cast<int>(pairs.size()) < count / 2) {
            std::vector<int> free = floors.selectable();
            if (free.size() < 2) break;  // the last tiles lie one on the other: deal again
            free = random.shuffled(std::move(free));
            // Both are free at the same moment, and taking one away never blocks the other.
            pairs.insert(pairs.begin(), {free[0], free[1]});
            floors.remove(free[0]);
            floors.remove(free[1]);
        }
    }
    std::vector<int> types;
    // One entry stands for a pair, so each kind comes twice: eight tiles give 0, 0, 1, 1. This
    // relies on a tile count that is a multiple of four.
    for (int kind = 0; kind < count / 4; ++kind) types.insert(types.end(), 2, kind);
    types = random.shuffled(std::move(types));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        layout.tiles[pairs[i].first].type = types[i];
        layout.tiles[pairs[i].second].type = types[i];
    }
    return pairs;
}

}  // namespace velko::vororoduderoz
