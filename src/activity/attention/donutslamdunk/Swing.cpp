#include "Swing.h"

#include <algorithm>

#include "activity/common/Areas.h"

namespace velko::donutslamdunk {
namespace {

using physics::BodyKind;

constexpr double GRAVITY_Y = 600;
constexpr double WALL = 10;
constexpr physics::Material BOUNCY{.elasticity = 1};

/// Of the stage's height.
constexpr double ROPE_RATIO = 0.3;
constexpr double START_Y = 64;
constexpr double PIVOT_Y = 100;
constexpr double PIVOT_FREQUENCY = 100;

// The catch box for the donut's centre, from the basket's top left corner.
constexpr double LEFT_X = 70;
constexpr double RIGHT_X = 130;
constexpr double TOP_Y = 15;
constexpr double BOTTOM_Y = 35;

/// A donut that has lain still for more frames than this is stuck.
constexpr int SLEEP_COUNT = 30;

/// The height of a wide screen. A taller one has room to spare between the swing and the hands.
constexpr double WIDE_HEIGHT = 720;
/// What the donut at the top of its swing keeps clear below the dashboard's row.
constexpr double ROW_MARGIN = 8;

}  // namespace

Swing::Swing(const Layout& layout) : _layout(layout), _world({.gravity = {0, GRAVITY_Y}}) {
    addWalls();
    addBasket();
    const auto ceiling = _world.add(BodyKind::fixed, hangingPoint());
    ceiling->addBox(Rect::around({}, {WALL, WALL}));

    const double ropeLength = std::floor(layout.stage.height * ROPE_RATIO);
    _donut = _world.add(BodyKind::dynamic, hangingPoint() + Point{ropeLength, START_Y});
    _donut->addCircle(layout.donutRadius, BOUNCY);
    _world.addPivot(ceiling, _donut, hangingPoint() + Point{0, PIVOT_Y}, PIVOT_FREQUENCY);
}

// The donut swings back up to the height it starts at, and no higher.
double Swing::dropFor(double stageHeight, double donutRadius) {
    const double clear = DASHBOARD_ROW + ROW_MARGIN + donutRadius - START_Y;
    return std::max(0.0, clear) + std::max(0.0, stageHeight - WIDE_HEIGHT) / 2;
}

void Swing::addWalls() {
    const auto [width, height] = _layout.stage;
    _world.add(BodyKind::fixed)
        ->addBox({0, 0, WALL, height}, BOUNCY)
        .addBox({width - WALL, 0, WALL, height}, BOUNCY);
}

void Swing::addBasket() {
    const auto [width, height] = _layout.basket.size();
    _world.add(BodyKind::fixed, _layout.basket.origin())
        ->addBox({0, 0, WALL, height})
        .addBox({width - WALL, 0, WALL, height})
        .addBox({WALL, height / 2 - WALL, width - 2 * WALL, WALL});
}

void Swing::cut() {
    _world.removePivots(*_donut);
    _connected = false;
}

Swing::Outcome Swing::step() {
    const Point before = _donut->position();
    // A fast donut crosses the catch box in less than a frame.
    if (_world.stepUntil([this] { return inCatchBox(); })) return Outcome::caught;

    _stillFrames = _donut->position() == before ? _stillFrames + 1 : 0;
    const bool fallenOut = _donut->position().y > _layout.stage.height + 2 * _layout.donutRadius;
    return fallenOut || _stillFrames > SLEEP_COUNT ? Outcome::missed : Outcome::open;
}

bool Swing::inCatchBox() const {
    const auto [x, y] = _donut->position() - _layout.basket.origin();
    return LEFT_X <= x && x <= RIGHT_X && TOP_Y <= y && y <= BOTTOM_Y;
}

}  // namespace velko::donutslamdunk
