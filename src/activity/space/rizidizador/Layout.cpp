/*
 * Turns the activity's XML into checked beaches, grouped by level. `readLevels` hands each
 * layout's text, as JSON, to `readLayout`, which builds the beach through the small readers above
 * it. A `DataError` from them stops the whole load, so a caller gets either a full set or none.
 * Heights stay relative to the highest sand, and `groundExtent` lets the Game shift them onto the
 * screen.
 */
#include "Layout.h"

#include <algorithm>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::rizidizador {
namespace {

constexpr int FEWEST_CORNERS = 3;

Point readPoint(const Json& pair) {
    if (pair.items().size() < 2) throw DataError("a point needs x and y");
    return {pair[0].as<double>(), pair[1].as<double>()};
}

/// Physics would fill in a dent that the drawing shows, so only convex sand is taken.
bool isConvex(const std::vector<Point>& outline) {
    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Point a = outline[k];
        const Point b = outline[(k + 1) % outline.size()];
        const Point c = outline[(k + 2) % outline.size()];
        // The sign tells which way the outline bends at `b`; corners in a straight line give 0 and
        // count for neither side. Either winding passes, as only a mix of signs betrays a dent.
        const double turn = cross(b - a, c - b);
        turnsLeft = turnsLeft || turn > 0;
        turnsRight = turnsRight || turn < 0;
    }
    return !(turnsLeft && turnsRight);
}

std::vector<std::vector<Point>> readGround(const Json& json) {
    std::vector<std::vector<Point>> ground;
    for (const Json& piece : json.items()) {
        std::vector<Point>& outline = ground.emplace_back();
        for (const Json& point : piece.items()) outline.push_back(readPoint(point));
        if (outline.size() < FEWEST_CORNERS || !isConvex(outline))
            throw DataError("a piece of sand must be a convex outline");
    }
    if (ground.empty()) throw DataError("a beach needs sand");
    // Safe to index: there is at least one piece, and each has three corners or more.
    double top = ground[0][0].y;
    for (const auto& outline : ground) {
        for (const Point point : outline) top = std::min(top, point.y);
    }
    // All other heights count from this point, and `groundExtent` starts its search at 0.
    if (top != 0) throw DataError("the highest sand must lie at y 0");
    return ground;
}

Rect readSea(const Json& json) {
    // The third number is an edge but the fourth an extent: 10, 20, 110, 50 gives a width of 100
    // and a height of 50.
    const auto [left, top, right, height] =
        std::array{json[0].as<double>(), json[1].as<double>(), json[2].as<double>(), json[3].as<double>()};
    if (right < left || height < 0) throw DataError("the sea runs from left to right, down from its top");
    return {left, top, right - left, height};
}

std::optional<Layout::JumpCrab> readCrab(const Json& json) {
    if (!json.has("jumpcrab")) return std::nullopt;
    const Json crab = json["jumpcrab"];
    const Layout::JumpCrab jump{.base = {crab[0].as<double>(), crab[1].as<double>()},
                                .top = crab[2].as<double>(),
                                .duration = Seconds(crab[3].as<double>())};
    if (jump.duration <= 0s) throw DataError("a crab's leap takes time");
    return jump;
}

Layout readLayout(const Json& json) {
    Layout layout{.ground = readGround(json["ground"]),
                  .sea = readSea(json["sea"]),
                  .tree = readPoint(json["tree"]),
                  .ball = readPoint(json["ball"]),
                  .goalpost = json["goalpost"][0].text(),
                  .goal = {json["goalpost"][1].as<double>(), json["goalpost"][2].as<double>()},
                  .jumpcrab = readCrab(json)};
    if (layout.goalpost != "goalpost" && layout.goalpost != "goalpost2")
        throw DataError("a goal is \"goalpost\" or \"goalpost2\"");
    for (const Json& cloud : json["clouds"].items()) {
        const int texture = cloud[0].as<int>();
        const double scaleX = cloud[3].as<double>();
        // An index past the last texture passes here, and throws only when the Game looks the
        // cloud up.
        if (texture < 0 || (scaleX != 1 && scaleX != -1))
            throw DataError("a cloud is [texture, x, y, 1 or -1]");
        layout.clouds.push_back({texture, {cloud[1].as<double>(), cloud[2].as<double>()}, scaleX < 0});
    }
    for (const Json& starfish : json["starfishes"].items()) layout.starfishes.push_back(readPoint(starfish));
    return layout;
}

}  // namespace

// The Game takes this from the screen's height to place y 0: sand down to 180 on a screen 640 high
// puts it at 460. It also compares corners with this value exactly, so it must stay unrounded.
double Layout::groundExtent() const {
    double bottom = 0;
    for (const auto& outline : ground) {
        for (const Point point : outline) bottom = std::max(bottom, point.y);
    }
    return bottom;
}

Levels readLevels(XmlNode data) {
    Levels levels;
    for (const XmlNode group : data.children("levels")) {
        std::vector<Layout>& layouts = levels.emplace_back();
        for (const XmlNode level : group.children("level")) {
            // Both numbers count from 1: this level is already in `levels`, while the layout is
            // not yet in `layouts`.
            const std::string origin =
                "level " + std::to_string(levels.size()) + ", layout " + std::to_string(layouts.size() + 1);
            try {
                layouts.push_back(readLayout(Json::parse(level.text(), origin)));
            } catch (const DataError& error) {
                throw DataError(origin + ": " + error.what());
            }
        }
        if (layouts.empty()) throw DataError("level " + std::to_string(levels.size()) + " has no layout");
    }
    // Further levels are accepted.
    if (levels.size() < NO_LEVELS) throw DataError("there are too few levels");
    return levels;
}

}  // namespace velko::rizidizador
