/*
 * Reads the holes from the level data and turns each one's tiles into outlines. Reading checks
 * that the tiles run column by column from the left, and both outlines rely on that order.
 * ground() and soil() share one walk over the tiles and differ only at the cup and the ponds.
 */
#include "Course.h"

#include "engine/assets/Json.h"

namespace velko::ruvavuru {
namespace {

using Type = Course::Type;
using Points = std::vector<Point>;

constexpr double TILE = Course::TILE_WIDTH;
constexpr double STEP = Course::TILE_HEIGHT;
/// Below the bottom of the tallest screen.
constexpr double BEDROCK = 256;
/// Low enough for a hard stroke to lift the ball clear before the bush has braked it.
constexpr Size BUSH_SIZE{TILE, 36};
constexpr Size POND_SIZE{TILE, 32};
constexpr int BUSH = 0;
constexpr int POND = 1;

// The data names the row first: [2, 5] is row 2, column 5.
Cell readCell(const Json& entry) {
    return {.col = entry[1].as<int>(), .row = entry[0].as<int>()};
}

Course::Tile readTile(const Json& entry, int col) {
    const Course::Tile tile{readCell(entry), static_cast<Type>(entry[2].as<int>())};
    if (tile.cell.col != col || tile.type < Type::pondTile || tile.type > Type::rightBank) {
        throw DataError("a hole's tile " + std::to_string(col) + " is out of order or of an unknown type");
    }
    return tile;
}

Course readCourse(const Json& json) {
    Course course{.holecup = readCell(json["holecup"]), .teebox = readCell(json["teebox"])};
    for (int col = 0; col < Course::NUM_TILES; ++col)
        course.tiles.push_back(readTile(json["tiles"][col], col));
    if (!json.has("obstacles")) return course;

    for (const Json& obstacle : json["obstacles"].items()) {
        const Point corner = Course::cornerOf(readCell(obstacle));
        const int kind = obstacle[2].as<int>();
        // y grows downwards, so a bush in row 2 stands on y = 32 and reaches up to -4, while a
        // pond there goes down to 64.
        if (kind == BUSH) course.bushes.emplace_back(corner - Point{0, BUSH_SIZE.height}, BUSH_SIZE);
        if (kind == POND) course.ponds.emplace_back(corner, POND_SIZE);
    }
    return course;
}

Points groundSurface(Type type) {
    switch (type) {
        // A bank's cell is in the row of its higher end: a left bank in row 2 falls from y = 32 to
        // 48, so a plain tile to its right joins it in row 3.
        case Type::leftBank: return {{0, 0}, {TILE, STEP}};
        case Type::rightBank: return {{0, STEP}, {TILE, 0}};
        case Type::pondTile: return {{0, POND_SIZE.height}, {TILE, POND_SIZE.height}};
        case Type::holeCup: return {{0, 0}, {8, 0}, {8, 56}, {56, 56}, {56, 0}, {TILE, 0}};
        default: return {{0, 0}, {TILE, 0}};
    }
}

Points soilSurface(Type type) {
    if (type == Type::holeCup) return {{0, 0}, {0, TILE}, {TILE, TILE}, {TILE, 0}};
    // Without points for a pond, the outline runs straight from the tile before it to the one
    // after.
    return type == Type::pondTile ? Points{} : groundSurface(type);
}

Points outlineOf(const std::vector<Course::Tile>& tiles, Points (*surfaceOf)(Type)) {
    Points outline{{Course::WIDTH, BEDROCK}, {0, BEDROCK}};
    for (const Course::Tile& tile : tiles) {
        for (const Point offset : surfaceOf(tile.type)) {
            const Point point = Course::cornerOf(tile.cell) + offset;
            // Neighbours that meet at one height share a point. It is kept once, so two plain
            // tiles give three points instead of four.
            if (point != outline.back()) outline.push_back(point);
        }
    }
    return outline;
}

}  // namespace

std::vector<Course> Course::readAll(XmlNode data) {
    std::vector<Course> courses;
    for (const XmlNode level : data.children("level")) {
        courses.push_back(
            readCourse(Json::parse(level.text(), "hole " + std::to_string(courses.size() + 1))));
    }
    if (courses.size() < NO_LEVELS) throw DataError("there are too few holes");
    return courses;
}

std::vector<Point> Course::ground() const {
    return outlineOf(tiles, groundSurface);
}

std::vector<Point> Course::soil() const {
    return outlineOf(tiles, soilSurface);
}

}  // namespace velko::ruvavuru
