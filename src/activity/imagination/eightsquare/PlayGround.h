#pragma once

#include "Lawn.h"
#include "engine/display/Image.h"

namespace velko::eightsquare {

/// The plot as it shows: a stone frame round bare soil, and a grass tile on each grassed cell.
class PlayGround : public Node {
public:
    static constexpr double TILE_SIZE = 64;

    const Plot& plot() const { return _plot; }
    /// Lays the plate if it fits, with its top-left corner on `at`; says whether it did.
    bool add(Cell at, const Turf& turf);
    /// Bares the cells at once, and lets their grass spin away.
    void disappear(const std::vector<Cell>& cells);
    void clear();

    /// The cell nearest to a point of the plot's space, halves rounding up.
    static Cell cellAt(Point local);

private:
    void build() override;

    Plot _plot;
    Grid<Ptr<Image>> _tiles{Plot::COLS, Plot::ROWS};
    Ptr<Node> _grass;
};

}  // namespace velko::eightsquare
