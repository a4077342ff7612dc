#pragma once

#include <utility>
#include <vector>

#include "engine/assets/XmlNode.h"

#include "engine/Random.h"

namespace velko::vororoduderoz {

/// One tile of a layout: its floor and the centre of the cells it stands over.
struct Tile {
    int floor = 0;
    double midRow = 0;
    double midCol = 0;
    /// Its picture, from the deal.
    int type = -1;
};

/// A stack of tiles as a `level` element lays it out.
struct Layout {
    int cols = 0;
    int rows = 0;
    int floors = 0;
    std::vector<Tile> tiles;

    /// Throws a `DataError` at a layout that cannot be dealt: one whose tiles are no multiple of four.
    static Layout parse(XmlNode level);
};

/// The rules of the stack: the tiles still standing, which of them may be picked, and the deal.
class Floors {
public:
    explicit Floors(const Layout& layout) : _tiles(layout.tiles), _stands(layout.tiles.size(), true) {}

    const Tile& tile(int i) const { return _tiles.at(i); }
    int size() const { return static_cast<int>(_tiles.size()); }
    bool stands(int i) const { return _stands.at(i); }
    bool empty() const;
    void remove(int i) { _stands.at(i) = false; }

    /// Not covered by a tile of the floor just above, and open on its left or its right.
    bool isSelectable(int i) const;
    /// In layout order.
    std::vector<int> selectable() const;
    /// Whether two selectable tiles share a picture.
    bool hasPair() const;

    /// Gives every tile of the layout a picture, each on four tiles, by taking pairs of selectable tiles
    /// away until none is left, so that taking them in that order clears the stack. A stack that ends with
    /// tiles but fewer than two to pick is dealt again. Returns the pairs, the last taken first.
    static std::vector<std::pair<int, int>> deal(Layout& layout, Random& random = rng());

private:
    std::vector<Tile> _tiles;
    std::vector<bool> _stands;
};

}  // namespace velko::vororoduderoz
