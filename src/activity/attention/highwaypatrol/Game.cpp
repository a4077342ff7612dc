/*
 * Turns taps into steering and, once a frame, advances the patrol and shows its state on the road
 * and the sign.
 */
#include "Game.h"

#include "engine/input/Touch.h"

namespace velko::highwaypatrol {

void Game::build() {
    // The nearest lines are wider than the screen, which would show in the tutorial.
    setClipRect(stageRect());
    _landscape = add<Landscape>();
    // Frames are ignored until play begins, so the first picture is laid out here; speed 0 leaves
    // the plants where they start.
    _landscape->showRoad(_road, 0);
    _trafficLights = add<TrafficLights>();
    _trafficLights->setPosition({stageCenter().x, std::floor(stageCenter().y - _trafficLights->height())});

    listen(TOUCH_ENDED, [this](const Touch& touch) { steerToward(touch.in(*this).x); });
    eachFrame([this] { update(); });
}

void Game::prepare(int /*level*/) {
    setPlaying(false);
    _patrol.halt();
}

void Game::steerToward(double x) {
    if (!isPlaying()) return;
    _patrol.steer(x < _landscape->truckX() ? -1 : 1);
    _landscape->showTruck(_patrol.playerLane());
}

void Game::update() {
    if (!isPlaying()) return;
    // The patrol goes first, so that the road and the obstacle are drawn from this frame's speed
    // and state.
    const std::optional<Item> met = _patrol.update();
    _road.update(_patrol.speed());
    _landscape->showRoad(_road, _patrol.speed());
    _landscape->showObstacle(_patrol.obstacle());
    _patrol.announced() ? _trafficLights->show(_patrol.announced()->lane) : _trafficLights->hide();
    if (met) reportStep(resultOf(met->rock.has_value()));
}

}  // namespace velko::highwaypatrol
