/*
 * Reads a level of tubes, stars, springs and an exit, and runs a hero through it step by step
 * while the player rearranges the tubes. step() acts on the kind of the hero's cell and, when his
 * front reaches the far border, lets walkOnGround() judge the cell beyond; the returned Moment
 * tells what happened. A tube is moved by pick() and then shift() or release(), and settleOnto()
 * deals with one put down on the hero. The grid and the list of tube places must agree: a held
 * tube is blank in the grid and skipped by tubeAt().
 */
#include "Field.h"

#include <algorithm>
#include <cmath>

namespace velko::varerarev {
namespace {

constexpr int HERO_SPEED = 12;
constexpr int SPEED_INCREMENT = 2;
constexpr int MAX_SPEED = 24;

using enum Side;

/// From the table of the shapes, which counts (row offset, column offset).
TubeShape shape(int cols, int rows, const std::vector<std::array<int, 4>>& cells, std::array<Side, 2> open) {
    // cells[i] and sides[i] belong together: the sides are the two openings of that one cell,
    // while openSides are the ends of the whole tube.
    TubeShape tube{.cols = cols, .rows = rows, .openSides = open};
    for (const auto [row, col, a, b] : cells) {
        tube.cells.push_back({col, row});
        tube.sides.push_back({sideOf(a), sideOf(b)});
    }
    return tube;
}

// The index is the type number in the level data, so the order must not change. The first shape
// runs from the bottom of its lower left cell, bends at the upper left and leaves by the right of
// the upper right one; its fourth cell is not part of the tube.
const std::array<TubeShape, TUBE_TYPES> SHAPES{
    shape(2, 2, {{1, 0, 0, 2}, {0, 0, 2, 1}, {0, 1, 3, 1}}, {down, right}),
    shape(2, 2, {{0, 0, 3, 1}, {0, 1, 3, 2}, {1, 1, 0, 2}}, {left, down}),
    shape(2, 2, {{0, 1, 0, 2}, {1, 1, 0, 3}, {1, 0, 1, 3}}, {up, left}),
    shape(2, 2, {{0, 0, 0, 2}, {1, 0, 0, 1}, {1, 1, 3, 1}}, {up, right}),
    shape(3, 2, {{1, 0, 0, 2}, {0, 0, 2, 1}, {0, 1, 3, 1}, {0, 2, 3, 2}, {1, 2, 0, 2}}, {down, down}),
    shape(3, 2, {{0, 0, 0, 2}, {1, 0, 0, 1}, {1, 1, 3, 1}, {1, 2, 3, 0}, {0, 2, 0, 2}}, {up, up}),
    shape(2, 3, {{0, 1, 3, 1}, {0, 0, 1, 2}, {1, 0, 0, 2}, {2, 0, 0, 1}, {2, 1, 3, 1}}, {right, right}),
    shape(2, 3, {{0, 0, 3, 1}, {0, 1, 3, 2}, {1, 1, 0, 2}, {2, 1, 0, 3}, {2, 0, 3, 1}}, {left, left}),
};

// The data gives the row first: [5, 3] becomes column 3, row 5.
Cell cellOf(const Json& rowCol) {
    return {rowCol[1].as<int>(), rowCol[0].as<int>()};
}

// For keys that a level may leave out: a missing one counts as an empty list.
std::vector<Json> entries(const Json& json, std::string_view key) {
    return json.has(key) ? json[key].items() : std::vector<Json>{};
}

Side sideIn(const Json& entry) {
    const int number = entry[2].as<int>();
    if (number < 0 || number > 3) throw DataError("a direction is 0 to 3");
    return sideOf(number);
}

/// The position along the axis of a heading, and whether it grows that way.
bool isForward(Side heading) {
    return heading == right || heading == down;
}
bool isAcross(Side heading) {
    return heading == left || heading == right;
}

}  // namespace

const TubeShape& tubeShape(int type) {
    if (type < 0 || type >= TUBE_TYPES) throw DataError("a tube's type is 0 to 7");
    return SHAPES[type];
}

Level Level::parse(const Json& json, int number) {
    Level level{.number = number, .cols = json["cols"].as<int>(), .rows = json["rows"].as<int>()};
    const Grid<char> board(level.cols, level.rows);
    // Returns the cell it has checked, so that it can wrap each place as it is read.
    const auto inside = [&](Cell cell) {
        if (!board.contains(cell)) throw DataError("a piece lies outside the board");
        return cell;
    };
    const Json hero = json["hero"];
    level.hero = inside(cellOf(hero));
    level.heading = sideIn(hero);
    for (const Json& entry : json["tubes"].items()) {
        const TubePlace tube{cellOf(entry), entry[2].as<int>()};
        // Each cell of the shape is checked, not just the tube's place, as a tube can start on the
        // board and reach beyond it. tubeShape() also refuses an unknown type here, before the
        // tube is stored.
        for (const Cell cell : tubeShape(tube.type).cells) inside(tube.cell + cell);
        level.tubes.push_back(tube);
    }
    level.exit = inside(cellOf(json["exit"]));
    for (const Json& entry : json["stars"].items()) level.stars.push_back(inside(cellOf(entry)));
    for (const Json& entry : entries(json, "blocks")) level.blocks.push_back(inside(cellOf(entry)));
    for (const Json& entry : entries(json, "springs")) {
        level.springs.push_back({inside(cellOf(entry)), sideIn(entry)});
    }
    if (json.has("key")) level.key = inside(cellOf(json["key"]));
    return level;
}

// In units per step: level 1 gives 12, level 4 gives 18, and from level 7 on it stays at 24.
int Level::speed() const {
    return std::min(MAX_SPEED, HERO_SPEED + SPEED_INCREMENT * (number - 1));
}

// A later piece on a cell takes the place of an earlier one.
Field::Field(const Level& level, Reach reach)
    : _level(level),
      _reach(reach),
      _speed(level.speed()),
      _grid(level.cols, level.rows, Kind::empty),
      _tubes(level.tubes),
      _starsTaken(level.stars.size(), false) {
    for (const Cell cell : level.blocks) _grid[cell] = Kind::block;
    for (const Cell cell : level.stars) _grid[cell] = Kind::star;
    for (int tube = 0; tube < std::ssize(_tubes); ++tube) markTube(tube, Kind::tube);
    _hero = {
        .position = {level.hero.col * TILE_SIZE + TILE_SIZE / 2, level.hero.row * TILE_SIZE + TILE_SIZE / 2},
        .heading = level.heading,
        .cell = level.hero};
    _grid[level.exit] = Kind::exit;
    for (const SpringPlace& spring : level.springs) _grid[spring.cell] = Kind::spring;
    if (level.key) _grid[*level.key] = Kind::key;
}

int Field::starsTaken() const {
    return static_cast<int>(std::ranges::count(_starsTaken, true));
}

int Field::reachAlong(Side heading) const {
    return isAcross(heading) ? _reach.across : _reach.upDown;
}

// Overwrites whatever the cells held, so a tube may only be marked where fits() has passed or
// where it was picked up.
void Field::markTube(int tube, Kind kind) {
    const TubePlace& place = _tubes.at(tube);
    for (const Cell cell : tubeShape(place.type).cells) _grid[place.cell + cell] = kind;
}

std::optional<int> Field::tubeAt(Cell cell) const {
    for (int tube = 0; tube < std::ssize(_tubes); ++tube) {
        // A held tube still has its old place in the list, but the hero may walk there as over
        // open ground.
        if (tube == _heldTube) continue;
        const TubePlace& place = _tubes[tube];
        for (const Cell own : tubeShape(place.type).cells) {
            if (place.cell + own == cell) return tube;
        }
    }
    return std::nullopt;
}

// Here `entry` is the side of the cell by which the hero comes in, so a hero heading right enters
// by the left. The cell's other side becomes the way out, and the tube is locked against picking
// while he is in it. False means that there is a wall where he wants in.
bool Field::enter(Cell cell, Side entry) {
    _exit.reset();
    const std::optional<int> tube = tubeAt(cell);
    if (!tube) return false;
    const TubePlace& place = _tubes[*tube];
    const TubeShape& shape = tubeShape(place.type);
    for (std::size_t i = 0; i < shape.cells.size(); ++i) {
        if (place.cell + shape.cells[i] != cell) continue;
        const auto [a, b] = shape.sides[i];
        if (entry != a && entry != b) return false;
        _exit = entry == a ? b : a;
        _lockedTube = tube;
        return true;
    }
    return false;
}

void Field::advance(int step) {
    const Point way = unitVector(toDirection(_hero.heading)) * step;
    _hero.position = {std::round(_hero.position.x + way.x), std::round(_hero.position.y + way.y)};
}

Moment Field::end(Moment::What what) {
    _over = true;
    return {what};
}

int Field::starAt(Cell cell) const {
    const auto found = std::ranges::find(_level.stars, cell);
    return static_cast<int>(found - _level.stars.begin());
}

Moment Field::step() {
    if (_over) return {};
    if (_stranded) return end(Moment::What::fail);
    const Side heading = _hero.heading;
    const bool forward = isForward(heading);
    const double p = isAcross(heading) ? _hero.position.x : _hero.position.y;
    const double moved = p + (forward ? _speed : -_speed);
    const int index = isAcross(heading) ? _hero.cell.col : _hero.cell.row;
    // For a hero in column 3 heading right, the far border is at 4 tiles and the near one at 3;
    // heading left, they change places.
    const double farBorder = (forward ? index + 1 : index) * TILE_SIZE;
    const double nearBorder = (forward ? index : index + 1) * TILE_SIZE;
    const int reach = reachAlong(heading);
    const bool frontPasses = forward ? moved + reach > farBorder : moved - reach < farBorder;
    // The hero's cell changes as soon as his front crosses a border, so his middle is still in the
    // cell before. Stars and keys wait until the middle follows.
    const bool middlePasses = forward ? moved > nearBorder : moved < nearBorder;
    const double middle = index * TILE_SIZE + TILE_SIZE / 2;
    const Cell next = _hero.cell.neighbor(toDirection(heading));

    switch (_grid[_hero.cell]) {
        case Kind::tube:
            if (!_exit) return end(Moment::What::fail);
            if (_exit == heading) {
                if (!frontPasses) break;
                return walkOnGround(next, true);
            }
            // A bend is taken near the middle of the cell: at speed 12, when less than 6 units
            // away. The turn uses up the step without moving the hero.
            if (std::abs(p - middle) < _speed / 2.0) {
                _hero.heading = *_exit;
                return {Moment::What::turned};
            }
            break;
        case Kind::star:
            if (!middlePasses) break;
            // With the cell emptied, the next step treats it as plain ground, so the star is
            // reported once. This step does not move the hero.
            _grid[_hero.cell] = Kind::empty;
            _starsTaken.at(starAt(_hero.cell)) = true;
            return {Moment::What::star, starAt(_hero.cell)};
        case Kind::key:
            if (!middlePasses) break;
            _grid[_hero.cell] = Kind::empty;
            _hasKey = true;
            return {Moment::What::key};
        default:
            if (!frontPasses) break;
            return walkOnGround(next, false);
    }
    advance(_speed);
    return {};
}

// The front has reached the far border: what lies beyond decides.
Moment Field::walkOnGround(Cell next, bool fromTube) {
    if (!_grid.contains(next)) return end(Moment::What::fail);
    const Side heading = _hero.heading;
    switch (_grid[next]) {
        case Kind::empty:
        case Kind::star:
            // Out on open ground the hero no longer needs the tube, and it may be picked again.
            if (fromTube) _lockedTube.reset();
            break;
        case Kind::key:
            if (fromTube) return end(Moment::What::fail);
            break;
        case Kind::exit:
            // The key is asked for only when the hero arrives over open ground.
            return end(!fromTube && _level.key && !_hasKey ? Moment::What::fail : Moment::What::success);
        case Kind::tube:
            if (!enter(next, oppositeOf(heading))) return end(Moment::What::fail);
            break;
        case Kind::spring: {
            const auto spring = std::ranges::find(_level.springs, next, &SpringPlace::cell);
            // A spring works only head on: a hero heading right needs one that throws left. He
            // turns round in his own cell and never enters the spring's.
            if (fromTube || spring->throws != oppositeOf(heading)) return end(Moment::What::fail);
            _hero.heading = spring->throws;
            return {Moment::What::bounced, static_cast<int>(spring - _level.springs.begin())};
        }
        case Kind::block: return end(Moment::What::fail);
    }
    // Only a cell that lets the hero in gets here; position and cell must change together.
    advance(_speed);
    _hero.cell = next;
    return {};
}

// The tube's own cells must have been blanked by pick(), or it would block a move of one cell by
// itself. The hero is not in the grid, so a tube can be laid over him.
bool Field::fits(int tube, Cell at) const {
    for (const Cell cell : tubeShape(_tubes.at(tube).type).cells) {
        if (!_grid.contains(at + cell) || _grid[at + cell] != Kind::empty) return false;
    }
    return true;
}

bool Field::pick(int tube) {
    if (tube == _lockedTube || _over) return false;
    _heldTube = tube;
    markTube(tube, Kind::empty);
    return true;
}

bool Field::shift(int tube, Cell offset) {
    const Cell target = _tubes.at(tube).cell + offset;
    // If the target is not free, the tube goes back to its old place. An offset of zero fits and
    // counts as a move.
    const bool moves = fits(tube, target);
    if (moves) _tubes[tube].cell = target;
    release(tube);
    return moves;
}

void Field::release(int tube) {
    // This must come before settleOnto(), as tubeAt() passes over the held tube and would not find
    // it under the hero.
    _heldTube.reset();
    markTube(tube, Kind::tube);
    settleOnto(tube);
}

void Field::settleOnto(int tube) {
    if (_over || _grid[_hero.cell] != Kind::tube || tubeAt(_hero.cell) != tube) return;
    const TubePlace& place = _tubes[tube];
    const TubeShape& shape = tubeShape(place.type);
    for (std::size_t i = 0; i < shape.cells.size(); ++i) {
        if (place.cell + shape.cells[i] != _hero.cell) continue;
        const auto [a, b] = shape.sides[i];
        // The hero can go on only if the cell opens the way he is heading: going right, a
        // left-right or down-right piece carries him on, while an up-down piece strands him and
        // the next step() fails.
        if (a != _hero.heading && b != _hero.heading) {
            _stranded = true;
            return;
        }
        // He leaves straight ahead, without a turn in this cell, and the lock keeps the tube from
        // being picked from under him.
        _exit = _hero.heading;
        _lockedTube = tube;
    }
}

}  // namespace velko::varerarev
