/*
 * Drives a flight as a small state machine: a touch fixes a step for each frame, and the frame
 * handler repeats it until the ship lands or bounces off the screen. A landing starts a timed
 * chain, `prepareNextLevel`, `shiftPlanets` and `notifyLevelEnd`, in which four planets slide one
 * slot to the left and then trade roles. `_shiftTo` is set while that slide is under way, so that
 * `clearGame` can finish it at once. `prepare` locks the game against touches and `init` opens it.
 */
#include "Game.h"

#include <cmath>

#include "engine/display/ParticleEmitter.h"
#include "engine/input/Touch.h"

namespace velko::spacetraveler {
namespace {

// The distance between neighbouring planet slots (250, 750, 1250, 1750), so that one shift brings
// a planet exactly to the next slot.
constexpr double SHIFT = 500;
constexpr Seconds SHIFT_AFTER = 1s;
constexpr Seconds SHIFT_TIME = 1s;
// Counted from the start of the slide: it must stay longer than SHIFT_TIME, or the planets would
// trade roles while they still move.
constexpr Seconds LEVEL_END_AFTER = 1.5s;
constexpr double TRAIL_SCALE = 0.4;

}  // namespace

void SpaceShip::build() {
    const Texture& picture = texture("spaceship");
    add<ParticleEmitter>({.at = {-std::floor(picture.size().width / 2), 0}, .scale = TRAIL_SCALE},
                         "particle");
    add<Image>({.anchor = CENTER}, picture);
    setTouchable(false);
}

void Game::build() {
    const int height = scaledHeight();
    const Size screen{stageRect().width, static_cast<double>(height)};
    add<Quad>({.alpha = 0}, screen);
    add<Image>({.touchable = false}, "stars")->setSize(screen);
    _planetLayer = add<Node>({.touchable = false});
    _incline = std::atan((height / 2 - height / 4) / (TARGET_X - START_X));
    _startPlanet = _planetLayer->add<Planet>({.at = {START_X, static_cast<double>(height / 4)}}, 1);
    _spaceship = add<SpaceShip>({.at = _startPlanet->position()});
    listen(*this, TOUCH_ENDED, [this] { launchSpaceship(); });
    eachFrame([this] { onEnterFrame(); });
}

void Game::prepare(int level) {
    const double middle = scaledHeight() / 2;
    _level = level;
    _status = Status::stationary;
    setTouchable(false);
    if (!_targetPlanet) {
        _targetPlanet = _planetLayer->add<Planet>({.at = {TARGET_X, middle}}, level);
        _targetPlanet->buildRings();
        _nextPlanet = _planetLayer->add<Planet>({.at = {NEXT_X, middle}}, level + 1);
        _nextPlanet->buildRings();
        _tempPlanet = _planetLayer->add<Planet>({.at = {TEMP_X, middle}, .visible = false}, level + 2);
    } else {
        _tempPlanet->setLevel(level + 2);
        _tempPlanet->buildRings();
    }
    // After a bounce the ship is off the screen, mirrored and turned, so its place, scale and
    // rotation all have to be restored.
    if (_spaceship->x() != _startPlanet->x()) {
        _spaceship->setPosition(_startPlanet->position());
        _spaceship->setScale(1);
        _spaceship->setRotation(0);
    }
}

void Game::init(int /*level*/) {
    setTouchable(true);
}

void Game::clearGame() {
    // A play ended in the middle of a level change leaves the ship where the change would have put it.
    if (_shiftTo) {
        _targetPlanet->setPosition(*_shiftTo);
        _spaceship->setPosition(*_shiftTo);
        // Makes the planet that the ship has reached the start planet, so that the loop below
        // removes the one left behind.
        std::swap(_startPlanet, _targetPlanet);
        _shiftTo.reset();
    }
    for (Ptr<Planet>* planet : {&_targetPlanet, &_nextPlanet, &_tempPlanet}) {
        if (*planet) (*planet)->removeFromParent();
        planet->reset();
    }
}

double Game::launchHeading() const {
    return _spaceship->y() < scaledHeight() * 0.5 ? _incline : -_incline;
}

// With a height of 768 the first flight goes from (250, 192) to (750, 384), which gives a step of
// about (33.3, 12.8).
Point Game::launchStep() const {
    const Point ship{std::trunc(_spaceship->x()), std::trunc(_spaceship->y())};
    const Point target{std::trunc(_targetPlanet->x()), std::trunc(_targetPlanet->y())};
    return (target - ship) / SPEED;
}

// The width of the upright box around the turned picture: 100 by 50 at a heading of 0.367 gives
// about 93 + 18 = 111.
double Game::shipWidth(double heading) const {
    const Size picture = texture("spaceship").size();
    return std::abs(picture.width * std::cos(heading)) + std::abs(picture.height * std::sin(heading));
}

Point Game::nosePoint(Point centre, double heading) const {
    const double reach = std::floor(shipWidth(heading) / 2);
    return toStage(centre + Point{reach * std::cos(heading), reach * std::sin(heading)});
}

void Game::launchSpaceship() {
    // The status is stationary again from the landing on, so during the slide it is the touch lock
    // below that prevents a launch.
    if (_status != Status::stationary) return;
    playSound(SOUND_SELECT);
    _spaceship->setRotation(launchHeading());
    _step = launchStep();
    _counter = 0;
    _status = Status::flying;
    setTouchable(false);
}

void Game::onEnterFrame() {
    if (_status == Status::flying) {
        // Tests the point stored at the end of the frame before, so the last step is still tested
        // on the frame that would land the ship.
        if (hitsComet()) {
            bounce();
        } else if (++_counter == SPEED + 1) {
            _status = Status::stationary;
            prepareNextLevel();
        } else {
            _spaceship->moveBy(_step);
        }
    }
    _shipPoint = nosePoint(_spaceship->position(), _spaceship->rotation());
    const double width = shipWidth(_spaceship->rotation());
    if (_status != Status::breakaway) return;
    _spaceship->moveBy(_step);
    const Point at = _spaceship->position();
    if (at.x < -width || at.x > stageRect().width + width || at.y < -width || at.y > scaledHeight() + width) {
        _status = Status::stationary;
        checkForLevelEnd();
    }
}

bool Game::hitsComet() const {
    for (const Ptr<Comet>& comet : _targetPlanet->comets()) {
        const Rect box = comet->stageBounds();
        if (_shipPoint.x >= box.x && _shipPoint.x < box.x + box.width && _shipPoint.y >= box.y &&
            _shipPoint.y < box.y + box.height)
            return true;
    }
    return false;
}

// Mirroring the picture and negating its rotation turns the nose to (-cos, sin) of the old
// heading, which matches the step once its x is reversed.
void Game::bounce() {
    playSound(SOUND_WRONG);
    reportStep(FAIL);
    _status = Status::breakaway;
    _spaceship->setScale(-_spaceship->scaleX(), _spaceship->scaleY());
    _spaceship->setRotation(-_spaceship->rotation());
    _step.x = -_step.x;
}

void Game::prepareNextLevel() {
    playSound(SOUND_CORRECT);
    reportStep(SUCCESS);
    _targetPlanet->scatter();
    after(SHIFT_AFTER, [this] { shiftPlanets(); });
}

void Game::shiftPlanets() {
    const double quarter = scaledHeight() / 4;
    // The ship stands at the middle height here: an odd level takes it down to three quarters, an
    // even one up to a quarter, so the flights slope down and up in turn.
    const double drop = _level % 2 == 1 ? quarter : -quarter;
    _shiftTo = Point{START_X, _spaceship->y() + drop};
    _spaceship->setRotation(0);
    tween(*_startPlanet, SHIFT_TIME).by(X, -SHIFT);
    tween(*_spaceship, SHIFT_TIME).by(X, -SHIFT).by(Y, drop);
    tween(*_targetPlanet, SHIFT_TIME).by(X, -SHIFT).by(Y, drop);
    tween(*_nextPlanet, SHIFT_TIME).by(X, -SHIFT);
    // A planet fresh from the first `prepare` has no rings yet, so they are laid out before it is
    // shown.
    _tempPlanet->buildRings();
    _tempPlanet->setPosition({TEMP_X, static_cast<double>(scaledHeight() / 2)});
    _tempPlanet->setVisible(true);
    tween(*_tempPlanet, SHIFT_TIME).by(X, -SHIFT);
    after(LEVEL_END_AFTER, [this] { notifyLevelEnd(); });
}

void Game::notifyLevelEnd() {
    // The slide is over: if this stayed set, a later `clearGame` would swap the planets a second
    // time.
    _shiftTo.reset();
    _startPlanet->setVisible(false);
    const Ptr<Planet> reached = _targetPlanet;
    _targetPlanet = _nextPlanet;
    _nextPlanet = _tempPlanet;
    _tempPlanet = _startPlanet;
    _startPlanet = reached;
    // The tutorial counts its flights without dealing a new level: the demo waits for the next touch.
    if (isInstruction()) setTouchable(true);
    report(SUCCESS);
}

// The step's failure was reported at the hit; the level's waits until the ship has left the
// screen.
void Game::checkForLevelEnd() {
    report(FAIL);
}

}  // namespace velko::spacetraveler
