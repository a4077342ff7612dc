/*
 * Turns one level's JSON into a `Level` in whole world units. `Level::parse` hands each entry to
 * the helper for its kind, and nearly all of them go through `inUnits`, so tile counts become
 * units in one place. Entries are positional arrays, so the order of their values matters. Columns
 * and rows count from 1, whereas points are plain distances in tiles from the origin.
 */
#include "Level.h"

#include <optional>

namespace velko::zavidarid {
namespace {

constexpr int TILE_SIZE = 80;
constexpr int ROW_HEIGHT = 40;

// The fraction is cut off, not rounded: 2.49 tiles of 80 make 199 units.
int inUnits(double tiles, int tileSize = TILE_SIZE) {
    return static_cast<int>(tiles * tileSize);
}

/// Of the pair of tile counts that begins at `index`.
Point tilePoint(const Json& values, int index = 0) {
    return {inUnits(values[index].as<double>()), inUnits(values[index + 1].as<double>())};
}

std::vector<Json> entries(const Json& level, std::string_view key) {
    return level.has(key) ? level[key].items() : std::vector<Json>{};
}

/// A single column means its left edge.
Span parseSpan(const Json& columns) {
    // The last column counts in full: [3, 5] runs from 2 * 80 = 160 to 5 * 80 = 400, while [3, 3]
    // gives 160 for both ends.
    const double first = columns[0].as<double>();
    const double last = columns[1].as<double>();
    return {inUnits(first - 1), inUnits(first == last ? first - 1 : last)};
}

Block parseBlock(const Json& entry) {
    const double angle = radians(entry[2].as<double>());
    // A number first means a centre in tiles; a text first names the neighbour, and the second
    // value its side. Any text but "cup" means the reservoir, and any side but "right" means left.
    if (!entry[0].isText()) return {.center = tilePoint(entry), .angle = angle};
    return {.beside = entry[0].text() == "cup" ? Block::Beside::cup : Block::Beside::reservoir,
            .side = entry[1].text() == "right" ? Direction::right : Direction::left,
            .angle = angle};
}

Rect parseImpassible(const Json& entry, int worldHeight) {
    const auto value = [&](int index) { return entry[index].as<double>(); };
    Rect area{inUnits(value(0) - 1), 0, inUnits(value(1) - value(0) + 1), worldHeight};
    // Two values give columns over the full height; four add rows. Rows 2 to 4 start at 40 and are
    // 3 * 40 = 120 high, before the extra unit.
    if (entry.items().size() > 2) {
        area.y = inUnits(value(2) - 1, ROW_HEIGHT);
        area.height = inUnits(value(3) - value(2) + 1, ROW_HEIGHT);
    }
    // One unit more, so that two areas side by side overlap.
    return {area.x, area.y, area.width + 1, area.height + 1};
}

std::vector<Point> parsePolygon(const Json& entry) {
    const Point anchor = tilePoint(entry[0]);
    std::vector<Point> corners;
    // Only the anchor is in tiles; the corners after it are offsets from it in units.
    for (int i = 1; i < std::ssize(entry.items()); ++i) {
        corners.emplace_back(std::trunc(anchor.x + entry[i][0].as<double>()),
                             std::trunc(anchor.y + entry[i][1].as<double>()));
    }
    if (corners.size() < 3) throw DataError("a polygon needs three corners");
    return corners;
}

std::optional<Kinetic> parseKinetic(const Json& entry) {
    if (entry[0].text() == "ball") {
        // The radius is in units and loses its fraction before doubling, so 12.7 gives a diameter
        // of 24. A rect's sides, below, are in tiles.
        const double diameter = 2 * std::trunc(entry[3].as<double>());
        return Kinetic{Kinetic::Kind::ball, Rect::around(tilePoint(entry, 1), {diameter, diameter})};
    }
    if (entry[0].text() != "rect") return std::nullopt;
    const auto [width, height] = tilePoint(entry, 3);
    return Kinetic{Kinetic::Kind::rect, Rect::around(tilePoint(entry, 1), {width, height})};
}

}  // namespace

// Rounding lets a draw close to 1 reach the right end. From 160 to 400, a draw of 0.5 gives 280.
int Span::pick(Random& random) const {
    return left + static_cast<int>(std::lround(random.uniform() * (right - left)));
}

Level Level::parse(const Json& json, int worldHeight) {
    Level level{.faucet = parseSpan(json["faucet"]), .cup = parseSpan(json["cup"])};
    for (const Json& entry : entries(json, "blocks")) level.blocks.push_back(parseBlock(entry));
    for (const Json& entry : entries(json, "impassibles")) {
        level.impassibles.push_back(parseImpassible(entry, worldHeight));
    }
    for (const Json& entry : entries(json, "polygons")) level.polygons.push_back(parsePolygon(entry));
    for (const Json& entry : entries(json, "kinetics")) {
        // An entry of an unknown kind is left out, so indices here can differ from those in the
        // JSON.
        if (const auto kinetic = parseKinetic(entry)) level.kinetics.push_back(*kinetic);
    }
    return level;
}

}  // namespace velko::zavidarid
