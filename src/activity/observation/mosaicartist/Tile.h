#pragma once

#include "Mosaic.h"
#include "engine/Random.h"
#include "engine/display/Image.h"

namespace velko::mosaicartist {

inline constexpr int TILE_SIZE = 128;

/// The colours that the indexes of the sides stand for. Its order changes with every finished mosaic and
/// never goes back while the application runs, so each mosaic comes in new colours.
class Palette {
public:
    static Palette& shared();

    Color at(int index) const { return _colors.at(index); }
    /// Afterwards no index keeps its colour.
    void shuffle(Random& random) { random.shuffle(_colors); }

private:
    std::array<Color, NO_COLORS> _colors{0x008A00, 0x1BA1E2, 0x6A00FF, 0xF472D0,
                                         0xE51400, 0xF0A30A, 0xE3C800, 0x825A2C};
};

/// A square cut along both diagonals into four triangles, one a side, each in the colour of its side; a
/// locked tile is set in its holder for good.
class Tile : public Node {
public:
    /// Shows the sides in the palette's colours of the moment.
    void init(const Sides& sides, bool locked);

    const Sides& sides() const { return _sides; }
    bool locked() const { return _locked; }

    /// The cell it fills, or none while it lies in the tray or is carried.
    std::optional<Cell> cell;
    /// Its place in the tray.
    Point origin;

private:
    void build() override;

    Sides _sides{};
    bool _locked = false;
    std::array<Ptr<Image>, 4> _triangles;
    Ptr<Node> _lock;
};

}  // namespace velko::mosaicartist
