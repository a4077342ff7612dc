#include "Waterworks.h"

#include <algorithm>
#include <utility>

#include "engine/Time.h"

namespace velko::zavidarid {
namespace {

using physics::BodyKind;
using physics::BodyPtr;
using physics::ICE;

constexpr double GRAVITY = 500;
constexpr int STEPS_PER_FRAME = 2;

constexpr int RESERVE_WIDTH = 36;
constexpr int RESERVE_HEIGHT = 2400;
constexpr int WALL = 2;
constexpr int DROPS_ABREAST = 3;
constexpr Point FIRST_DROP{-10, -18};
/// So tall a stack trembles and never sleeps. Out of sight and settled, it is left alone after this long.
constexpr int SETTLING_FRAMES = 2 * FRAME_RATE;
constexpr int ROUTE_THICKNESS = 4;
/// How far below the bottom edge a drop no longer shows, and is no longer simulated.
constexpr int LOST_DEPTH = 32;

/// The test line begins this far inside the cup's top left corner. Drops pile up in rigid rows about ten
/// units apart, and the top row seldom fills before the rest spills over the rim, so a line nearer the rim
/// missed many a brim-full cup. The picture's dashed line marks it.
constexpr Point INSPECT_INSET{10, 16};
constexpr int INSPECT_WIDTH = 76;
constexpr double SUCCESS_RATIO = 0.8;

/// The convex parts of the cup, from the top left corner of its box. The picture "smiling_cup" follows them.
const std::vector<std::vector<Point>> CUP_OUTLINE{
    {{96, 1}, {91, 1}, {83, 92}, {86, 115}, {96, 10}},
    {{0, 1}, {0, 6}, {10, 92}, {14, 92}, {3, 0}},
    {{11, 115}, {16, 118}, {28, 120}, {69, 120}, {86, 115}, {48, 96}, {14, 92}, {10, 92}},
    {{81, 118}, {86, 115}, {69, 120}},
    {{83, 92}, {48, 96}, {86, 115}},
};

/// The thin triangle that stands for one piece of a stroke.
std::vector<Point> sliver(Point from, Point to) {
    constexpr int DEPTH = ROUTE_THICKNESS / 2;
    if (to.x > from.x) return {from, to, to + Point{0, DEPTH}};
    if (to.x < from.x) return {from, to, from - Point{0, DEPTH}};
    return {from, to, to + Point{DEPTH, 0}};
}

}  // namespace

Point Site::centerOf(const Block& block) const {
    // Half the box around the turned plank.
    const double cosine = std::abs(std::cos(block.angle));
    const double sine = std::abs(std::sin(block.angle));
    const Point half{std::trunc((BLOCK_SIZE.width * cosine + BLOCK_SIZE.height * sine) / 2),
                     std::trunc((BLOCK_SIZE.width * sine + BLOCK_SIZE.height * cosine) / 2)};
    const double side = unitVector(block.side).x;
    switch (block.beside) {
        case Block::Beside::cup: return {cupX + side * (CUP_SIZE.width / 2 + half.x), cup().y - half.y};
        case Block::Beside::reservoir: return {faucetX + side * half.x, half.y};
        case Block::Beside::nothing: break;
    }
    return block.center;
}

Waterworks::Waterworks(const Level& level, const Site& site)
    : _site(site),
      _impassibles(level.impassibles),
      _space({.gravity = {0, GRAVITY}, .stepsPerFrame = STEPS_PER_FRAME}) {
    addReservoir();
    addCup();
    for (const Block& block : level.blocks) {
        _space.add(BodyKind::fixed, site.centerOf(block))
            ->addBox(Rect::around({}, BLOCK_SIZE))
            .setRotation(block.angle);
    }
    for (const auto& corners : level.polygons) _space.add(BodyKind::fixed)->addPolygon(corners, ICE);
    for (const Kinetic& kinetic : level.kinetics) addObstacle(kinetic);
}

void Waterworks::addReservoir() {
    const Point foot{_site.faucetX, 0};
    _space.add(BodyKind::fixed, foot)
        ->addBox({-RESERVE_WIDTH / 2 - WALL, -RESERVE_HEIGHT, WALL, RESERVE_HEIGHT})
        .addBox({RESERVE_WIDTH / 2, -RESERVE_HEIGHT, WALL, RESERVE_HEIGHT});
    _stopper = _space.add(BodyKind::fixed);
    _stopper->addBox({0, 0, CANVAS_WIDTH, WALL});

    for (int i = 0; i < NUM_OF_PARTICLES; ++i) {
        const Point offset = Point{i % DROPS_ABREAST, -(i / DROPS_ABREAST)} * (2 * WATER_RADIUS);
        _circleBodyList.push_back(_space.add(BodyKind::dynamic, foot + FIRST_DROP + offset));
        _circleBodyList.back()->addCircle(WATER_RADIUS, ICE);
    }
}

void Waterworks::addCup() {
    const BodyPtr cup = _space.add(BodyKind::fixed, _site.cup().origin());
    for (const auto& part : CUP_OUTLINE) cup->addPolygon(part);
}

void Waterworks::addObstacle(const Kinetic& kinetic) {
    const BodyPtr body = _kineticBodies.emplace_back(_space.add(BodyKind::dynamic, kinetic.box.center()));
    if (kinetic.kind == Kinetic::Kind::ball) {
        body->addCircle(kinetic.box.width / 2, ICE);
    } else {
        body->addBox(Rect::around({}, kinetic.box.size()), ICE);
    }
    _space.remove(*body);
}

bool Waterworks::extendStroke(Point point) {
    if (_coords.empty()) return false;
    if (_site.cup().contains(point)) {
        endStroke();
        return false;
    }
    _coords.push_back(point);
    if (std::ranges::any_of(_impassibles, [point](const Rect& area) { return area.contains(point); }))
        endStroke();
    return true;
}

void Waterworks::endStroke() {
    if (_coords.empty()) return;
    const BodyPtr route = _space.add(BodyKind::fixed);
    Point anchor = _coords.front();
    for (const Point point : std::exchange(_coords, {})) {
        if (distance(anchor, point) < ROUTE_THICKNESS / 2) continue;
        route->addPolygon(sliver(std::exchange(anchor, point), point));
    }
}

void Waterworks::open() {
    if (isOpen()) return;
    _space.remove(*std::exchange(_stopper, nullptr));
    for (const BodyPtr& body : _kineticBodies) _space.restore(body);
}

void Waterworks::step() {
    if (!isOpen() && ++_framesShut > SETTLING_FRAMES) return;
    _space.step();
    std::erase_if(_circleBodyList, [this](const BodyPtr& drop) {
        const bool lost = drop->position().y > _site.height + LOST_DEPTH;
        if (lost) _space.remove(*drop);
        return lost;
    });
}

std::vector<Point> Waterworks::drops() const {
    std::vector<Point> middles;
    for (const BodyPtr& drop : _circleBodyList) middles.push_back(drop->position());
    return middles;
}

bool Waterworks::isFilled() const {
    return reachesBrim(drops(), _site.cup());
}

bool reachesBrim(const std::vector<Point>& drops, const Rect& cup) {
    const Point start = cup.origin() + INSPECT_INSET;
    int wetted = 0;
    for (const Point drop : drops) {
        if (std::abs(drop.y - start.y) > WATER_RADIUS) continue;
        for (int i = 0; i < INSPECT_WIDTH; ++i) wetted += distance(drop, start + Point{i, 0}) <= WATER_RADIUS;
    }
    return wetted > std::floor(INSPECT_WIDTH * SUCCESS_RATIO);
}

}  // namespace velko::zavidarid
