/*
 * Turns a level's grid entries into walls, a start and a heart in screen units, then judges lines
 * against them. A wall works out its four turned corners once, and both its inside test and its
 * distance rest on them. firstHit() samples a drawn line closely enough to catch walls between its
 * points, while route() searches a grid for a line that keeps its distance from the walls and
 * passes the result through firstHit() as well. After construction nothing here changes the field.
 */
#include "Field.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace velko::impossibleline {
namespace {

/// How finely a segment between two points of a line is walked.
constexpr double SEGMENT_STEP = 2;
constexpr std::array<std::pair<int, int>, 4> STEPS{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Positive when c lies clockwise of the direction from a to b on a screen whose y grows downwards,
// and 0 when all three are in line.
double cross(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // This is the squared length, which turns the dot product below into a share of the segment
    // from 0 to 1. A segment of no length is treated as the point a.
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

Point symbolCenter(const Spot& spot, int rows) {
    // Integer division rounds down: on 15 rows a share of 1 / 2 gives row 7. The share must stay
    // below 1 to keep the symbol on the field.
    const int row = rows * spot.num / spot.den;
    return {spot.col * Field::TILE_SIZE + Field::TILE_SIZE / 2,
            Field::TOP + row * Field::TILE_SIZE + Field::TILE_SIZE / 2};
}

}  // namespace

Wall::Wall(const WallEntry& entry, double rowsScale) : _deg(entry.deg) {
    // Only walls longer than one row follow the screen's height, rounded up to whole tiles: at a
    // scale of 0.8, 4 rows give 3.2 and so 4, and 8 rows give 7. A single row stays one tile
    // thick.
    const double height =
        entry.rows > 1 ? std::ceil(entry.rows * rowsScale) * Field::TILE_SIZE : entry.rows * Field::TILE_SIZE;
    _size = {entry.cols * Field::TILE_SIZE, height};
    _origin = {entry.col * Field::TILE_SIZE, std::ceil(entry.row * rowsScale) * Field::TILE_SIZE};
    const double turn = radians(entry.deg);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    _bounding = {std::abs(_size.width * c) + std::abs(_size.height * s),
                 std::abs(_size.width * s) + std::abs(_size.height * c)};
    // The entry places the turned outline's box, so the centre comes from the box and not from the
    // unturned size.
    const Point middle = _origin + Point{_bounding.width / 2, _bounding.height / 2};
    const std::array<Point, 4> local{
        Point{-_size.width / 2, -_size.height / 2}, Point{_size.width / 2, -_size.height / 2},
        Point{_size.width / 2, _size.height / 2}, Point{-_size.width / 2, _size.height / 2}};
    for (int i = 0; i < 4; ++i) {
        _corners[i] = middle + Point{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
    }
}

double Wall::distanceTo(Point point) const {
    if (contains(point)) return 0;
    double nearest = INFINITY;
    for (int i = 0; i < 4; ++i)
        nearest = std::min(nearest, distanceToSegment(point, _corners[i], _corners[(i + 1) % 4]));
    return nearest;
}

bool Wall::contains(Point point) const {
    // The corners run clockwise on the screen, so a point inside is on the same side of all four
    // edges. Points on an edge count as inside.
    for (int i = 0; i < 4; ++i) {
        if (cross(_corners[i], _corners[(i + 1) % 4], point) < 0) return false;
    }
    return true;
}

// _start is computed from _rows, so _rows must stay declared before it in the class.
Field::Field(const Level& level, int height, double heartWidth)
    : _rows(rowsFor(height)), _height(height), _start(symbolCenter(level.start, _rows)) {
    const double rowsScale = static_cast<double>(_rows) / DEFAULT_ROWS;
    _heart = symbolCenter(level.finish, _rows);
    // The heart stands by the left edge of its cell's centre as far as it is wider than a cell.
    _heart.x = level.finish.col * TILE_SIZE + std::floor((TILE_SIZE - heartWidth) / 2);
    for (const WallEntry& entry : level.walls) _walls.emplace_back(entry, rowsScale);
}

std::optional<Field::Hit> Field::firstHit(const std::vector<Point>& line) const {
    // Walls form the outer loop, so a line through two walls reports the one listed first, even if
    // it met the other earlier.
    for (int index = 0; index < std::ssize(_walls); ++index) {
        const Wall& wall = _walls[index];
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (wall.contains(line[i])) return Hit{index, line[i]};
            if (i + 1 == line.size()) break;
            const Point from = line[i];
            const Point to = line[i + 1];
            // Points 7 units apart give 4 steps, so three samples 1.75 apart. Equal points give 0
            // steps and no samples.
            const int steps =
                static_cast<int>(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / SEGMENT_STEP));
            for (int step = 1; step < steps; ++step) {
                const Point between = from + (to - from) * (static_cast<double>(step) / steps);
                if (wall.contains(between)) return Hit{index, between};
            }
        }
    }
    return std::nullopt;
}

bool Field::reachesHeart(const std::vector<Point>& line) const {
    return std::ranges::any_of(
        line, [this](Point p) { return std::hypot(p.x - _heart.x, p.y - _heart.y) < HEART_REACH; });
}

bool Field::blocked(Point point, double clearance) const {
    return std::ranges::any_of(_walls, [&](const Wall& wall) { return wall.distanceTo(point) <= clearance; });
}

std::optional<std::vector<Point>> Field::route(double clearance, double step) const {
    const int cols = static_cast<int>(COLS * TILE_SIZE / step);
    const int rows = static_cast<int>(_height / step);
    const auto at = [step](int c, int r) { return Point{(c + 0.5) * step, (r + 0.5) * step}; };
    const auto cellOf = [step](Point p) {
        return std::pair{static_cast<int>(p.x / step), static_cast<int>(p.y / step)};
    };
    // Breadth-first search: -2 marks a cell not yet seen and -1 the start, which ends the walk
    // back.
    std::vector<int> parent(cols * rows, -2);
    const auto [sc, sr] = cellOf(_start);
    std::queue<int> open;
    parent[sr * cols + sc] = -1;
    open.push(sr * cols + sc);
    while (!open.empty()) {
        const int cell = open.front();
        open.pop();
        const Point here = at(cell % cols, cell / cols);
        // Stops one step further inside the heart's reach than a line needs, with the defaults
        // within 24 units and not 32.
        if (std::hypot(here.x - _heart.x, here.y - _heart.y) < HEART_REACH - step) {
            std::vector<Point> line;
            for (int c = cell; c >= 0; c = parent[c]) line.push_back(at(c % cols, c / cols));
            line.back() = _start;
            std::ranges::reverse(line);
            // The start cell was never tested against the walls and its centre has just been
            // replaced by the exact start, so the whole line is checked again.
            if (firstHit(line)) return std::nullopt;
            return line;
        }
        for (const auto& [dc, dr] : STEPS) {
            const int c = cell % cols + dc;
            const int r = cell / cols + dr;
            if (c < 0 || r < 0 || c >= cols || r >= rows || parent[r * cols + c] != -2) continue;
            if (blocked(at(c, r), clearance)) continue;
            parent[r * cols + c] = cell;
            open.push(r * cols + c);
        }
    }
    return std::nullopt;
}

}  // namespace velko::impossibleline
