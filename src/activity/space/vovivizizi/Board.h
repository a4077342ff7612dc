#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Grid.h"
#include "engine/assets/XmlNode.h"

namespace velko::vovivizizi {

/// The edge of a cell on whose midpoint a laser or a receiver sits, and where a beam crosses into a cell.
enum class Side { up, right, down, left };

/// A beam's way; beams only ever run at 45 degrees. South is down the screen.
enum class Heading { southEast, southWest, northWest, northEast };

/// The colours: a beam bounces off a mirror of its own colour and is stopped by one of the other.
inline constexpr int RED = 0;
inline constexpr int GREEN = 1;
inline constexpr int COLORS = 2;

/// A midpoint of a cell's edge. The one between two cells has two names: the bottom of a cell is the top of
/// the cell below it, and its right the left of the cell beside it.
struct Spot {
    Cell cell;
    Side side = Side::up;

    /// The other name of the same point, as an edge of the neighbouring cell.
    Spot across() const;
    /// In board units, from the top-left corner of cell (0, 0).
    Point point(double tileSize) const;
    bool operator==(const Spot& other) const = default;
};

struct Laser {
    int type = RED;
    Spot spot;
    Heading heading = Heading::southEast;
};

struct Mirror {
    int type = RED;
    Cell cell;
    auto operator<=>(const Mirror&) const = default;
};

struct Receiver {
    int type = RED;
    Spot spot;
};

/// One board as the data file gives it.
struct Layout {
    int rows = 0;
    int cols = 0;
    std::vector<Cell> holes;
    std::vector<Laser> lasers;
    std::vector<Mirror> mirrors;
    std::vector<Receiver> receivers;

    /// Throws a `DataError` at a board that cannot be played: a piece off the grid or of no colour, a mirror
    /// on a hole or on another, or a laser that does not shoot across its own cell.
    static Layout parse(std::string_view json);
};

/// The boards of the data file: for each level, the ones it picks from.
std::vector<std::vector<Layout>> readBoards(XmlNode data);

/// How a beam reached a point of its path.
enum class Reach {
    start,      ///< the laser's own point
    straight,   ///< it went on over ground, a hole, a laser or a receiver of the other colour
    reflected,  ///< it turned back off a mirror of its colour
    blocked,    ///< a mirror of the other colour stopped it
    boundary,   ///< it left the grid
    connected,  ///< it met a receiver of its colour
    looped,     ///< it came back to where and how it had been before, and would go round for ever
};

struct BeamPoint {
    Spot spot;
    Heading heading = Heading::southEast;
    Reach reach = Reach::start;
};

/// The rules of the lava cave: a grid of cells, some of them holes, lasers and receivers on cell edges and
/// mirrors filling whole cells. It traces the beams and moves the mirrors.
class Board {
public:
    static constexpr int GROUND_TILE = -1;
    static constexpr int HOLE_TILE = -2;
    static constexpr int NOT_TILE = -3;

    explicit Board(const Layout& layout);

    int rows() const { return _grid.rows(); }
    int cols() const { return _grid.cols(); }
    const std::vector<Laser>& lasers() const { return _lasers; }
    const std::vector<Receiver>& receivers() const { return _receivers; }
    /// In the order of the layout; each keeps its place in the list as it moves.
    const std::vector<Mirror>& mirrors() const { return _mirrors; }

    /// A ground cell (`GROUND_TILE`), a hole (`HOLE_TILE`), off the grid (`NOT_TILE`) or the colour of the
    /// mirror that stands there.
    int tile(Cell cell) const;
    bool isHole(Cell cell) const;
    /// The mirror standing on a cell, if any.
    std::optional<int> mirrorAt(Cell cell) const;
    /// Where a mirror may be put down, its own cell included.
    bool canMove(int mirror, Cell to) const;
    void move(int mirror, Cell to);

    /// From the laser's own point to where the beam ends, whose reach says how it ended.
    std::vector<BeamPoint> laserPath(const Laser& laser) const;
    /// Whether every laser's beam ends on a receiver of its colour.
    bool isSolved() const;

private:
    bool isReceiverAt(int type, const Spot& spot) const;

    Grid<int> _grid;
    std::vector<Laser> _lasers;
    std::vector<Mirror> _mirrors;
    std::vector<Receiver> _receivers;
};

}  // namespace velko::vovivizizi
