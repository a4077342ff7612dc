/*
 * Reads the levels of a game in which avatars walk drawn paths to their houses, and runs the walks
 * without drawing anything. A level sets up a grid of tiles, avatars and houses; paths are
 * collected point by point, and startWalks turns each into a Walk. From then on every frame calls
 * for advance, which moves the avatars, and then judge, which reads their new positions, stops
 * those that met something and gives the result once all have stopped. The moveDone flag ties the
 * two together: a stopped avatar is neither moved nor checked against tiles again.
 */
#include "Board.h"

#include <cmath>
#include <string>

#include "app/view/base/GameFolder.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::zevadavudo {
namespace {

/// A segment that turns by less than this from the one before keeps its heading.
constexpr double FLIP_CRITERIA = PI / 12;
/// Sums of frame times drift by this much; a segment that is that near its end has ended.
constexpr Seconds ROUNDING{1e-9};

AvatarType typeNamed(const std::string& name) {
    if (name == "red") return AvatarType::red;
    if (name == "yellow") return AvatarType::yellow;
    if (name == "black") return AvatarType::black;
    throw DataError("an avatar is red, yellow or black, not " + name);
}

/// From the file's [col, row], which counts from 1.
Cell cellFrom(const Json& pair) {
    const auto values = pair.as<std::vector<int>>();
    if (values.size() != 2) throw DataError("a cell of a level is [col, row]");
    // The file's [3, 1] becomes column 2, row 0.
    return {values[0] - 1, values[1] - 1};
}

std::vector<Cell> cellsFrom(const Json& level, std::string_view key) {
    std::vector<Cell> cells;
    // A missing list counts as an empty one, which makes rocks and walls optional; for trees
    // parseLevel checks the key itself.
    if (!level.has(key)) return cells;
    for (const Json& pair : level[key].items()) cells.push_back(cellFrom(pair));
    return cells;
}

Orientation headingOf(Point step) {
    // A zero counts as negative on both axes: a step of (5, 0) gives BACK_RIGHT and one of (0, 5)
    // gives FRONT_LEFT.
    if (step.x > 0) return step.y > 0 ? FRONT_RIGHT : BACK_RIGHT;
    return step.y > 0 ? FRONT_LEFT : BACK_LEFT;
}

}  // namespace

Level parseLevel(std::string_view json) {
    const Json data = Json::parse(json, "a level");
    Level level;
    for (const Json& entry : data["avatars"].items()) {
        const std::vector<Json> fields = entry.items();
        if (fields.size() != 6) throw DataError("an avatar of a level has six fields");
        const int pose = fields[3].as<int>();
        // The number is cast straight to an Orientation below, so the order of the enumerators is
        // part of the file's format.
        if (pose < FRONT_RIGHT || pose > FAIL_BACK_LEFT) throw DataError("an avatar's pose is 0 to 11");
        level.avatars.push_back({.type = typeNamed(fields[0].text()),
                                 .start = {fields[1].as<int>() - 1, fields[2].as<int>() - 1},
                                 .pose = static_cast<Orientation>(pose),
                                 .home = {fields[4].as<int>() - 1, fields[5].as<int>() - 1}});
    }
    if (level.avatars.empty()) throw DataError("a level has at least one avatar");
    if (!data.has("trees")) throw DataError("a level lists its trees");
    level.trees = cellsFrom(data, "trees");
    level.rocks = cellsFrom(data, "rocks");
    level.walls = cellsFrom(data, "walls");
    if (data.has("routes")) {
        for (const Json& route : data["routes"].items()) {
            std::vector<Cell>& cells = level.routes.emplace_back();
            for (const Json& pair : route.items()) cells.push_back(cellFrom(pair));
        }
        // Routes may be left out, but once given there must be as many as avatars, even if some
        // are empty.
        if (level.routes.size() != level.avatars.size())
            throw DataError("a level keeps a route for each avatar");
    }
    return level;
}

std::vector<Level> readLevels() {
    std::vector<Level> levels;
    for (const XmlNode level : dataXML().children("level")) levels.push_back(parseLevel(level.text()));
    if (levels.empty()) throw DataError("there are no levels");
    return levels;
}

Walk::Walk(Point from, std::vector<Point> points) : _points(std::move(points)), _from(from), _position(from) {
    // One heading is stored for each segment, so a path of four points has three and a path of a
    // single point has none.
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Point step = _points[i + 1] - _points[i];
        Orientation heading = headingOf(step);
        if (!_headings.empty()) {
            // The turn is measured from the segment just before, not from where the heading last
            // changed. The limit is 15 degrees, so a smooth curve made of 10-degree turns keeps
            // its first heading all the way round, while one 20-degree turn picks the heading
            // anew.
            const Point before = _points[i] - _points[i - 1];
            // Angles are compared as they come, without wrapping round at a half turn.
            if (std::abs(std::atan2(step.y, step.x) - std::atan2(before.y, before.x)) < FLIP_CRITERIA)
                heading = _headings.back();
        }
        _headings.push_back(heading);
    }
}

Point Walk::segmentStart() const {
    // The first segment sets out from where the avatar stands, not from the first point drawn, so
    // the avatar does not jump to the start of its path.
    return _segment == 0 ? _from : _points[_segment];
}

void Walk::advance(Seconds time) {
    while (!finished()) {
        const Point to = _points[_segment + 1];
        // The time comes from the drawn points, also for the first segment, whose real start may
        // lie elsewhere; the avatar then covers that stretch a little faster or slower.
        const Seconds length{distance(_points[_segment], to) * TIME_PER_DISTANCE};
        // Ten frames of 0.1 s add up to slightly less than 1 s; without the allowance a segment of
        // 1 s would need an eleventh frame to end.
        if (_elapsed + time < length - ROUNDING) {
            _elapsed += time;
            const double progress = _elapsed / length;
            _position = segmentStart() + (to - segmentStart()) * progress;
            return;
        }
        // What is left of the frame carries over to the next segment. With segments of 0.5 s, a
        // step of 1.2 s passes two and goes 0.2 s into the third. A segment of no length is passed
        // at once.
        time -= length - _elapsed;
        _elapsed = {};
        _position = to;
        ++_segment;
    }
}

void Board::setUp(const Level& level) {
    _coords = Grid<Tile>(cols(), rows(), Tile::empty);
    _avatars.clear();
    _houses.clear();
    _walking = false;
    _decided = false;
    const auto put = [this](Cell cell, Tile tile) {
        // Cells off the grid are skipped. Where two things share a cell the later one stays, so
        // trees, rocks and walls replace avatars and houses.
        if (_coords.contains(cell)) _coords[cell] = tile;
    };
    for (const Level::Avatar& avatar : level.avatars) {
        _avatars.push_back({.type = avatar.type,
                            .cell = avatar.start,
                            .position = standPoint(avatar.start),
                            .pose = avatar.pose});
        put(avatar.start, Tile::avatar);
        _houses.push_back({.type = avatar.type, .cell = avatar.home});
        put(avatar.home, Tile::house);
        // A house is two cells wide; its home cell is the left one.
        put(avatar.home + Cell{1, 0}, Tile::house);
    }
    for (const Cell cell : level.trees) put(cell, Tile::tree);
    for (const Cell cell : level.rocks) put(cell, Tile::rock);
    for (const Cell cell : level.walls) put(cell, Tile::wall);
}

std::optional<int> Board::avatarAt(Cell cell) const {
    for (int i = 0; i < std::ssize(_avatars); ++i) {
        if (_avatars[i].cell == cell) return i;
    }
    return std::nullopt;
}

void Board::beginPath(int avatar, Point point) {
    // Starting again drops the path drawn before. A single point already counts as a path for
    // everyoneHasAPath.
    _avatars.at(avatar).coords = {point};
}

bool Board::extendPath(int avatar, Point point) {
    std::vector<Point>& coords = _avatars.at(avatar).coords;
    // The distance is taken from the last point kept, not the last one offered, so slow drawing
    // still adds points once the small moves add up.
    if (!coords.empty() && distance(coords.back(), point) < MIN_DISTANCE) return false;
    coords.push_back(point);
    return true;
}

bool Board::everyoneHasAPath() const {
    return std::all_of(_avatars.begin(), _avatars.end(),
                       [](const Avatar& avatar) { return !avatar.coords.empty(); });
}

void Board::startWalks() {
    _walking = true;
    for (int i = 0; i < std::ssize(_avatars); ++i) {
        Avatar& avatar = _avatars[i];
        avatar.moveDone = false;
        avatar.walk.emplace(avatar.position, avatar.coords);
        // A path without a segment is over before it starts. Its avatar is stopped here, so judge
        // does not list it among the newly stopped.
        if (avatar.walk->finished()) stop(i);
    }
}

void Board::advance(Seconds time) {
    for (Avatar& avatar : _avatars) {
        if (!avatar.walk || avatar.moveDone) continue;
        avatar.walk->advance(time);
        avatar.position = avatar.walk->position();
        // A finished walk has no segment left to take a heading from, so the avatar keeps its last
        // pose.
        if (!avatar.walk->finished() && avatar.walk->heading() != avatar.pose)
            avatar.pose = avatar.walk->heading();
    }
}

void Board::stop(int avatar) {
    Avatar& stopped = _avatars[avatar];
    stopped.moveDone = true;
    // Every stop of a walker shows its fail pose, an arrival at home too; a standing avatar stays as it is.
    if (stopped.pose <= BACK_LEFT) stopped.pose = static_cast<Orientation>(stopped.pose + FAIL_FRONT_RIGHT);
}

Board::Verdicts Board::judge() {
    Verdicts verdicts;
    // The result is given once; later calls return empty verdicts until setUp.
    if (_decided) return verdicts;
    for (int i = 0; i < std::ssize(_avatars); ++i) {
        Avatar& avatar = _avatars[i];
        if (avatar.moveDone) continue;
        const Cell cell = cellOf(avatar.position);
        if (cell != avatar.cell) {
            // Only the cell left behind is cleared. The cell entered is not marked, so the switch
            // below sees what the level put there.
            if (_coords.contains(avatar.cell)) _coords[avatar.cell] = Tile::empty;
            avatar.cell = cell;
        }
        switch (at(cell)) {
            case Tile::tree:
            case Tile::rock:
            case Tile::wall:
                stop(i);
                verdicts.stopped.push_back(i);
                break;
            case Tile::house: {
                stop(i);
                const auto house = std::find_if(_houses.begin(), _houses.end(), [cell](const House& house) {
                    // Either of the house's two cells counts as reaching it. A house of another
                    // colour stops the avatar as well, but without success.
                    return house.cell == cell || house.cell + Cell{1, 0} == cell;
                });
                const int index = static_cast<int>(house - _houses.begin());
                avatar.success = house != _houses.end() && house->type == avatar.type;
                verdicts.housed.push_back({i, index});
                break;
            }
            default:
                // A walk that has come to its end short of home stops there.
                if (avatar.walk && avatar.walk->finished()) {
                    stop(i);
                    verdicts.stopped.push_back(i);
                }
        }
    }
    // Collisions come after the tiles and before the result, so a clash can still take back a
    // success won in this same frame.
    checkCollisions(verdicts);
    if (std::all_of(_avatars.begin(), _avatars.end(), [](const Avatar& avatar) { return avatar.moveDone; })) {
        _decided = true;
        verdicts.result = resultOf(std::all_of(_avatars.begin(), _avatars.end(),
                                               [](const Avatar& avatar) { return avatar.success; }));
    }
    return verdicts;
}

void Board::checkCollisions(Verdicts& verdicts) {
    for (int i = 0; i < std::ssize(_avatars); ++i) {
        for (int j = i + 1; j < std::ssize(_avatars); ++j) {
            // A distance equal to the limit already counts as a collision.
            if (distance(_avatars[i].position, _avatars[j].position) > COLLISION_DISTANCE) continue;
            for (const int k : {i, j}) {
                // Avatars that have stopped still take part: one that is home loses its success
                // when another comes too close. It is not listed again, as it stopped earlier.
                if (!_avatars[k].moveDone) {
                    stop(k);
                    verdicts.stopped.push_back(k);
                }
                _avatars[k].success = false;
            }
        }
    }
}

}  // namespace velko::zevadavudo
