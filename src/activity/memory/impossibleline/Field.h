#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/view/base/BaseDashBoard.h"
#include "engine/Geometry.h"

namespace velko::impossibleline {

/// A symbol's place: its column and the share num / den of the field's rows at which it stands.
struct Spot {
    int col = 0;
    int den = 1;
    int num = 0;
};

/// A wall as the levels give it, on a field of `DEFAULT_ROWS` rows: its top row and left column, its length
/// in rows and columns, and its turn in degrees, clockwise on the screen.
struct WallEntry {
    int row = 0;
    int col = 0;
    int rows = 1;
    int cols = 1;
    double deg = 0;
};

struct Level {
    Spot start;
    Spot finish;
    std::vector<WallEntry> walls;
};

/// One wall on the field: an upright rectangle of `size`, turned about its centre, whose turned outline's
/// bounding box has its top left at `origin`.
class Wall {
public:
    Wall(const WallEntry& entry, double rowsScale);

    Point origin() const { return _origin; }
    Size size() const { return _size; }
    double deg() const { return _deg; }
    /// Of the turned wall, from `origin`.
    Size boundingSize() const { return _bounding; }
    /// In field coordinates.
    bool contains(Point point) const;
    /// 0 inside.
    double distanceTo(Point point) const;

private:
    Point _origin;
    Size _size;
    double _deg;
    Size _bounding;
    std::array<Point, 4> _corners;  ///< in field coordinates
};

/// The field of a level at one height: where the line starts, where the heart is and the walls between.
/// Judges a line by its points and by the segments between them, so that a quick stroke cannot jump a wall.
class Field {
public:
    static constexpr double TILE_SIZE = 64;
    static constexpr int COLS = 20;
    static constexpr int DEFAULT_ROWS = 15;
    static constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
    static constexpr double HEART_REACH = 32;

    /// For a screen `height` units high.
    Field(const Level& level, int height, double heartWidth);

    static int rowsFor(int height) { return static_cast<int>((height - TOP) / TILE_SIZE); }

    int rows() const { return _rows; }
    double height() const { return _height; }
    Point start() const { return _start; }
    Point heart() const { return _heart; }
    const std::vector<Wall>& walls() const { return _walls; }

    struct Hit {
        int wall;
        Point at;
    };
    /// The first point of the line inside a wall, wall by wall in their order.
    std::optional<Hit> firstHit(const std::vector<Point>& line) const;
    bool reachesHeart(const std::vector<Point>& line) const;
    bool blocked(Point point, double clearance = 0) const;

    /// A line from the start to the heart that keeps `clearance` units from every wall and stays on the
    /// screen, if there is one; found on a grid of `step` units.
    std::optional<std::vector<Point>> route(double clearance = 20, double step = 8) const;

private:
    int _rows;
    double _height;
    Point _start;
    Point _heart;
    std::vector<Wall> _walls;
};

}  // namespace velko::impossibleline
