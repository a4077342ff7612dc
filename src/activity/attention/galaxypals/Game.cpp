#include "Game.h"

#include <algorithm>

#include "Sums.h"
#include "activity/common/Areas.h"
#include "engine/display/Shape.h"
#include "engine/input/Touch.h"

namespace velko::galaxypals {
namespace {

/// From one ship to the next.
constexpr int TILE_SIZE = 128;
constexpr double GUN_SPEED = 20;     // units a frame
constexpr double SHIP_SPEED = 0.25;  // units a frame
constexpr double BARREL_LENGTH = 90;
constexpr double ROD_RADIUS = 8;
constexpr Color ROD_COLOR = 0xFFFF00;
/// The row comes to rest with the ships' middles this far down: their tops behind the dashboard, their
/// numbers just below it. From there it sinks into view.
constexpr double ROW_Y = DASHBOARD_BAND;
/// The level is lost when the ships come nearer than this to the cannon's height.
constexpr double CLEARANCE = 100;

constexpr Seconds ARRIVAL_TIME = 0.25s;
constexpr Seconds RELOAD_TIME = 0.2s;
constexpr Seconds FLIGHT_TIME = 0.5s;

/// In a row of `count` ships in the middle of the screen.
double shipX(std::size_t index, std::size_t count) {
    return stageCenter().x + (index + 0.5 - count / 2.0) * TILE_SIZE;
}

}  // namespace

void Game::build() {
    const Rect stage = stageRect();
    addTouchCatcher(*this);
    const auto ground = add<Image>({.at = stage.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "tile_ground");
    ground->tile({stage.width, ground->height()});
    _cannon = add<Cannon>({.at = {stage.center().x, stage.bottom() - Cannon::ELEVATION}});
    _fuelCell = add<FuelCell>(stage.bottom());
    _fleet = add<Node>({.touchable = false});

    const auto rod = add<Shape>({.visible = false, .touchable = false});
    rod->fill(Path::circle({}, ROD_RADIUS), {.color = ROD_COLOR});
    _fuelrod = rod;

    eachFrame([this] { update(); });
    listen(TOUCH_ENDED, [this](const Touch& touch) { onRotateCannon(touch.in(*this)); });
}

void Game::prepare(int level) {
    clearGame();
    const Sums sums = Sums::deal(level, rng());
    _fuelCell->setValue(sums.target);
    _cannon->init(sums.cannon);
    for (const int value : sums.ships) addShip(value);
}

void Game::addShip(int value) {
    const int index = static_cast<int>(_ships.size());
    const auto ship = _fleet->add<SpaceShip>({.at = {shipX(index, NO_SHIPS), 0}}, value, index);
    _ships.push_back(ship);
    if (isInstruction()) return ship->setY(scaledHeight() / 4);
    tween(*ship, ARRIVAL_TIME).to(Y, ROW_Y + ship->height() / 2);
}

void Game::clearGame() {
    setPlaying(false);
    _ships.clear();
    _fleet->removeChildren();
    _fuelrod->setVisible(false);
}

void Game::onRotateCannon(Point toward) {
    if (!canFire()) return;
    const double heading = (toward - _cannon->position()).angle();
    _cannon->rotate(heading + PI / 2);
    _rodVelocity = Point::polar(GUN_SPEED, heading);
    _fuelrod->place({.at = _cannon->position() + Point::polar(BARREL_LENGTH, heading), .visible = true});
    playSound(SOUND_SELECT);
}

void Game::update() {
    if (!isPlaying()) return;
    if (!isInstruction()) {
        for (const auto& ship : _ships) ship->moveBy({0, SHIP_SPEED});
    }
    if (!_ships.empty() && _ships.front()->y() > _cannon->y() - CLEARANCE) return endLevel(FAIL);
    if (_fuelrod->visible()) moveRod();
}

void Game::moveRod() {
    _fuelrod->moveBy(_rodVelocity);
    const Point corner = _fuelrod->bounds().origin();
    const auto struck =
        std::ranges::find_if(_ships, [corner](const auto& ship) { return ship->bounds().contains(corner); });
    if (struck == _ships.end() && stageRect().contains(_fuelrod->position())) return;
    _fuelrod->setVisible(false);
    struck == _ships.end() ? reportStep(FAIL) : hit(*struck);
}

// By value: it may be one of `_ships`, which it leaves.
void Game::hit(Ptr<SpaceShip> ship) {  // NOLINT(performance-unnecessary-value-param)
    const bool right = matches(*ship);
    playSound(right ? SOUND_CORRECT : SOUND_WRONG);
    if (right) {
        std::erase(_ships, ship);
        sendOff(*ship);
        after(RELOAD_TIME, [this] { _cannon->update(); });
    }
    reportStep(resultOf(right));
}

void Game::sendOff(SpaceShip& ship) {
    tween(ship, FLIGHT_TIME).to(Y, 0).then([this, &ship] {
        ship.removeFromParent();
        _fleet->children().empty() ? endLevel(SUCCESS) : rearrangeShips();
    });
}

void Game::rearrangeShips() {
    for (std::size_t i = 0; i < _ships.size(); ++i)
        tween(*_ships[i], FLIGHT_TIME).to(X, shipX(i, _ships.size()));
}

void Game::endLevel(Result result) {
    setPlaying(false);
    _fuelrod->setVisible(false);
    report(result);
}

}  // namespace velko::galaxypals
