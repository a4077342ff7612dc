/*
 * Runs the digging board around one pixel canvas, which is both the soil on show and the source of
 * the solid ground, so a change to its pixels is followed by `_terrain->invalidate` for the same
 * region. `init` empties the board, lays soil, balls, holes and obstacles, and sets `_isPlaying`
 * last; from then on `step` advances the physics each frame and looks for the goal. Balls and
 * seats share an index: ball `i` belongs in `_seatBounds[i]`.
 */
#include "PlayGround.h"

#include "engine/assets/AssetManager.h"

namespace velko::routedigger {
namespace {

constexpr Seconds CLEAR_DELAY = 2s;
constexpr double HOLE_WALL = 2;

}  // namespace

void PlayGround::build() {
    const Rect screen = stageRect();
    _bg = add<Image>({.touchable = false}, "wall_texture");
    _bg->tile(screen.size());
    _canvas = add<PixelImage>(PixelBuffer(static_cast<int>(screen.width), static_cast<int>(screen.height)));
    // The terrain keeps a reference to the canvas's buffer, so the canvas has to exist first and
    // stay in place.
    _terrain.emplace(_canvas->buffer(), CELL_SIZE, SUB_SIZE);
    _container = add<Node>();
    for (const auto* phase : {&TOUCH_BEGAN, &TOUCH_MOVED}) {
        _canvas->listen(*phase, [this](const Touch& touch) { dig(touch.in(*this)); });
    }
    eachFrame([this] { step(); });
}

void PlayGround::init(const Level& level) {
    clearGame();
    _levelComplete = false;
    refillSoil(level);
    addBalls(level);
    addHoles(level);
    addObstacles(level);
    _isPlaying = true;
}

void PlayGround::clearGame() {
    // A clear still pending from the last goal would otherwise empty the level that `init` lays
    // next.
    _round.cancel();
    _isPlaying = false;
    _container->removeChildren();
    _space.clear();
    // Follows `_space.clear()`: the handles are dropped unused, so the next `invalidate` does not
    // remove bodies that are already gone.
    _terrain->reset();
    _ballList.clear();
    _seatBounds.clear();
}

void PlayGround::refillSoil(const Level& level) {
    const Rect screen = stageRect();
    const auto tiles = make<Image>("soil_texture");
    tiles->tile({screen.width, screen.height - SOIL_TOP});
    tiles->setPosition({0, SOIL_TOP});
    PixelBuffer& soil = _canvas->edit();
    soil.clear();
    soil.draw(*tiles);
    // The marks are painted over opaque soil, so what is solid stays as it was.
    for (int i = 0; i < std::ssize(level.balls); ++i) {
        const auto mark = make<Image>("start_mark");
        mark->setPosition({level.ballStart(i).x - mark->width() / 2, SOIL_TOP});
        soil.draw(*mark);
    }
    // One rebuild after all drawing is done; the whole screen is passed because every cell may
    // differ from the last round.
    _terrain->invalidate(screen, _space);
}

void PlayGround::addBalls(const Level& level) {
    for (int i = 0; i < std::ssize(level.balls); ++i) {
        const Point start = level.ballStart(i);
        const auto picture =
            _container->add<Image>({.at = start, .anchor = CENTER}, "ball_" + std::string(BALL_TYPES[i]));
        const physics::BodyPtr ball = _space.add(physics::BodyKind::dynamic, start);
        ball->addCircle(BALL_RADIUS).carry(*picture);
        _ballList.push_back(ball);
    }
}

void PlayGround::addHoles(const Level& level) {
    for (int i = 0; i < std::ssize(level.holes); ++i) {
        const auto picture = _container->add<Image>("hole_" + std::string(BALL_TYPES[i]));
        const Point corner = level.holeCorner(i, {picture->width(), picture->height()}, scaledHeight());
        picture->setPosition(corner);
        const double width = std::trunc(picture->width());
        // A U open at the top: two thin walls and a floor, as deep as the seat.
        const physics::BodyPtr hole = _space.add(physics::BodyKind::fixed, corner);
        hole->addBox({0, 0, HOLE_WALL, HOLE_DEPTH})
            .addBox({width - HOLE_WALL, 0, HOLE_WALL, HOLE_DEPTH})
            .addBox({0, HOLE_DEPTH - HOLE_WALL, width, HOLE_WALL});
        // Same outer box as the U. With the corner at y = 700 the floor's top is at 738, so a ball
        // at rest has its lowest point there, inside the seat's 700 to 740.
        _seatBounds.push_back({corner.x, corner.y, width, HOLE_DEPTH});
    }
}

void PlayGround::addObstacles(const Level& level) {
    for (const Obstacle& obstacle : level.obstacles) {
        const Rect bounds = obstacle.bounds();
        _container->add<Image>({.at = bounds.origin()}, "obstacle")->tile(bounds.size());
        _space.add(physics::BodyKind::fixed, bounds.origin())->addBox({{}, bounds.size()});
    }
}

void PlayGround::dig(Point point) {
    _canvas->edit().erase(Path::circle(point, BOMB_RADIUS));
    // The box is 80 units square: a touch at (100, 100) covers 60 to 140, which is columns and
    // rows 2 to 4, nine cells.
    _terrain->invalidate(Rect::around(point, {2 * BOMB_RADIUS, 2 * BOMB_RADIUS}), _space);
}

bool PlayGround::ballsHome() const {
    // With no balls the loop would find nothing wrong and report a goal.
    if (_ballList.empty()) return false;
    for (std::size_t i = 0; i < _ballList.size(); ++i) {
        const Point lowest = _ballList[i]->position() + Point{0, BALL_RADIUS};
        if (!_seatBounds.at(i).contains(lowest)) return false;
    }
    return true;
}

void PlayGround::step() {
    if (!_isPlaying) return;
    _space.step();
    // The physics runs on after the goal, so the flag keeps `reached` from being called again in
    // later frames.
    if (_levelComplete || !ballsHome()) return;
    // The goal is fixed in this frame: where the balls go in the wait does not matter.
    _levelComplete = true;
    setTouchable(false);
    _listeners.reached();
    _round.after(CLEAR_DELAY, [this] {
        clearGame();
        _listeners.cleared();
    });
}

}  // namespace velko::routedigger
